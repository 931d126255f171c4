#pragma once

#include "scenes/shots/scene_shot.hpp"

namespace engine {
class PostProcessing;
class CameraRig;
namespace ui {
class Text;
}
}

namespace Tarsel::SceneShots {

/// The first scene: a day on the beach, with the titles. It goes on to the car.
class Tarsel_SceneShot_TheStrand : public Tarsel_SceneShot {
public:
    engine::Ref<engine::ui::Text> TheStrandTip;
    engine::Ref<engine::ui::Text> GameBy;
    engine::Ref<engine::ui::Text> Presents;

    static void describe(engine::Type<Tarsel_SceneShot_TheStrand>& type);

    void PlayShot() override;
    void onStart() override;
    void onFinish() override;
};

/// The car in the rain. It goes on to the house.
class Tarsel_SceneShot_RainHammers : public Tarsel_SceneShot {
public:
    void PlayShot() override;
    void onStart() override;
    void onFinish() override;
};

/// Waking up in the grandmother's room; it hands the player over, seated, to get up at his first move.
class Tarsel_SceneShot_GrannysRoom : public Tarsel_SceneShot {
public:
    engine::Ref<engine::Object> PlayerPosition;
    engine::Ref<engine::Object> PlayerFinalPosition;
    engine::Ref<engine::Object> FinalCameraPosition;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;

    static constexpr float finalYaw = -90; ///< degrees, of the orbit camera
    static constexpr float achievementDelay = 1; ///< seconds

    static void describe(engine::Type<Tarsel_SceneShot_GrannysRoom>& type);

    void PlayShot() override;
    void onStart() override;
    void onFinish() override;

private:
    void showAchievement();
};

/// Climbing the attic ladder, played by the stairs each time the player says yes.
class Tarsel_SceneShot_Stairs : public Tarsel_SceneShot {
public:
    engine::Ref<engine::Object> NiloPos;
    engine::Ref<engine::Object> NiloFinalPos;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;
    bool EnableBlackBlocker = false;
    engine::Ref<engine::Object> BlackBlocker;

    static constexpr float playDelay = 0.1f; ///< seconds

    static void describe(engine::Type<Tarsel_SceneShot_Stairs>& type);

    void PlayShot() override;
    void onStart() override {}
    void onFinish() override;
    void EventOne() override;
    void SfxEventOne() override;
    void SfxEventTwo() override;

private:
    void playDelayed();
};

}
