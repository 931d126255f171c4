// The stages of the player's interaction clips, and the amulet's pick-up sequence.

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/message/message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/input/player_input.hpp"
#include "scenes/cutscene/cut_scene.hpp"
#include "world/doors/door.hpp"
#include "world/mistic/glyph_unlocker.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Player {
namespace {

using Interaction::Tarsel_Door;
using Locked = Tarsel_Door::LockedMessageType;

constexpr int GetTheAmulet = 1; ///< of the cut-scene clips
// The animator layer that _eventPickItem puts back to full weight when the pick-up clip ends.
constexpr int UpperBody = 1;

/// The remark at a locked door: its text and seconds, or none.
std::optional<std::pair<std::string, float>> lockedRemark(Locked kind)
{
    const System::Tarsel_LanguageDefinition::GameInteractions& lines = texts().Game_Interactions;
    switch (kind) {
    case Locked::GenericIsLocked:
        return std::pair{lines.LockedDoor, 1.8f};
    case Locked::GenericIsLockedNeedKey:
        return std::pair{lines.NeedKeyToOpen, 2.5f};
    // No remark for this kind: _eventLockedDoor then shows no subtitle, yet still ends the
    // interaction.
    case Locked::GuestRoomIsBlockedByChains:
        return std::nullopt;
    case Locked::GreenHouseIsBlockedByChains:
        return std::pair{lines.BackGreenhouseEntrance, 3.0f};
    case Locked::ShackHouseIsLocked:
        return std::pair{lines.BackShackDoor, 1.8f};
    }
    // Reached only by a value that matches none of the cases; it counts as a door without a
    // remark.
    return std::nullopt;
}

}

// Stage 1 is the only one that acts. Both flags drop before FinishPickingItem, so whatever that
// call reaches already sees the pick-up as over.
void Tarsel_PlayerControl::_eventPickItem(int stage)
{
    if (stage != 1)
        return;
    PStates.IsPickingObject = false;
    PStates.CanPickup = false;
    if (PActions)
        PActions->FinishPickingItem();
    if (PComponents.Animator)
        PComponents.Animator->setLayerWeight(UpperBody, 1);
}

// The door is asked of PActions again at each stage, since it may have gone between two events.
// Stages 0 and 1 do nothing without one; stage 2 cleans up either way.
void Tarsel_PlayerControl::_eventOpenDoor(int stage)
{
    const engine::Ref<Tarsel_Door> door = PActions ? PActions->GetDoorToOpen() : nullptr;
    if (stage == 0 && door) {
        PStates.IsOpeningDoor = true;
    } else if (stage == 1 && door) {
        _doMatchTarget = false;
    } else if (stage == 2) {
        if (door)
            door->OpenDoor(object());
        // Outside the door test on purpose: a flag left up after the door is gone would keep
        // checkIfTakingTooLong counting toward the player's death.
        PStates.IsOpeningDoor = false;
        _doActionIkLHand = _doActionIkRHand = false;
        _ikLHandPosition = nullptr;
    }
}

// Stage 1 is the rattle, stage 2 lets go of the handle, stage 3 speaks the remark. The clip has to
// reach stage 3, the only one here that clears IsInteracting.
void Tarsel_PlayerControl::_eventLockedDoor(int stage)
{
    const engine::Ref<Tarsel_Door> door = PActions ? PActions->GetDoorToOpen() : nullptr;
    if (stage == 1) {
        _doMatchTarget = false;
        if (PComponents.PInput)
            PComponents.PInput->VibrateForSeconds(0.2f, 0.2f, 0.3f);
        // Posted on the door's object and not on the player's, so the sound belongs to the door.
        if (door && door->DoorGO)
            engine::audio().post("play_sx_env_door_wood_locked", door->DoorGO);
    } else if (stage == 2) {
        _doActionIkLHand = _doActionIkRHand = false;
    } else if (stage == 3) {
        if (door) {
            // A GenericIsLocked door, for example, gives the LockedDoor line for 1.8 seconds; a
            // guest room held by chains gives an empty optional and the subtitle is skipped.
            const auto remark = lockedRemark(door->LockedMessage);
            if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance; hints && remark)
                hints->ShowSubtitle(remark->first, remark->second);
        }
        PStates.IsInteracting = false;
    }
}

// Stage 0 sets the place to stand and brings out the amulet, stage 1 ends the alignment, stages 2
// to 4 hold the left hand on its target, and stage 5 puts the amulet away.
void Tarsel_PlayerControl::_eventUnlockGlyph(int stage)
{
    const engine::Ref<Mistic::Tarsel_Glyph_Unlocker> shrine = PActions ? PActions->glyphToUnlock : nullptr;
    switch (stage) {
    case 0:
        if (shrine && shrine->PlayerPosition) {
            _doMatchTarget = true;
            _matchTargetPosition = shrine->PlayerPosition->position();
            _matchTargetRotation = shrine->PlayerPosition->rotation();
            if (shrine->PlayerHandPosition) {
                _ikLHandPosition = shrine->PlayerHandPosition;
                _ikRHandPosition = nullptr;
                // The target is known from here, but the hand reaches for it only from stage 2,
                // once the body has been aligned.
                _doActionIkLHand = _doActionIkRHand = false;
            }
        }
        if (PAmulet)
            PAmulet->ShowUnlockGlyphAmulet(true);
        break;
    case 1:
        _doMatchTarget = false;
        break;
    case 2:
        _doActionIkLHand = true;
        break;
    case 3:
        // Falls between stages 2 and 4, so the glyph unlocks while the hand is still held on it.
        if (shrine)
            shrine->Unlock();
        break;
    case 4:
        _doActionIkLHand = false;
        break;
    case 5:
        if (PAmulet)
            PAmulet->ShowUnlockGlyphAmulet(false);
        break;
    default:
        break;
    }
}

void Tarsel_PlayerControl::StartCutsceneGetTheAmulet(
    engine::Ref<Scene::CutScene::Tarsel_CutScene> cutscene, engine::Ref<Interaction::Tarsel_PickableObject> pickable)
{
    // Both references are kept in the hub because the clip's events, which come later and carry
    // only a stage, work on them in _eventCutSceneGetAmulet.
    _cutsceneObject = std::move(cutscene);
    _cutscenePickObject = std::move(pickable);
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->KillAllMessages();
    if (const auto& animator = PComponents.Animator) {
        // The id goes in before the trigger, so that the transition the trigger starts already
        // finds the right clip.
        animator->setInt("CutsceneId", GetTheAmulet);
        animator->setTrigger("Cutscene");
    }
    const auto& camera = PComponents.Camera;
    // The camera path needs both objects; without one, the clip and its sounds play all the same.
    if (_cutsceneObject && camera)
        _cutsceneObject->StartCutScene(camera->object(), *this);
    // The theme twice, around the pick-up's own sound.
    postSound("play_mx_house_sti_amulet_get");
    postSound("play_sx_cin_amulet_pickup");
    postSound("play_mx_house_sti_amulet_get");
    if (_cutscenePickObject)
        _cutscenePickObject->postSound("stop_sx_env_aura");
}

// Stage 0 aligns the player, stage 1 puts the amulet in place, stage 3 closes the sequence; stage
// 2 has no effect.
void Tarsel_PlayerControl::_eventCutSceneGetAmulet(int stage)
{
    const auto& input = PComponents.PInput;
    if (stage == 0) {
        if (_cutsceneObject && _cutsceneObject->PlayerStartPosition) {
            _doMatchTarget = true;
            _matchTargetPosition = _cutsceneObject->PlayerStartPosition->position();
            _matchTargetRotation = _cutsceneObject->PlayerStartPosition->rotation();
        }
    } else if (stage == 1) {
        _doMatchTarget = false;
        if (_cutscenePickObject && PAmulet && PAmulet->AmuletCutscenePosition) {
            engine::Object& amulet = _cutscenePickObject->object();
            // Parented first and zeroed after, as the local pose only counts against the new
            // parent: the amulet ends exactly on AmuletCutscenePosition.
            amulet.setParent(PAmulet->AmuletCutscenePosition, engine::Keep::LocalPose);
            amulet.setLocalPosition({});
            amulet.setLocalRotation({});
        }
        if (input)
            input->VibrateIndividualMotor(0.35f, 0.35f);
        // In this state Tarsel_PlayerDamage::canReceiveDamage turns hits away.
        setGameState(GameState::Cutscene);
    } else if (stage == 3) {
        if (input)
            input->StopVibration();
        // A reference of its own, so the steps below keep to one object even if a call among them
        // changes the member.
        const engine::Ref<Interaction::Tarsel_PickableObject> pickable = _cutscenePickObject;
        if (pickable) {
            if (const auto& view = IGUI::Tarsel_UI3DItem::Instance)
                view->RenderCollectedObject(pickable->UI3dPrefab, true);
        }
        if (const auto& viewer = IGUI::Tarsel_Message::Instance) {
            const auto& names = texts().Object_Names.Objects;
            // The amulet's text is the first entry of the object names; an empty list gives a
            // default text, and the message is still shown.
            const System::Tarsel_Text amulet = names.empty() ? System::Tarsel_Text{} : names.front();
            viewer->ShowMessage(
                amulet.Title, amulet.Text, nullptr, true, pickable ? pickable->Id : ObjectId::OldGodsAmulet);
        }
        postSound("stop_mx_house_sti_amulet_get");
        if (pickable)
            pickable->FinishPickableEvent();
        if (_cutsceneObject)
            _cutsceneObject->FinishCutScene();
        PStates.IsPickingObject = false;
        // Left offered, the destroyed amulet would swallow every later "Interact".
        PStates.CanPickup = false;
        if (PActions)
            PActions->SetPickableObject(nullptr);
        // Destroyed only after the view, the message and FinishPickableEvent have used it and
        // PActions has let go of it.
        if (pickable)
            pickable->object().destroy();
        setGameState(GameState::ShowItem);
    }
}

}
