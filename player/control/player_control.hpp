#pragma once

#include "core/identifiers.hpp"
#include "player/common/damage.hpp"
#include "player/control/player.hpp"

namespace Tarsel::System {
class Tarsel_SystemStates;
}

namespace Tarsel::Interaction {
class Tarsel_PickableObject;
}

namespace Tarsel::Scene::CutScene {
class Tarsel_CutScene;
}

namespace Tarsel::Player {

/// The player's hub in a scene, through which the rest of the game reaches the player. Each scene has its own; a
/// newer one destroys the older one's whole object. It runs the player's frame in a fixed order, and answers the
/// player's animation events.
class Tarsel_PlayerControl : public Tarsel_Player {
public:
    static inline engine::Ref<Tarsel_PlayerControl> Instance;
    static constexpr float SeventhP = 0.7f; ///< of the centre time, the shortest a centred gaze is held
    static constexpr float HalfP = 0.5f; ///< of the random time, the shortest an off-centre gaze is held

    static void describe(engine::Type<Tarsel_PlayerControl>& type);

    /// The game state was Playing at the hub's last frame step.
    bool CanControl() const { return _canControl; }
    /// Within 95 degrees of the player's forward, height included.
    bool IsPlayerFacingObject(const engine::Ref<engine::Object>& target) const;
    float DistanceFromPlayer(const engine::Ref<engine::Object>& target) const;
    /// Of the animator's present state on that layer: its tag's hash, its path's hash, and its passes.
    int CurrentStateInfoTag(int layer) const;
    int CurrentStateInfoName(int layer) const;
    float CurrentAnimationTime(int layer) const;
    float GetLookY() const { return aimLookY; }

    /// Shows or hides every renderer of the body.
    void RenderPlayerOnOff(bool show);
    /// Every input event calls it: the idle counter starts again.
    void PlayerUsedInput() { lastTimePlayerAnyInput = 0; }
    void Die();
    void ReceiveDamage(Common::Tarsel_Damage damage);
    /// The glyph wheel closes: the amulet goes down.
    void StopGlyphSelection();

    // The seated start of a new game.
    void StartSitted();
    /// A scene shot ends the seated clip; two seconds later any move gets the player up.
    void WaitInputToGetUp();
    void GetUpFromBed();
    /// The amulet's pick-up: a camera-path cut-scene on the player's own clip.
    void StartCutsceneGetTheAmulet(engine::Ref<Scene::CutScene::Tarsel_CutScene> cutscene,
        engine::Ref<Interaction::Tarsel_PickableObject> pickable);

    // Flashlight gestures of the upper body.
    void ShakeHandWithFlashlight();
    void GetFlashLightAnimation();
    void StoreFlashLightAnimation();

    /// Called by content: kills a player who has been off the ground, or opening a door, for six seconds.
    void checkIfTakingTooLong();
    /// One step of a layer weight toward 1 or 0 at that rate a second.
    float setLayerWeight(float current, bool sum, float speed) const;
    /// Called by content: turns the chest toward the aim point.
    void lateCharSpineRotationAdjustment();

private:
    friend class Tarsel_PlayerActions;
    friend class Tarsel_PlayerFlashlight;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;
    void onAnimatorIk(int layer) override;
    void onDestroy() override;

    void delayedStart();
    void updateIkState();
    void checkFlashlightShake();
    void updateAnimationState();
    void updateLayerWeights();
    void countIdleTime();
    void countBreathing();
    void lookWithUpperBody();
    void lookWithHead();
    void checkObstacle();
    void turnBodyToCamera();
    void setUpEyes();
    void moveEyes();
    engine::Routine getUp();

    // Animation events, each with the stage of its clip.
    void _eventPickItem(int stage);
    void _eventOpenDoor(int stage);
    void _eventLockedDoor(int stage);
    void _eventGlyphSelection(int stage);
    void _eventUnlockGlyph(int stage);
    void _eventCutSceneGetAmulet(int stage);
    void _eventGetUpFromBed();
    void _eventBedWaitInput() {}
    void _eventGetFlashLight(int stage);
    void _eventStoreFlashLight(int stage);
    void _eventShakeFlashlight(int stage);

    engine::Ref<System::Tarsel_SystemStates> SStates;
    bool _canControl = false;
    bool _doActionIkLHand = false;
    bool _doActionIkRHand = false;
    engine::Ref<engine::Object> _ikLHandPosition;
    engine::Ref<engine::Object> _ikRHandPosition;
    float _ikLHandWeight = 0;
    float _ikRHandWeight = 0;
    engine::Vec3 _matchTargetPosition;
    engine::Quat _matchTargetRotation;
    bool _doMatchTarget = false;
    float shakeFlashlightTimer = 3; ///< seconds of flicker before the next shake may start
    engine::Ref<Scene::CutScene::Tarsel_CutScene> _cutsceneObject;
    engine::Ref<Interaction::Tarsel_PickableObject> _cutscenePickObject;
    engine::Ref<engine::Object> lookAtTarget;
    engine::Vec3 lookAtTargetPos;
    float elapsedTimeForTask = 0;
    bool _doHeadLookIk = true;
    bool _doHandLookIk = true;
    bool _doBodyIk = true;
    float _upperBodyLayerWg = 0;
    float _upperBodyLayerOverWg = 0;
    float _rightArmLayerWg = 0;
    bool _forceBodyHeadIkOff = false;
    bool _forceRightHandIkOff = false;
    bool isCameraInFront = false;
    float aimLookY = 0;
    engine::Ref<engine::Object> RightHand;
    bool playedAFKMusic = false;
    float lastTimePlayerAnyInput = 0; ///< seconds of play since the last input
    bool playedBreathing = false;
    float breathingTimer = 0; ///< seconds of running
    static constexpr float twoSeconds = 2; ///< before a seated player may get up
    float spineVertRot = 0;
};

}
