/*
 * Describes the player's flags to the engine's type system, each stored flag under a name equal to
 * its member's. The calls follow the order in which the struct declares its fields, which is also
 * the order of the record, so a new flag goes in the same place in both. The running test comes
 * last and is readable only, since it is worked out from other flags and has no storage.
 */
#include "player/control/player_states.hpp"

namespace Tarsel::Player {

void PlayerStates::describe(engine::Type<PlayerStates>& type)
{
    type.field("CanRun", &PlayerStates::CanRun);
    type.field("CanJog", &PlayerStates::CanJog);
    type.field("CanPickup", &PlayerStates::CanPickup);
    type.field("CanOpenDoor", &PlayerStates::CanOpenDoor);
    type.field("CanOpenDrawer", &PlayerStates::CanOpenDrawer);
    type.field("CanUnlockGlyph", &PlayerStates::CanUnlockGlyph);
    type.field("CanStartPuzzle", &PlayerStates::CanStartPuzzle);
    type.field("CanShowObjInfo", &PlayerStates::CanShowObjInfo);
    type.field("CanInteractWithCharger", &PlayerStates::CanInteractWithCharger);
    type.field("CanIntercatWithPaintWall", &PlayerStates::CanIntercatWithPaintWall);
    type.field("WasMoving", &PlayerStates::WasMoving);
    type.field("IsMoving", &PlayerStates::IsMoving);
    type.field("IsChangingPosition", &PlayerStates::IsChangingPosition);
    // Tarsel_PlayerDamage::Die raises this flag and IsDead in one step; this one is what makes a
    // second call return at once.
    type.field("IsDying", &PlayerStates::IsDying);
    type.field("IsDead", &PlayerStates::IsDead);
    type.field("IsRunningButton", &PlayerStates::IsRunningButton);
    type.field("IsGrounded", &PlayerStates::IsGrounded);
    type.field("IsPushing", &PlayerStates::IsPushing);
    type.field("IsHealing", &PlayerStates::IsHealing);
    type.field("IsUsingFlashLight", &PlayerStates::IsUsingFlashLight);
    type.field("IsUsingFlashLightZoom", &PlayerStates::IsUsingFlashLightZoom);
    type.field("IsUsingAmulet", &PlayerStates::IsUsingAmulet);
    type.field("IsInStairs", &PlayerStates::IsInStairs);
    type.field("IsPickingFlashLight", &PlayerStates::IsPickingFlashLight);
    type.field("IsSubtractingHealth", &PlayerStates::IsSubtractingHealth);
    // Raised by the damage entries and lowered by Tarsel_PlayerDamage::onFrame. While it is up,
    // the creatures' own entries turn further hits away.
    type.field("IsRecivingDamage", &PlayerStates::IsRecivingDamage);
    type.field("IsPickingObject", &PlayerStates::IsPickingObject);
    type.field("IsOpeningDoor", &PlayerStates::IsOpeningDoor);
    type.field("IsInteracting", &PlayerStates::IsInteracting);
    type.field("IsRepositioning", &PlayerStates::IsRepositioning);
    type.field("IsSelectingGlyph", &PlayerStates::IsSelectingGlyph);
    type.field("IsChangingGlyph", &PlayerStates::IsChangingGlyph);
    type.field("IsSymbolBurnning", &PlayerStates::IsSymbolBurnning);
    type.field("IsShakingFlashlight", &PlayerStates::IsShakingFlashlight);
    type.field("IsSitted", &PlayerStates::IsSitted);
    type.field("ForceSpeedUp", &PlayerStates::ForceSpeedUp);
    type.field("ForceUsingFlashlight", &PlayerStates::ForceUsingFlashlight);
    type.field("ForceUsingZoom", &PlayerStates::ForceUsingZoom);
    type.field("ForceUsingAmulet", &PlayerStates::ForceUsingAmulet);
    // Opened by the hub's getUp after its wait and closed by GetUpFromBed.
    type.field("CanGetUp", &PlayerStates::CanGetUp);
    type.field("IsInsideDreamCatcher", &PlayerStates::IsInsideDreamCatcher);
    type.field("IsInsideGlyphAura", &PlayerStates::IsInsideGlyphAura);
    type.field("IsAmuletCharging", &PlayerStates::IsAmuletCharging);
    type.field("IsInsidePuddleArea", &PlayerStates::IsInsidePuddleArea);
    type.field("IsInsideGrassArea", &PlayerStates::IsInsideGrassArea);
    // With it set, decreaseHP starts no drain, so health does not fall through that path.
    type.field("CHE_MaximumLife", &PlayerStates::CHE_MaximumLife);
    type.field("CHE_MaximumFlashlight", &PlayerStates::CHE_MaximumFlashlight);
    type.field("CHE_NoAmuletDelay", &PlayerStates::CHE_NoAmuletDelay);
    type.field("CHE_InvisibleToEnemy", &PlayerStates::CHE_InvisibleToEnemy);
    type.field("CHE_OneHitKill", &PlayerStates::CHE_OneHitKill);
    // Worked out at each read. With CanRun false, CanJog true and the button held it gives true;
    // raising IsUsingAmulet turns the same case false.
    type.readable("IsPlayerRunning", &PlayerStates::IsPlayerRunning);
}

}
