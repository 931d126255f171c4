#include "player/actions/player_actions.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "engine/animation/animator.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "player/input/player_input.hpp"

namespace Tarsel::Player {
namespace {

enum ActionIds { GlyphWheel = 4, ScreamReaction = 10 };
constexpr float ScreamDelay = 1; ///< seconds
constexpr int SlotsForAchievement = 5; ///< more than these earn it

}

void Tarsel_PlayerActions::describe(engine::Type<Tarsel_PlayerActions>& type)
{
    type.readable("CanInteract", &Tarsel_PlayerActions::CanInteract);
    type.readable("HasFullHealth", &Tarsel_PlayerActions::HasFullHealth);
    type.method("Heal", &Tarsel_PlayerActions::Heal);
    type.method("AddNewHealthSlot", &Tarsel_PlayerActions::AddNewHealthSlot);
    type.method("ShowSelectionGlyph", &Tarsel_PlayerActions::ShowSelectionGlyph);
    type.method("HideSelectionGlyph", &Tarsel_PlayerActions::HideSelectionGlyph);
    type.method("FinishUnlockGlyph", &Tarsel_PlayerActions::FinishUnlockGlyph);
    type.method("TB_ScreamReact", &Tarsel_PlayerActions::TB_ScreamReact);
    type.method("screamReactAnimation", &Tarsel_PlayerActions::screamReactAnimation);
}

void Tarsel_PlayerActions::onFirstFrame()
{
    Player = Tarsel_PlayerControl::Instance;
}

bool Tarsel_PlayerActions::CanInteract() const
{
    if (!Player || !Player->CanControl())
        return false;
    const PlayerStates& states = Player->PStates;
    return !states.IsDead && !states.IsPushing && !states.IsRecivingDamage && !states.IsOpeningDoor
        && !states.IsPickingObject && !states.IsInteracting && !states.IsSelectingGlyph;
}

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
    if (Player)
        Player->PStates.IsHealing = false;
}

bool Tarsel_PlayerActions::HasFullHealth() const
{
    const System::Tarsel_Profile* profile = liveProfile();
    return !profile || profile->CurrentHealth == profile->HealthSlots * Tarsel_PlayerDamage::slotHp;
}

void Tarsel_PlayerActions::AddNewHealthSlot()
{
    System::Tarsel_Profile* profile = liveProfile();
    if (!profile || !profiles().HasAllOrbParts())
        return;
    for (const ObjectId half : {ObjectId::OrbHalf1, ObjectId::OrbHalf2, ObjectId::OrbHalf3})
        profiles().UseObject(half);
    profile->HealthSlots += 1;
    start(healing(profile->HealthSlots * Tarsel_PlayerDamage::slotHp));
    if (profile->HealthSlots > SlotsForAchievement && System::Tarsel_Achievements::Instance)
        System::Tarsel_Achievements::Instance->UnlockAchievement(System::Tarsel_Achievements::Achievement::ORB_SHARDS);
}

void Tarsel_PlayerActions::SetPickableObject(engine::Ref<Interaction::Tarsel_PickableObject> obj)
{
    if (!Player || Player->PStates.IsPickingObject)
        return;
    if (!obj)
        Player->PStates.CanPickup = false;
    objectToPickup = std::move(obj);
}

void Tarsel_PlayerActions::ShowSelectionGlyph()
{
    if (!Player)
        return;
    const auto& animator = Player->PComponents.Animator;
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
    Player->PStates.IsSelectingGlyph = false;
    if (const auto& animator = Player->PComponents.Animator)
        animator->setTrigger("Finish");
    if (const auto& amulet = Player->PAmulet) {
        amulet->ActivateVFX(false);
        amulet->ActivateAmulet(false, true);
    }
}

void Tarsel_PlayerActions::FinishUnlockGlyph()
{
    if (Player && Player->PComponents.Animator)
        Player->PComponents.Animator->setTrigger("Finish");
}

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
