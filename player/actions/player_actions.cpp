/*
 * Carries out what the player does to the world and to himself: picking up objects, opening doors,
 * taking glyphs, healing and reacting to a scream. Many actions come in two halves: the first
 * checks the state, writes a number to the animator's ActionId and fires its Action trigger, and a
 * separate method such as FinishPickingItem() or FinishUnlockGlyph() completes the work. The
 * target of an action is held in a member such as objectToPickup or doorToOpen, and most methods
 * do nothing without one. The flags in Player->PStates record what is under way and keep actions
 * from overlapping.
 */
#include "player/actions/player_actions.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/message/message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/input/player_input.hpp"
#include "puzzles/framework/puzzle.hpp"
#include "world/doors/door.hpp"
#include "world/fixtures/painting_frame.hpp"
#include "world/information/object_information.hpp"
#include "world/mistic/glyph_unlocker.hpp"
#include "world/pickables/pickable_object.hpp"

namespace Tarsel::Player {
namespace {

using Interaction::Tarsel_PickableObject;
using Pick = Tarsel_PickableObject::Position;

// The values go to the animator as they stand, so they have to match the ActionId numbers its
// transitions test; do not renumber them on this side alone.
enum ActionIds {
    PickLow = 0,
    PickMiddle = 1,
    PickClose = 2,
    PickHigh = 3,
    GlyphWheel = 4,
    OpenTheDoor = 5,
    TryLockedDoor = 8,
    TakeGlyph = 9,
    ScreamReaction = 10
};
constexpr float NotYetSeconds = 2.5f;
constexpr float ReleaseDoorBody = 0.2f; ///< seconds

// Up and UpClose share one animation. The last return covers a value that matches no case and
// falls back to the low pick.
int pickAction(Pick position)
{
    switch (position) {
    case Pick::Down:
        return PickLow;
    case Pick::Middle:
        return PickMiddle;
    case Pick::MiddleClose:
        return PickClose;
    case Pick::Up:
    case Pick::UpClose:
        return PickHigh;
    }
    return PickLow;
}

// Both ends count, and the test goes by the numeric order of ObjectId. An id added between two
// ends joins that group, and reordering the ids changes what isPainting(), isOrbHalf() and
// isTotem() accept.
bool isBetween(ObjectId id, ObjectId first, ObjectId last)
{
    return id >= first && id <= last;
}

bool isPainting(ObjectId id)
{
    return isBetween(id, ObjectId::FlowerPainting1, ObjectId::FlowerPainting4);
}

bool isOrbHalf(ObjectId id)
{
    return isBetween(id, ObjectId::OrbHalf1, ObjectId::OrbHalf3);
}

bool isTotem(ObjectId id)
{
    return isBetween(id, ObjectId::BurningCrimsonTotem, ObjectId::MoonchildTotem);
}

/// The name and text of an object; empty ones for an id that the record lacks.
System::Tarsel_Text objectName(ObjectId id)
{
    const auto* entry = entryAt(texts().Object_Names.Objects, id);
    return entry ? *entry : System::Tarsel_Text{};
}

constexpr float ScreamDelay = 1; ///< seconds
constexpr int SlotsForAchievement = 5; ///< more than these earn it

}

void Tarsel_PlayerActions::describe(engine::Type<Tarsel_PlayerActions>& type)
{
    type.field("AiSpawnEvent", &Tarsel_PlayerActions::AiSpawnEvent);
    type.readable("CanInteract", &Tarsel_PlayerActions::CanInteract);
    type.readable("HasFullHealth", &Tarsel_PlayerActions::HasFullHealth);
    type.method("Heal", &Tarsel_PlayerActions::Heal);
    type.method("AddNewHealthSlot", &Tarsel_PlayerActions::AddNewHealthSlot);
    type.method("ShowSelectionGlyph", &Tarsel_PlayerActions::ShowSelectionGlyph);
    type.method("HideSelectionGlyph", &Tarsel_PlayerActions::HideSelectionGlyph);
    type.method("UnlockGlyph", &Tarsel_PlayerActions::UnlockGlyph);
    type.method("FinishUnlockGlyph", &Tarsel_PlayerActions::FinishUnlockGlyph);
    type.method("TB_ScreamReact", &Tarsel_PlayerActions::TB_ScreamReact);
    type.method("ReceiveRewardNoRender", &Tarsel_PlayerActions::ReceiveRewardNoRender);
    type.method("PickObject", &Tarsel_PlayerActions::PickObject);
    type.method("FinishPickingItem", &Tarsel_PlayerActions::FinishPickingItem);
    type.method("OpenDoor", &Tarsel_PlayerActions::OpenDoor);
    type.method("ReleaseBodyDoor", &Tarsel_PlayerActions::ReleaseBodyDoor);
    type.method("ShowObjectInformation", &Tarsel_PlayerActions::ShowObjectInformation);
    type.method("StartPuzzle", &Tarsel_PlayerActions::StartPuzzle);
    type.method("InteractToWallPainting", &Tarsel_PlayerActions::InteractToWallPainting);
    type.method("PutPaintingOnTheWall", &Tarsel_PlayerActions::PutPaintingOnTheWall);
    type.method("screamReactAnimation", &Tarsel_PlayerActions::screamReactAnimation);
}

void Tarsel_PlayerActions::onFirstFrame()
{
    Player = Tarsel_PlayerControl::Instance;
}

// One busy state is enough to refuse. IsHealing is not among them, so the player can interact
// while health is still rising.
bool Tarsel_PlayerActions::CanInteract() const
{
    if (!Player || !Player->CanControl())
        return false;
    const PlayerStates& states = Player->PStates;
    return !states.IsDead && !states.IsPushing && !states.IsRecivingDamage && !states.IsOpeningDoor
        && !states.IsPickingObject && !states.IsInteracting && !states.IsSelectingGlyph;
}

// Returns true only when a HealthString has been spent and the healing started. All refusals come
// before UseObject(), so no item is lost at full health, during another healing or without a
// profile.
bool Tarsel_PlayerActions::Heal()
{
    System::Tarsel_Profile* profile = liveProfile();
    if (!Player || !profile || Player->PStates.IsHealing)
        return false;
    if (profiles().GetObjectCount(ObjectId::HealthString) <= 0)
        return false;
    const float full = profile->HealthSlots * Tarsel_PlayerDamage::slotHp;
    if (profile->CurrentHealth >= full)
        return false;
    profiles().UseObject(ObjectId::HealthString);
    start(healing(full));
    Player->postSound("play_sx_player_health_recover");
    return true;
}

// The profile is fetched anew for each step because it may be replaced or gone after a wait, and
// the loop then ends without a crash. The minimum stops the last step at the target: from 37.5 to
// 40 the values are 38.5, 39.5 and 40.
engine::Routine Tarsel_PlayerActions::healing(float target)
{
    if (!Player)
        co_return;
    Player->PStates.IsHealing = true;
    // A point a frame.
    for (System::Tarsel_Profile* profile = liveProfile(); profile && profile->CurrentHealth < target;
         profile = liveProfile()) {
        profile->CurrentHealth = std::min(target, profile->CurrentHealth + 1);
        co_await engine::endOfFrame();
    }
    // Player is tested again since it may have gone during the waits.
    if (Player)
        Player->PStates.IsHealing = false;
}

// Exact comparison works after a full healing because healing() ends by storing this same product,
// not a sum that merely comes near it. Without a profile the answer is true, so there is nothing
// to heal.
bool Tarsel_PlayerActions::HasFullHealth() const
{
    const System::Tarsel_Profile* profile = liveProfile();
    return !profile || profile->CurrentHealth == profile->HealthSlots * Tarsel_PlayerDamage::slotHp;
}

// Trades the three orb halves for one more health slot and heals up to the new maximum without
// spending a HealthString. HasAllOrbParts() is checked first, so a partial set is not used up.
void Tarsel_PlayerActions::AddNewHealthSlot()
{
    System::Tarsel_Profile* profile = liveProfile();
    if (!profile || !profiles().HasAllOrbParts())
        return;
    for (const ObjectId half : {ObjectId::OrbHalf1, ObjectId::OrbHalf2, ObjectId::OrbHalf3})
        profiles().UseObject(half);
    profile->HealthSlots += 1;
    start(healing(profile->HealthSlots * Tarsel_PlayerDamage::slotHp));
    // The count is already raised here: going from 4 to 5 slots earns nothing, going from 5 to 6
    // does.
    if (profile->HealthSlots > SlotsForAchievement && System::Tarsel_Achievements::Instance)
        System::Tarsel_Achievements::Instance->UnlockAchievement(System::Tarsel_Achievements::Achievement::ORB_SHARDS);
}

// Ignored while a pickup is under way, so FinishPickingItem() completes the object that
// PickObject() started with. An empty reference also withdraws CanPickup; a real one does not
// grant it here.
void Tarsel_PlayerActions::SetPickableObject(engine::Ref<Interaction::Tarsel_PickableObject> obj)
{
    if (!Player || Player->PStates.IsPickingObject)
        return;
    if (!obj)
        Player->PStates.CanPickup = false;
    objectToPickup = std::move(obj);
}

// Stops or resumes the turning of the spawned creatures. ShowSelectionGlyph() and
// HideSelectionGlyph() call it as a pair, so a new way out of the glyph wheel needs the resuming
// call too.
void Tarsel_PlayerActions::turnCreatures(bool turning)
{
    if (!AiSpawnEvent || !AiSpawnEvent->m_SpawnedAIs)
        return;
    for (const engine::Ref<XUAI::XUAI>& creature : *AiSpawnEvent->m_SpawnedAIs) {
        if (!creature || !creature->Movement)
            continue;
        if (turning)
            creature->Movement->ResumeRotation();
        else
            creature->Movement->StopRotation();
    }
}

void Tarsel_PlayerActions::ShowSelectionGlyph()
{
    if (!Player)
        return;
    turnCreatures(false);
    const auto& animator = Player->PComponents.Animator;
    // Clears a Finish trigger left from an earlier action, which could otherwise end the wheel as
    // soon as it opens.
    if (animator)
        animator->resetTrigger("Finish");
    Player->PStates.IsSelectingGlyph = true;
    if (animator) {
        animator->setInt("ActionId", GlyphWheel);
        animator->setTrigger("Action");
    }
    setGameState(GameState::Glyphs);
}

void Tarsel_PlayerActions::HideSelectionGlyph()
{
    if (!Player)
        return;
    turnCreatures(true);
    Player->PStates.IsSelectingGlyph = false;
    if (const auto& animator = Player->PComponents.Animator)
        animator->setTrigger("Finish");
    if (const auto& amulet = Player->PAmulet) {
        amulet->ActivateVFX(false);
        amulet->ActivateAmulet(false, true);
    }
}

// Starts a pickup in one of three ways. Paintings and the battery charger are refused with a hint
// until the backpack is collected, and no state changes, so the player can try again. An amulet
// plays its cutscene instead of the pick animation. Everything else plays the animation for its
// position and is completed by FinishPickingItem().
void Tarsel_PlayerActions::PickObject()
{
    if (!Player || !Player->PStates.CanPickup || !objectToPickup)
        return;
    Tarsel_PickableObject& pickable = *objectToPickup;
    PlayerStates& states = Player->PStates;
    const bool needsBackpack = isPainting(pickable.Id) || pickable.Id == ObjectId::BatteryCharger;
    if (needsBackpack && !profiles().CollectedObject(ObjectId::Backpack)) {
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->ShowSubtitle(texts().Game_Interactions.CannotPickYet, NotYetSeconds);
        return;
    }
    if (pickable.isAmulet()) {
        // Set before the cutscene starts, so that SetPickableObject() cannot replace the object
        // meanwhile.
        states.IsPickingObject = true;
        Player->StartCutsceneGetTheAmulet(pickable.CutSceneObject, objectToPickup);
        setActive(pickable.ObjectsToActivate, true);
        return;
    }
    if (const auto& animator = Player->PComponents.Animator) {
        animator->setInt("ActionId", pickAction(pickable.PickPosition));
        animator->setTrigger("Action");
    }
    states.IsPickingObject = true;
}

// Completes the pickup: plays the sounds that belong to the id, runs the object's own finishing
// event, removes it from the world and shows its message. One object can set off several sounds; a
// totem, for example, has the common pickup sound on the player and its own on the camera.
void Tarsel_PlayerActions::FinishPickingItem()
{
    if (!Player)
        return;
    // A copy of the reference, so the rest of the pickup does not depend on objectToPickup staying
    // the same.
    if (const engine::Ref<Tarsel_PickableObject> held = objectToPickup) {
        Tarsel_PickableObject& pickable = *held;
        const ObjectId id = pickable.Id;
        const auto& camera = Player->PComponents.Camera;
        const auto onCamera = [&](std::string_view event) {
            if (camera)
                camera->postSound(event);
        };
        if (id == ObjectId::Backpack && !profiles().CollectedObject(ObjectId::Backpack)) {
            setActive(Player->PBackPack.BackackGO, true);
            Player->postSound("play_sx_int_item_backpack_pickup");
        }
        if (id == ObjectId::Flashlight) {
            if (Player->PFlashLight)
                setActive(Player->PFlashLight->FLightGO, true);
            Player->postSound("play_vx_nilo_wild_confused");
        }
        if (isBetween(id, ObjectId::LightDisc1, ObjectId::LightDisc3))
            Player->postSound("play_vx_nilo_wild_confused");
        // Every object, so that the backpack's first one is heard twice.
        Player->postSound("play_sx_int_item_backpack_pickup");
        if (isPainting(id))
            Player->postSound("play_sx_int_item_painting_pickup");
        if (isTotem(id))
            onCamera("play_mx_forest_sti_idol_collect");
        if (isOrbHalf(id))
            onCamera("play_mx_universal_sti_moonorb_piece_collect");
        if (id == ObjectId::Crank)
            onCamera("play_mx_universal_sti_tension_nontonal_a");
        if (id == ObjectId::Sword)
            onCamera("play_mx_subterrain_sti_lightsword_collect");
        pickable.FinishPickableEvent();
        pickable.object().destroy();
        objectInfoDisplay(pickable);
    }
    // Cleared even when no object was held, so a late call cannot leave CanPickup set.
    objectToPickup = nullptr;
    Player->PStates.CanPickup = false;
}

// Shows the message for a picked object, if it wants one and the viewer exists. A page opens as
// page content with its own paper sound and returns early; other objects show a 3D model with
// title and text. The caller must have checked Player, which is used here without a test.
void Tarsel_PlayerActions::objectInfoDisplay(Tarsel_PickableObject& pickable)
{
    const auto& viewer = IGUI::Tarsel_Message::Instance;
    if (!pickable.ShowPickupMessage || !viewer)
        return;
    const ObjectId id = pickable.Id;
    const auto& camera = Player->PComponents.Camera;
    if (pickable.Type == Tarsel_PickableObject::ObjectType::PageFile) {
        viewer->ShowPageContent(std::to_string(pickable.PageId), pickable.Texture, std::nullopt, std::nullopt);
        Player->postSound("play_sx_int_item_paper_pickup");
        return;
    }
    const auto& view = IGUI::Tarsel_UI3DItem::Instance;
    if (pickable.UI3dPrefab && view) {
        const System::Tarsel_Text entry = objectName(id);
        // The half that completes the set is presented as the whole orb, though the text below is
        // still the entry of the half just picked.
        if (isOrbHalf(id) && profiles().HasAllOrbParts()) {
            view->RenderCompletedOrb();
            viewer->ShowMessage(
                objectName(ObjectId::CompletedOrb).Text, entry.Text, nullptr, true, ObjectId::CompletedOrb);
            Player->postSound("play_sx_item_moonorb_assemble");
        } else {
            view->RenderCollectedObject(pickable.UI3dPrefab, !isPainting(id));
            viewer->ShowMessage(entry.Title, entry.Text, nullptr, true, id);
        }
    }
    if (!camera)
        return;
    // Paintings have already had their own sound in FinishPickingItem().
    if (!isPainting(id))
        camera->postSound("play_sx_int_item_generic_pickup");
    if (id == ObjectId::OldGodsAmulet || isTotem(id) || id == ObjectId::SwanHeart || id == ObjectId::Sword)
        camera->postSound("play_sx_ui_important_item_pickup");
}

// Gives an object that was not picked up from the world. It is collected first, so the player has
// it even if the 3D view or the message viewer is missing. ReceiveRewardNoRender() does the same
// without showing anything.
void Tarsel_PlayerActions::ReceiveReward(engine::Ref<engine::Template> model, ObjectId id)
{
    profiles().CollectObject(id, 1);
    if (const auto& view = IGUI::Tarsel_UI3DItem::Instance)
        view->RenderCollectedObject(model, true);
    if (const auto& viewer = IGUI::Tarsel_Message::Instance) {
        const System::Tarsel_Text entry = objectName(id);
        viewer->ShowMessage(entry.Title, entry.Text, nullptr, true, id);
    }
}

// Has three outcomes. A key lock whose key the player owns opens the inventory and leaves the door
// shut. Any other lock plays the failed attempt and holds the body still for a moment. An unlocked
// door plays the opening animation and switches the game to the Action state.
void Tarsel_PlayerActions::OpenDoor()
{
    if (!Player || !doorToOpen)
        return;
    PlayerStates& states = Player->PStates;
    Interaction::Tarsel_Door& door = *doorToOpen;
    if (!states.CanOpenDoor || states.IsOpeningDoor || !door.CanOpenDoor())
        return;
    const auto& animator = Player->PComponents.Animator;
    if (door.IsLocked()) {
        if (door.LockedBy == Interaction::Tarsel_Door::LockMode::Key && door.CheckIfHasTheKey()) {
            // Withdrawn so that another press does not open the inventory again for the same door.
            states.CanOpenDoor = false;
            if (const auto& inventory = IGUI::Tarsel_Inventory::Instance)
                inventory->ShowInventory();
            return;
        }
        states.IsInteracting = true;
        if (animator) {
            animator->setInt("ActionId", TryLockedDoor);
            animator->setTrigger("Action");
        }
        if (const auto& body = Player->PComponents.RigidBody) {
            // The velocity goes to zero before the body turns kinematic, so no leftover motion
            // carries the player on. ReleaseBodyDoor() undoes the kinematic state after 0.2 s.
            body->setVelocity({});
            body->setKinematic(true);
        }
        callLater("ReleaseBodyDoor", ReleaseDoorBody);
        return;
    }
    if (animator) {
        animator->setInt("ActionId", OpenTheDoor);
        animator->setTrigger("Action");
    }
    setGameState(GameState::Action);
}

// Runs from a timer, so Player and its body are checked again. The name is also the string given
// to callLater() in OpenDoor().
void Tarsel_PlayerActions::ReleaseBodyDoor()
{
    if (Player && Player->PComponents.RigidBody)
        Player->PComponents.RigidBody->setKinematic(false);
}

void Tarsel_PlayerActions::ShowObjectInformation()
{
    if (objInformation)
        objInformation->ShowInformation();
}

void Tarsel_PlayerActions::StartPuzzle()
{
    if (puzzleObj)
        puzzleObj->StartPuzzle();
}

// Refused while a prompt or message is up, since the prompt takes the Interact key as a yes and
// the same press should not start the painting again. IsShowing() stays true until the prompt has
// faded out, which covers that time as well.
void Tarsel_PlayerActions::InteractToWallPainting()
{
    const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance;
    const auto& viewer = IGUI::Tarsel_Message::Instance;
    if (wallPaintInteraction && !(prompt && prompt->IsShowing()) && !(viewer && viewer->IsVisible))
        wallPaintInteraction->WhatToDo();
}

void Tarsel_PlayerActions::PutPaintingOnTheWall(const std::string& id)
{
    if (wallPaintInteraction)
        wallPaintInteraction->PutPainting(id);
}

void Tarsel_PlayerActions::ReceiveRewardNoRender(ObjectId id)
{
    profiles().CollectObject(id, 1);
}

// The flashlight goes off before the animation starts, and its flag is cleared even when there is
// no flashlight object. FinishUnlockGlyph() later fires the Finish trigger.
void Tarsel_PlayerActions::UnlockGlyph()
{
    if (!Player || !glyphToUnlock)
        return;
    Player->PStates.IsUsingFlashLight = false;
    if (Player->PFlashLight)
        Player->PFlashLight->TurnOffFlashlight();
    setGameState(GameState::Action);
    if (const auto& animator = Player->PComponents.Animator) {
        animator->setInt("ActionId", TakeGlyph);
        animator->setTrigger("Action");
    }
}

void Tarsel_PlayerActions::FinishUnlockGlyph()
{
    if (Player && Player->PComponents.Animator)
        Player->PComponents.Animator->setTrigger("Finish");
}

// The reaction comes 1 s after the scream. Anything may happen in that second, so
// screamReactAnimation() checks the player when it runs, not here.
void Tarsel_PlayerActions::TB_ScreamReact()
{
    callLater("screamReactAnimation", ScreamDelay);
}

void Tarsel_PlayerActions::screamReactAnimation()
{
    // A scream that comes when the player is already dead would stand him up again.
    if (!Player || Player->PStates.IsDead)
        return;
    if (const auto& input = Player->PComponents.PInput)
        input->VibrateForSeconds(1, 1, 0.3f);
    if (const auto& camera = Player->PComponents.Camera)
        camera->ShakeCamera(2, 1.8f);
    setGameState(GameState::Action);
    if (const auto& animator = Player->PComponents.Animator) {
        animator->setInt("ActionId", ScreamReaction);
        animator->setTrigger("Action");
    }
}

}
