#pragma once

#include "engine/content/type.hpp"

namespace Tarsel::Player {

/// The player's shared flags. Anyone reads and writes them at any time; nothing is told of a change. The order of
/// the fields is that of the record.
struct PlayerStates {
    bool CanRun = true;
    bool CanJog = true;
    bool CanPickup = false;
    bool CanOpenDoor = false;
    bool CanOpenDrawer = false;
    bool CanUnlockGlyph = false;
    bool CanStartPuzzle = false;
    bool CanShowObjInfo = false;
    bool CanInteractWithCharger = false;
    bool CanIntercatWithPaintWall = false;
    bool WasMoving = false;
    bool IsMoving = false;
    bool IsChangingPosition = false;
    bool IsDying = false;
    bool IsDead = false;
    bool IsRunningButton = false;
    bool IsGrounded = false;
    bool IsPushing = false;
    bool IsHealing = false;
    bool IsUsingFlashLight = false;
    bool IsUsingFlashLightZoom = false;
    bool IsUsingAmulet = false;
    bool IsInStairs = false;
    bool IsPickingFlashLight = false;
    bool IsSubtractingHealth = false;
    bool IsRecivingDamage = false;
    bool IsPickingObject = false;
    bool IsOpeningDoor = false;
    bool IsInteracting = false;
    bool IsRepositioning = false;
    bool IsSelectingGlyph = false;
    bool IsChangingGlyph = false;
    bool IsSymbolBurnning = false;
    bool IsShakingFlashlight = false;
    bool IsSitted = false;
    bool ForceSpeedUp = false;
    bool ForceUsingFlashlight = false; ///< a standing request to have the flashlight out
    bool ForceUsingZoom = false; ///< a zoom button held
    bool ForceUsingAmulet = false; ///< amulet mode switched on
    bool CanGetUp = false;
    bool IsInsideDreamCatcher = false;
    bool IsInsideGlyphAura = false;
    bool IsAmuletCharging = false;
    bool IsInsidePuddleArea = false;
    bool IsInsideGrassArea = false;
    bool CHE_MaximumLife = false;
    bool CHE_MaximumFlashlight = false;
    bool CHE_NoAmuletDelay = false;
    bool CHE_InvisibleToEnemy = false;
    bool CHE_OneHitKill = false;

    /// Since nothing clears CanJog, running follows the stick alone, and the amulet stops it.
    bool IsPlayerRunning() const { return (CanRun || CanJog) && IsRunningButton && !IsUsingAmulet; }

    static void describe(engine::Type<PlayerStates>& type);
};

}
