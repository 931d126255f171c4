/*
 * Runs two Christmas cut-scenes in the house, from setting up to clearing away. PlayShot stores
 * the flashlight, places the player and switches to the shot's camera; onFinish gives these back,
 * changes the doors or the attic, and removes the shot. The dining-room shot starts when the
 * player enters its trigger, while the corridor shot waits for an outside call to PlayShot. Door
 * locks and the solved puzzle are recorded through the profile, which is how the corridor shot
 * knows on a later load that the attic must be open.
 */
#include "scenes/shots/house_shots.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "puzzles/phone/puzzle_phone.hpp"
#include "scenes/shots/shot_steps.hpp"
#include "world/doors/door.hpp"

namespace Tarsel::SceneShots {
namespace {

using Lines = VoiceOver::Tarsel_VoiceOver;

constexpr float removalDelay = 0.1f; ///< seconds after the finish

// Changes the lock through the profile by DoorID and does not touch the door object itself. A door
// left unset in the scene is skipped.
void lock(const engine::Ref<Interaction::Tarsel_Door>& door, bool locked)
{
    if (!door)
        return;
    if (locked)
        profiles().LockDoor(door->DoorID);
    else
        profiles().UnlockDoor(door->DoorID);
}

}

void Tarsel_SceneShot_XmasDinningRoom::describe(engine::Type<Tarsel_SceneShot_XmasDinningRoom>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("NiloPos", &Tarsel_SceneShot_XmasDinningRoom::NiloPos);
    type.field("Vessa", &Tarsel_SceneShot_XmasDinningRoom::Vessa);
    type.field("Ordessa", &Tarsel_SceneShot_XmasDinningRoom::Ordessa);
    type.field("Footprints", &Tarsel_SceneShot_XmasDinningRoom::Footprints);
    type.field("GrammaDoor", &Tarsel_SceneShot_XmasDinningRoom::GrammaDoor);
    type.field("GuestDoor", &Tarsel_SceneShot_XmasDinningRoom::GuestDoor);
    type.field("ArtRoom", &Tarsel_SceneShot_XmasDinningRoom::ArtRoom);
    type.field("Dinning", &Tarsel_SceneShot_XmasDinningRoom::Dinning);
    type.field("Living", &Tarsel_SceneShot_XmasDinningRoom::Living);
    type.field("Brain", &Tarsel_SceneShot_XmasDinningRoom::Brain);
    type.field("PostFX", &Tarsel_SceneShot_XmasDinningRoom::PostFX);
}

void Tarsel_SceneShot_XmasDinningRoom::onStart()
{
    // Hidden here whatever state the scene gave them, so that nothing shows before PlayShot
    // switches them on.
    setActive(Footprints, false);
    setActive(Vessa, false);
    setActive(Ordessa, false);
    // onFinish unlocks these again except ArtRoom. A door added here needs an entry there too, or
    // it stays locked after the shot.
    for (const auto& door : {ArtRoom, GuestDoor, GrammaDoor, Living})
        lock(door, true);
    profiles().UnlockDoor(DoorId::HouseBasement);
    useVoiceGroup(&Lines::CUTSCENE_2a_Xmas_the_kitchen);
    // The door unlocks itself, with its own sound.
    if (Dinning)
        Dinning->object().send("UnlockDoor");
}

void Tarsel_SceneShot_XmasDinningRoom::onTriggerEnter(engine::Collider& other)
{
    if (isPlayer(other))
        PlayShot();
}

void Tarsel_SceneShot_XmasDinningRoom::PlayShot()
{
    Tarsel_SceneShot::PlayShot();
    switchRig(Brain, PostFX, true);
    if (Player::Tarsel_PlayerControl::Instance) {
        // Stored before the player is moved, and paired with restoreFlashlight in onFinish. Both
        // stand behind the same check for a player.
        storeFlashlight();
        placeAt(playerRoot(), NiloPos);
    }
    setActive(Vessa, true);
    setActive(Ordessa, true);
    setActive(Footprints, true);
    postOnPlayerCamera("play_mx_house_cin_christmas_mom");
}

void Tarsel_SceneShot_XmasDinningRoom::onFinish()
{
    Tarsel_SceneShot::onFinish();
    stopDirector();
    if (Player::Tarsel_PlayerControl::Instance) {
        switchRig(Brain, PostFX, false);
        detach(playerRoot());
        restoreFlashlight();
    }
    resetCameraLens();
    // The art room stays locked.
    for (const auto& door : {GuestDoor, GrammaDoor, Living})
        lock(door, false);
    // Only the two actors go; Footprints, switched on by PlayShot, is not touched here.
    destroy(Vessa);
    destroy(Ordessa);
    setGameState(GameState::Playing);
    postOnPlayerCamera("stop_mx_house_cin_christmas_mom");
    object().destroy(removalDelay);
}

void Tarsel_SceneShot_XmasCorridor::describe(engine::Type<Tarsel_SceneShot_XmasCorridor>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("m_PhonePuzzle", &Tarsel_SceneShot_XmasCorridor::m_PhonePuzzle);
    type.field("NiloPos", &Tarsel_SceneShot_XmasCorridor::NiloPos);
    type.field("PhonePosition", &Tarsel_SceneShot_XmasCorridor::PhonePosition);
    type.field("PhoneModel", &Tarsel_SceneShot_XmasCorridor::PhoneModel);
    type.field("Ordessa", &Tarsel_SceneShot_XmasCorridor::Ordessa);
    type.field("ClosedAttic", &Tarsel_SceneShot_XmasCorridor::ClosedAttic);
    type.field("OpenAttic", &Tarsel_SceneShot_XmasCorridor::OpenAttic);
    type.field("Brain", &Tarsel_SceneShot_XmasCorridor::Brain);
    type.field("PostFX", &Tarsel_SceneShot_XmasCorridor::PostFX);
}

void Tarsel_SceneShot_XmasCorridor::onFirstFrame()
{
    Tarsel_SceneShot::onFirstFrame();
    // A game saved after the call comes back with the attic's ladder down, or the attic could never be reached.
    if (liveProfile() && profiles().IsPuzzleSolved(PuzzleId::ChristmasCode)) {
        // The same two steps as in onFinish. Keep them alike, so that a loaded game finds the
        // attic as the finished call left it.
        destroy(ClosedAttic);
        setActive(OpenAttic, true);
    }
}

void Tarsel_SceneShot_XmasCorridor::onStart()
{
    useVoiceGroup(&Lines::CUTSCENE_2b_Xmas_the_lower_corridor);
}

void Tarsel_SceneShot_XmasCorridor::PlayShot()
{
    Tarsel::setEnabled(Brain, true);
    if (PostFX) {
        PostFX->setEnabled(true);
        // Remembered before the base starts the shot, so that onFinish can undo a change of
        // profile made during play. With no PostFX it stays empty, and onFinish then leaves the
        // profiles alone.
        m_oProfile = PostFX->profile;
    }
    setActive(PhoneModel, true);
    placeAt(PhoneModel, PhonePosition);
    if (const auto& player = Player::Tarsel_PlayerControl::Instance) {
        // Must come before the light is turned off: stored afterwards, the state would be "off",
        // and restoreFlashlight would bring back the wrong one for a player who had it on.
        storeFlashlight();
        if (player->PFlashLight)
            player->PFlashLight->TurnOffFlashlight();
        placeAt(playerRoot(), NiloPos);
    }
    Tarsel_SceneShot::PlayShot();
    postOnPlayerCamera("play_mx_house_cin_christmas_phone");
}

void Tarsel_SceneShot_XmasCorridor::SkipCutscene()
{
    // The telephone leaves its own view first.
    if (m_PhonePuzzle)
        m_PhonePuzzle->object().send("ExternalOnLeaveCall");
    Tarsel_SceneShot::SkipCutscene();
}

void Tarsel_SceneShot_XmasCorridor::onFinish()
{
    Tarsel_SceneShot::onFinish();
    stopDirector();
    if (Player::Tarsel_PlayerControl::Instance) {
        switchRig(Brain, PostFX, false);
        detach(playerRoot());
        restoreFlashlight();
    }
    // Only a profile that was remembered goes back: without one the camera keeps its own.
    if (m_oProfile) {
        if (PostFX)
            PostFX->profile = m_oProfile;
        // The player's camera receives the same remembered profile as the rig. The camera and its
        // post-processing may each be missing, so both are checked before the write.
        const auto& camera = Player::Tarsel_PlayerCamera::Instance;
        if (const auto post = camera ? camera->get<engine::PostProcessing>() : nullptr)
            post->profile = m_oProfile;
    }
    destroy(PhoneModel);
    destroy(Ordessa);
    destroy(ClosedAttic);
    setActive(OpenAttic, true);
    // This is the mark that onFirstFrame looks for. Without it, a game loaded after the call would
    // have the attic closed again.
    profiles().SolvePuzzle(PuzzleId::ChristmasCode);
    resetCameraLens();
    setGameState(GameState::Playing);
    // Posted on the player's camera and not on the shot, whose own object is destroyed 0.1 seconds
    // later.
    postOnPlayerCamera("stop_mx_house_cin_christmas_phone");
    postOnPlayerCamera("play_sx_env_attic_open");
    object().destroy(removalDelay);
}

}
