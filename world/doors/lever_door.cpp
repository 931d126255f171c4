/*
 * Asks the player whether to pull a lever, then turns the lever and raises its door. A press in
 * front of it starts the question routine, the prompt answers through PullLever, and on yes
 * onFrame moves first the lever and then the door, with isMovingLever and isMovingDoor passing
 * control along. The door is unlocked in the profile only once it has risen. A door found unlocked
 * at the start is put in its final place and the lever's object is destroyed.
 */
#include "world/doors/lever_door.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float CheckDelay = 0.5f; ///< seconds, for the profile to be in place
constexpr float FacingDegrees = 85;
constexpr float AskDelay = 0.25f;
constexpr float LeverEndDegrees = 45;
constexpr float LeverSpeed = 60; ///< degrees a second
constexpr float RiseSpeed = 3; ///< units a second
constexpr float ArrivalMargin = 0.1f;
constexpr float RemovalDelay = 2;
constexpr float ElevatorRoomMusicSeconds = 22;
constexpr float QuestionFocus = 7;
constexpr float QuestionAperture = 0.1f;

void showPlayer(bool show)
{
    if (Player::Tarsel_PlayerControl* player = playerHub())
        player->RenderPlayerOnOff(show);
}

}

void Tarsel_LeverDoor::describe(engine::Type<Tarsel_LeverDoor>& type)
{
    type.field("Door", &Tarsel_LeverDoor::Door);
    type.field("LeverTransform", &Tarsel_LeverDoor::LeverTransform);
    type.field("DoorTransform", &Tarsel_LeverDoor::DoorTransform);
    type.field("CameraPosition", &Tarsel_LeverDoor::CameraPosition);
    type.field("MoveDoorSpeed", &Tarsel_LeverDoor::MoveDoorSpeed);
    type.field("DoorYFinalPos", &Tarsel_LeverDoor::DoorYFinalPos);
    type.readable("canInteract", &Tarsel_LeverDoor::canInteract);
    // The prompt is given PullLever by name, and callLater the three below, so a rename must reach
    // those strings too.
    type.method("PullLever", &Tarsel_LeverDoor::PullLever);
    type.method("checkUnlocked", &Tarsel_LeverDoor::checkUnlocked);
    type.method("removeLever", &Tarsel_LeverDoor::removeLever);
    type.method("stopElevatorRoomMusic", &Tarsel_LeverDoor::stopElevatorRoomMusic);
}

void Tarsel_LeverDoor::onFirstFrame()
{
    callLater("checkUnlocked", CheckDelay);
}

void Tarsel_LeverDoor::checkUnlocked()
{
    if (profiles().CheckLockedDoor(Door))
        return;
    setFinalPosition();
    object().destroy();
}

void Tarsel_LeverDoor::askIfPulled(engine::Collider& other)
{
    if (!isPlaying() || !profiles().CheckLockedDoor(Door))
        return;
    if (canInteract && isPlayer(other) && engine::input().pressed("Interact")
        && playerFaces(object().position(), FacingDegrees)) {
        // Cleared before the routine's delay, so a second press cannot start another question.
        canInteract = false;
        start(question());
    }
}

engine::Routine Tarsel_LeverDoor::question()
{
    co_await engine::seconds(AskDelay);
    setGameState(GameState::Question);
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance) {
        prompt->ShowQuestion(texts().Game_Interactions.PullLever, object(), "PullLever");
        // Set only when there is a prompt, since onFrame takes asking without a visible prompt for
        // a question left unanswered.
        asking = true;
    }
    showPlayer(false);
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance) {
        camera->GoToPosition(CameraPosition);
        camera->SetDOFSettings(QuestionFocus, QuestionAperture);
    }
}

void Tarsel_LeverDoor::PullLever(bool v)
{
    // Cleared at once, or onFrame would take the closed prompt for no answer and run noAnswer.
    asking = false;
    if (!v) {
        isMovingDoor = false;
        canInteract = true;
        start(backToPlay());
        return;
    }
    canInteract = false;
    isMovingLever = true;
    postSound("play_sx_env_door_stone_open");
    if (Door == DoorId::Subterrain2andFloorLeverDoor) {
        postSound("play_mx_subterrain_sti_elevator_room_door_open");
        // This door's lever is removed through stopElevatorRoomMusic instead, 22 + 2 seconds after
        // the pull, so its object still exists to stop the music.
        callLater("stopElevatorRoomMusic", ElevatorRoomMusicSeconds);
    }
}

engine::Routine Tarsel_LeverDoor::backToPlay()
{
    co_await engine::seconds(AskDelay);
    setGameState(GameState::Playing);
    showPlayer(true);
}

void Tarsel_LeverDoor::stopElevatorRoomMusic()
{
    postSound("stop_mx_subterrain_sti_elevator_room_door_open");
    callLater("removeLever", RemovalDelay);
}

void Tarsel_LeverDoor::removeLever()
{
    object().destroy();
}

/// The prompt went without an answer, as when the player is hurt while it shows: the lever can be asked again.
void Tarsel_LeverDoor::noAnswer()
{
    asking = false;
    canInteract = true;
    showPlayer(true);
    // A state set by something else in the meantime is left as it is.
    if (gameState() == GameState::Question)
        setGameState(GameState::Playing);
}

void Tarsel_LeverDoor::onFrame()
{
    if (asking && !(IGUI::Tarsel_YesOrNoPrompt::Instance && IGUI::Tarsel_YesOrNoPrompt::Instance->IsVisible))
        noAnswer();
    if (isMovingLever) {
        // 45 degrees at 60 a second take 0.75 seconds; the clamp stops the lever exactly at its
        // end.
        leverRot = std::min(leverRot + LeverSpeed * engine::deltaTime(), LeverEndDegrees);
        if (LeverTransform)
            LeverTransform->setLocalEuler({0, 0, leverRot});
        if (leverRot >= LeverEndDegrees) {
            isMovingLever = false;
            isMovingDoor = true;
        }
    }
    if (!isMovingDoor || !DoorTransform)
        return;
    engine::Vec3 position = DoorTransform->localPosition();
    position.y += RiseSpeed * engine::deltaTime();
    DoorTransform->setLocalPosition(position);
    // Within 0.1 below the goal counts as arrived, and setFinalPosition closes the gap: for a goal
    // of 3 the rise ends at 2.9 or above.
    if (position.y < DoorYFinalPos - ArrivalMargin)
        return;
    isMovingDoor = false;
    setFinalPosition();
    profiles().UnlockDoor(Door);
    setGameState(GameState::Playing);
    showPlayer(true);
    if (Door != DoorId::Subterrain2andFloorLeverDoor)
        callLater("removeLever", RemovalDelay);
}

// Shared by the end of the rise and by checkUnlocked, so a door opened earlier stands just as one
// newly raised.
void Tarsel_LeverDoor::setFinalPosition()
{
    canInteract = false;
    if (DoorTransform) {
        engine::Vec3 position = DoorTransform->localPosition();
        position.y = DoorYFinalPos;
        DoorTransform->setLocalPosition(position);
    }
    if (LeverTransform)
        LeverTransform->setLocalEuler({0, 0, LeverEndDegrees});
}

}
