/*
 * Makes a doll glow until the amulet unlocks it, then has it point and hands over to the puzzle.
 * Init gives the doll its own material, Loop pulses or holds the glow on it, and pointDirection
 * ends the glow's life and starts handOver. The live flag separates an unlock in play, with sounds
 * and closed portals, from a doll found unlocked at the start, which only takes its pose and tells
 * the puzzle.
 */
#include "world/mistic/story/doll.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "puzzles/external/pointing_doll.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "world/mistic/barriers/death_plant.hpp"
#include "world/mistic/story/blood.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float HandOverDelay = 1; ///< seconds from pointing to the puzzle
constexpr float RemovalDelay = 1; ///< seconds after the hand-over
constexpr float HeldGlowAt = 0.5f; ///< of the curve

constexpr std::array<std::string_view, 4> Stings{"play_mx_universal_mannequin_activate_01",
    "play_mx_universal_mannequin_activate_02", "play_mx_universal_mannequin_activate_03",
    "play_mx_universal_mannequin_activate_final_04"};

}

void Tarsel_MisticDoll::describe(engine::Type<Tarsel_MisticDoll>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("DollAnimator", &Tarsel_MisticDoll::DollAnimator);
    type.field("Direction", &Tarsel_MisticDoll::Direction);
    type.field("PuzzleObj", &Tarsel_MisticDoll::PuzzleObj);
    type.field("DollRenderer", &Tarsel_MisticDoll::DollRenderer);
    type.field("Duration", &Tarsel_MisticDoll::Duration);
    type.field("EmissionColor", &Tarsel_MisticDoll::EmissionColor);
    type.field("EmissionMaterial", &Tarsel_MisticDoll::EmissionMaterial);
    type.field("IntensityOvertime", &Tarsel_MisticDoll::IntensityOvertime);
    type.field("Portals", &Tarsel_MisticDoll::Portals);
    type.field("DeathPlant", &Tarsel_MisticDoll::DeathPlant);
    type.field("WellBlood", &Tarsel_MisticDoll::WellBlood);
}

void Tarsel_MisticDoll::Init()
{
    // The clone keeps this doll's glow apart from whatever else uses EmissionMaterial. When there
    // is no clone, Loop does nothing.
    _dollMaterial = engine::content().clone(EmissionMaterial);
    if (_dollMaterial)
        enableEmission(*_dollMaterial);
    if (DollRenderer && _dollMaterial)
        DollRenderer->setSharedMaterial(_dollMaterial);
    if (IsUnlocked)
        pointDirection(false);
    else
        postSound("play_sx_env_glyph_doll_aura");
}

void Tarsel_MisticDoll::Loop()
{
    if (!running || !doesPlayerLocationMatch() || !_dollMaterial)
        return;
    if (!IsReceivingPower)
        emissionPulse(*_dollMaterial, time, Duration, EmissionColor, IntensityOvertime, startInt);
    else if (EmissionMaterial && EmissionMaterial->hasProperty("_EmissionColor"))
        holdGlow();
}

void Tarsel_MisticDoll::holdGlow()
{
    if (_dollMaterial)
        setEmissionColor(*_dollMaterial, EmissionColor, IntensityOvertime.evaluate(HeldGlowAt));
}

void Tarsel_MisticDoll::UnlockElement()
{
    Tarsel_MisticObject::UnlockElement();
    pointDirection(true);
    // Direction counts from 1 and the array from 0: Direction 3 takes index 2, the sting ending in
    // 03. A null entry posts nothing.
    if (const auto* sting = entryAt(Stings, Direction - 1))
        postSound(*sting);
}

void Tarsel_MisticDoll::pointDirection(bool live)
{
    // Stops the pulse first and then sets the held glow, so the doll stays evenly lit instead of
    // at a chance point of the curve.
    running = false;
    holdGlow();
    if (DollAnimator) {
        // The direction is set before the trigger, so the animator already has it when the
        // pointing begins.
        DollAnimator->setInt("PointDirection", Direction);
        DollAnimator->setTrigger("Point");
    }
    start(handOver(live));
    if (!live)
        return;
    postSound("play_sx_int_glyph_doll_points");
    const System::Tarsel_Profile* profile = liveProfile();
    // With Thebes beaten, or no portals listed, the plant and the well are left alone too. Without
    // a live profile he counts as not beaten.
    if ((profile && profile->ThebesDefeated) || Portals.empty())
        return;
    for (const auto& portal : Portals) {
        if (portal)
            portal->CanLoadScene = false;
    }
    if (DeathPlant && !DeathPlant->IsUnlocked)
        DeathPlant->object().setActive(false);
    // Only the collider of the well's blood goes off, so the blood itself stays in view, while the
    // plant above is hidden whole.
    if (WellBlood && !WellBlood->IsUnlocked) {
        if (const auto collider = WellBlood->get<engine::Collider>())
            collider->setEnabled(false);
    }
}

// The puzzle hears of the doll 1 s after the pointing starts, and remove is due 1 s after that, 2
// s in all. live is passed on so that the puzzle can tell a new unlock from a restored one.
engine::Routine Tarsel_MisticDoll::handOver(bool live)
{
    co_await engine::seconds(HandOverDelay);
    if (PuzzleObj)
        PuzzleObj->ShowNextDoll(live);
    postSound("stop_sx_env_glyph_doll_aura");
    remove(RemovalDelay);
}

}
