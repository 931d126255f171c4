// The hub's scripted sequences on the player's animator, and the flashlight's gestures and their events.

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "interface/glyphs/symbols.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/input/player_input.hpp"

namespace Tarsel::Player {
namespace {

// Values of the animator's "CutsceneId"; 1 belongs to the amulet's pick-up clip, so a new clip
// needs another number.
enum Cutscenes { Bed = 0 };
// Values of "ActionUpperBodyId". They have to agree with the conditions in the animator.
enum UpperBodyActions { TakeOutFlashlight = 0, PutAwayFlashlight = 1, ShakeFlashlight = 2 };
// At weight 1 from the moment the flashlight is lit, back to 0 when it is turned off.
constexpr int FlashlightArmLayer = 3;
constexpr float InteractHintSeconds = 10;

}

// Takes physics and the look IK away from the body, so that neither disturbs the seated clip.
// _eventGetUpFromBed gives them back.
void Tarsel_PlayerControl::StartSitted()
{
    PStates.IsSitted = true;
    _forceBodyHeadIkOff = true;
    _doBodyIk = false;
    _doHeadLookIk = false;
    if (const auto& body = PComponents.RigidBody) {
        body->setKinematic(true);
        body->setUsesGravity(false);
    }
    if (const auto& animator = PComponents.Animator) {
        animator->setInt("CutsceneId", Bed);
        animator->setTrigger("Cutscene");
    }
    setGameState(GameState::Cutscene);
}

void Tarsel_PlayerControl::WaitInputToGetUp()
{
    // The waking shot also plays for a player who came in on his feet, as a developer's start in another scene does:
    // with no bed to get up from, Action would never end.
    if (!PStates.IsSitted)
        return setGameState(GameState::Playing);
    _forceBodyHeadIkOff = true;
    setGameState(GameState::Action);
    start(getUp());
}

engine::Routine Tarsel_PlayerControl::getUp()
{
    // CanGetUp stays false during this wait, so a move made in the first two seconds does not end
    // the clip; the hint and the permission then come together.
    co_await engine::seconds(twoSeconds);
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowMovement();
    PStates.CanGetUp = true;
    _forceBodyHeadIkOff = true;
}

void Tarsel_PlayerControl::GetUpFromBed()
{
    // Closes what getUp opened, so that a caller testing CanGetUp sets "Finish" once. Physics and
    // IK stay off until _eventGetUpFromBed.
    PStates.CanGetUp = false;
    if (PComponents.Animator)
        PComponents.Animator->setTrigger("Finish");
    postSound("play_sx_player_stand_up");
}

// Raised by the stand-up clip: it undoes what StartSitted switched, and enables the grounder and
// the collider as well.
void Tarsel_PlayerControl::_eventGetUpFromBed()
{
    _doBodyIk = true;
    _doHeadLookIk = true;
    _forceBodyHeadIkOff = false;
    PStates.IsSitted = false;
    Tarsel::setEnabled(engine::Ref<engine::Component>(PComponents.Grounder), true);
    if (const auto& body = PComponents.RigidBody) {
        body->setKinematic(false);
        body->setUsesGravity(true);
    }
    Tarsel::setEnabled(engine::Ref<engine::Component>(PComponents.Collider), true);
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance) {
        // Clears the movement hint of getUp before the next one is shown.
        hints->KillAllMessages();
        hints->ShowInteract(InteractHintSeconds);
    }
}

void Tarsel_PlayerControl::_eventGlyphSelection(int stage)
{
    if (stage == 0) {
        // A "Finish" still set from an earlier sequence would otherwise end the selection as soon
        // as it began.
        if (PComponents.Animator)
            PComponents.Animator->resetTrigger("Finish");
        if (PAmulet) {
            PAmulet->ActivateAmulet(true, false);
            PAmulet->ActivateVFX(true);
            if (PAmulet->AmuletGO)
                engine::audio().post("play_sx_ui_glyphwheel_open", PAmulet->AmuletGO);
        }
    } else if (stage == 1) {
        // The wheel waits for stage 1, when the amulet raised at stage 0 is already out.
        if (const auto& wheel = IGUI::Tarsel_Symbols::Instance)
            wheel->ShowSymbols();
    }
}

// Starts the gesture only. The flashlight itself changes in _eventGetFlashLight, at the moments
// the clip marks.
void Tarsel_PlayerControl::GetFlashLightAnimation()
{
    if (const auto& animator = PComponents.Animator) {
        animator->setInt("ActionUpperBodyId", TakeOutFlashlight);
        animator->setTrigger("ActionUpperBody");
    }
}

void Tarsel_PlayerControl::StoreFlashLightAnimation()
{
    if (const auto& animator = PComponents.Animator) {
        animator->setInt("ActionUpperBodyId", PutAwayFlashlight);
        animator->setTrigger("ActionUpperBody");
    }
}

void Tarsel_PlayerControl::ShakeHandWithFlashlight()
{
    // StartSitted clears _doBodyIk, so a seated player makes no shake.
    if (!_doBodyIk)
        return;
    PStates.IsShakingFlashlight = true;
    if (const auto& animator = PComponents.Animator) {
        animator->setInt("ActionUpperBodyId", ShakeFlashlight);
        animator->setTrigger("ActionUpperBody");
    }
    postSound("play_sx_int_flashlight_shake");
}

void Tarsel_PlayerControl::_eventGetFlashLight(int stage)
{
    if (!PFlashLight)
        return;
    if (stage == 1) {
        PFlashLight->GetFlashLight();
    } else if (stage == 2) {
        // Light and arm layer come on together, one stage after the flashlight was taken.
        PFlashLight->TurnOnFlashLight();
        if (PComponents.Animator)
            PComponents.Animator->setLayerWeight(FlashlightArmLayer, 1);
    }
}

void Tarsel_PlayerControl::_eventStoreFlashLight(int stage)
{
    if (!PFlashLight)
        return;
    if (stage == 1) {
        // The reverse of taking it out: the light goes off and the arm layer drops first, and the
        // flashlight is stored a stage later.
        PFlashLight->TurnOffFlashlight();
        if (PComponents.Animator)
            PComponents.Animator->setLayerWeight(FlashlightArmLayer, 0);
    } else if (stage == 2) {
        PFlashLight->StoreFlashLight();
    }
}

void Tarsel_PlayerControl::_eventShakeFlashlight(int stage)
{
    if (stage == 1) {
        PStates.IsShakingFlashlight = true;
        if (PComponents.PInput)
            PComponents.PInput->VibrateForSeconds(0.2f, 0.2f, 0.5f);
    } else if (stage == 2) {
        if (PFlashLight)
            PFlashLight->stopNoise();
        // Four seconds of flicker, counted down by checkFlashlightShake, must pass before the next
        // shake.
        shakeFlashlightTimer = 4;
        PStates.IsShakingFlashlight = false;
        // Gives back the right-hand IK that checkFlashlightShake took away for the gesture.
        _forceRightHandIkOff = false;
    }
}

void Tarsel_PlayerControl::checkFlashlightShake()
{
    if (!PStates.IsUsingFlashLight && !PStates.IsShakingFlashlight)
        return;
    if (!PFlashLight)
        return;
    const bool flickers = PFlashLight->IsNoiseActive();
    // A shake needs a flicker, more than 0.1 of energy, a run-out timer, no amulet in use and no
    // shake under way. The last test matters because the timer stays at zero or below until stage
    // 2 resets it.
    if (flickers && PFlashLight->CurrentEnergy > 0.1f && shakeFlashlightTimer <= 0 && !PStates.IsUsingAmulet
        && !PStates.IsShakingFlashlight) {
        ShakeHandWithFlashlight();
        _forceRightHandIkOff = true;
    }
    // Only flickering time counts: from 4, one second of flicker followed by a steady light leaves
    // 3 for the next flicker.
    if (shakeFlashlightTimer > 0 && flickers)
        shakeFlashlightTimer -= engine::deltaTime();
}

}
