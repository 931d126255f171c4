#pragma once

#include "engine/engine.hpp"

namespace engine {
class Light;
}

namespace Tarsel::Interaction {
class Tarsel_PickableObject;
}

namespace Tarsel::Scene {

/// Switches lights and objects as the player walks through, on every entry. Objects change one a frame.
class Tarsel_SceneDisabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Light>> LightsOn;
    std::vector<engine::Ref<engine::Light>> LightsOff;
    std::vector<engine::Ref<engine::Object>> SceneObjectsOn;
    std::vector<engine::Ref<engine::Object>> SceneObjectsOff;

    static void describe(engine::Type<Tarsel_SceneDisabler>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;

    static engine::Routine switchObjects(std::vector<engine::Ref<engine::Object>> objects, bool active);
};

/// Shows the Thebes paintings while the story wants them, and the amulet's objects once it is collected.
class Tarsel_SceneThebesPainting : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Paintings;
    std::vector<engine::Ref<engine::Object>> PaintingMessages;
    engine::Ref<Interaction::Tarsel_PickableObject> Amulet;

    static constexpr float checkDelay = 1.2f; ///< seconds after the first frame

    static void describe(engine::Type<Tarsel_SceneThebesPainting>& type);

private:
    void onFirstFrame() override;
    void startD();

    // Taken at the first frame: a collected amulet is gone from the scene before the check.
    int amuletId_ = -1;
    std::vector<engine::Ref<engine::Object>> amuletObjects_;
};

}
