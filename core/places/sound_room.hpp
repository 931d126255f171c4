#pragma once

#include "engine/engine.hpp"

namespace engine {
class SoundEmitter;
}

namespace Tarsel::System {

/// A room's ambience: the emitters on and under its object, each named after the event that it plays.
class Tarsel_SoundRoom : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_SoundRoom>& type);

    void Activate();
    /// Only during play: the ambience goes on under a cinematic or a menu.
    void Deactivate();

private:
    void onCreate() override;
    void onDestroy() override { Deactivate(); }

    bool _isActive = false;
    std::vector<engine::Ref<engine::SoundEmitter>> childObjectSound;
};

}
