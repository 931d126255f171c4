#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Scene::CutScene {

/// One place of the camera in a cut-scene: where it stands, what it keeps aimed at, how it sways and where it slides.
struct CameraPositionItem {
    engine::Ref<engine::Object> CameraPosition;
    bool StartWithPreviousCameraPosition = false; ///< the camera stays where it is
    engine::Ref<engine::Object> LookAt; ///< aimed at in every physics step
    bool UseHandHeld = false;
    float SwaySpeed = 0; ///< 0 or less: the cut-scene's own
    float SwayAmount = 0; ///< 0 or less: the cut-scene's own
    bool MoveCamera = false; ///< slide toward PointB
    engine::Ref<engine::Object> PointB;
    float MoveSpeed = 2; ///< blend factor a second
    float MoveDelay = 0; ///< seconds before the slide
    engine::Ref<engine::Object> TargetDOF; ///< for the content's readers
    float moveCurrentDelay = 0;

    static void describe(engine::Type<CameraPositionItem>& type);
};

/// Takes over the player's camera for a short scripted look, like a hand-held camera, and is recorded in the live
/// profile once finished. The amulet's pick-up starts and ends it.
class Tarsel_CutScene : public engine::Component {
public:
    engine::Ref<engine::Object> PlayerStartPosition; ///< where the pick-up's pose matching puts the player
    bool SaveCutsceneAfterFinished = true;
    std::vector<CameraPositionItem> CameraPositions;
    engine::Ref<engine::Asset> StartAudio; ///< for the content's readers
    bool StopStartAudioAfterCutScene = true; ///< for the content's readers
    engine::Ref<engine::Asset> EndAudio; ///< for the content's readers
    int CutSceneId = 1; ///< in the profile's CutScenes, shared with the shots' ids
    bool IsRunning = false;

    float HandHeldCamera_SwaySpeed = 0.5f;
    float HandHeldCamera_BaseSwayAmount = 0.5f; ///< degrees
    float HandHeldCamera_TrackingSwayAmount = 0.5f;
    float HandHeldCamera_TrackingBias = 0;

    static constexpr float visitedCheckDelay = 0.1f; ///< seconds
    static constexpr float removeDelay = 0.5f; ///< seconds after the finish

    static void describe(engine::Type<Tarsel_CutScene>& type);

    void StartCutScene(
        const engine::Ref<engine::Object>& cameraT, const engine::Ref<Player::Tarsel_PlayerControl>& player);
    /// The system uses only the first entry; past the last one the camera stays where it is.
    void NextCameraPosition();
    void FinishCutScene();

    int CurrentIndex() const { return currentCameraIndex; }
    bool IsFinished() const { return finished; }

private:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;

    engine::Routine checkVisited();
    CameraPositionItem* currentEntry();
    void sway();

    engine::Ref<engine::Object> cameraTransform;
    int currentCameraIndex = -1;
    engine::Ref<Player::Tarsel_PlayerControl> playerControl;
    float swaySpeed_Original = 0;
    float swayAmount_Original = 0;
    bool finished = false;
    bool started = false;
};

}
