/*
 * Runs the player's hub: it gathers the sibling components on the first frame, sets up what
 * depends on the profile 0.2 s later, and from then on drives the player by the current game
 * state. Each frame goes from input through the IK wishes and the animator to the layer weights,
 * in that order, since later steps read flags that earlier ones set. The late frame then turns the
 * body and moves the eyes. Timers count idling, running and time off the ground, and lead to
 * sounds or to death.
 */
#include "player/control/player_control.hpp"

#include "core/common.hpp"
#include "core/system/system_states.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/input/player_input.hpp"
#include "player/movement/player_physics.hpp"

namespace Tarsel::Player {
namespace {

constexpr float FacingLimit = 95; ///< degrees, not 90
constexpr float DelayedStart = 0.2f; ///< seconds after the first frame
constexpr float IdleCue = 60; ///< seconds without input
constexpr float BreathAfter = 8; ///< seconds of running
// Must not be below BreathAfter, or the timer would stop growing before the breathing sound is
// due.
constexpr float BreathTimerCap = 9;
constexpr float StuckTask = 6; ///< seconds

}

// The method names are what string calls refer to, so "delayedStart" here must match the text
// given to callLater.
void Tarsel_PlayerControl::describe(engine::Type<Tarsel_PlayerControl>& type)
{
    type.base<Tarsel_Player>();
    type.field("RightHand", &Tarsel_PlayerControl::RightHand);
    type.readable("CanControl", &Tarsel_PlayerControl::CanControl);
    type.readable("LookY", &Tarsel_PlayerControl::aimLookY);
    type.readable("IdleTime", &Tarsel_PlayerControl::lastTimePlayerAnyInput);
    type.method("delayedStart", &Tarsel_PlayerControl::delayedStart);
    type.method("RenderPlayerOnOff", &Tarsel_PlayerControl::RenderPlayerOnOff);
    type.method("Die", &Tarsel_PlayerControl::Die);
    type.method("StartSitted", &Tarsel_PlayerControl::StartSitted);
    type.method("WaitInputToGetUp", &Tarsel_PlayerControl::WaitInputToGetUp);
    type.method("GetUpFromBed", &Tarsel_PlayerControl::GetUpFromBed);
    type.method("checkIfTakingTooLong", &Tarsel_PlayerControl::checkIfTakingTooLong);
    type.method("lateCharSpineRotationAdjustment", &Tarsel_PlayerControl::lateCharSpineRotationAdjustment);
    type.method("StopGlyphSelection", &Tarsel_PlayerControl::StopGlyphSelection);
    type.method("_eventGlyphSelection", &Tarsel_PlayerControl::_eventGlyphSelection);
    type.method("_eventUnlockGlyph", &Tarsel_PlayerControl::_eventUnlockGlyph);
    type.method("_eventPickItem", &Tarsel_PlayerControl::_eventPickItem);
    type.method("_eventOpenDoor", &Tarsel_PlayerControl::_eventOpenDoor);
    type.method("_eventLockedDoor", &Tarsel_PlayerControl::_eventLockedDoor);
    type.method("_eventCutSceneGetAmulet", &Tarsel_PlayerControl::_eventCutSceneGetAmulet);
    type.method("_eventGetUpFromBed", &Tarsel_PlayerControl::_eventGetUpFromBed);
    type.method("_eventBedWaitInput", &Tarsel_PlayerControl::_eventBedWaitInput);
    type.method("_eventGetFlashLight", &Tarsel_PlayerControl::_eventGetFlashLight);
    type.method("_eventStoreFlashLight", &Tarsel_PlayerControl::_eventStoreFlashLight);
    type.method("_eventShakeFlashlight", &Tarsel_PlayerControl::_eventShakeFlashlight);
}

void Tarsel_PlayerControl::onCreate()
{
    // The newest hub wins: an older one loses its whole object, and Instance is set afterwards so
    // that it ends up pointing here.
    if (Instance && Instance.get() != this)
        Instance->object().destroy();
    Instance = *this;
    // Taken once, inactive parts included, so RenderPlayerOnOff also reaches parts that are hidden
    // now but not renderers added later.
    PlayerMeshRenderer = object().getAllInChildren<engine::Renderer>(engine::Inactive::Include);
}

void Tarsel_PlayerControl::onDestroy()
{
    // A replaced hub may be destroyed after the new one has registered; without this test it would
    // clear the new one's Instance.
    if (Instance.get() == this)
        Instance = nullptr;
}

void Tarsel_PlayerControl::onFirstFrame()
{
    PlayerComponents& parts = PComponents;
    parts.PlayerGO = object();
    parts.PTransform = object();
    parts.Animator = get<engine::Animator>();
    parts.Collider = get<engine::CapsuleCollider>();
    parts.RigidBody = get<engine::RigidBody>();
    parts.LookAt = get<engine::LookAtIk>();
    parts.FBBIK = get<engine::BodyIk>();
    parts.Grounder = get<engine::GroundAligner>();
    parts.PInput = get<Tarsel_PlayerInput>();
    // The bones come from the animator; without one, Head, Spine and Pelvis stay empty and the
    // chest adjustment does nothing.
    if (parts.Animator) {
        parts.Head = parts.Animator->bone(engine::Bone::Head);
        parts.Spine = parts.Animator->bone(engine::Bone::Chest);
        parts.Pelvis = parts.Animator->bone(engine::Bone::Hips);
    }
    // May still be empty at this point, which is why delayedStart asks again.
    parts.Camera = Tarsel_PlayerCamera::Instance;
    PActions = get<Tarsel_PlayerActions>();
    PPhysics = get<Tarsel_PlayerPhysics>();
    PAmulet = get<Tarsel_PlayerAmulet>();
    PFlashLight = get<Tarsel_PlayerFlashlight>();
    PDamage = get<Tarsel_PlayerDamage>();
    if (PEyes.Enabled)
        setUpEyes();
    callLater("delayedStart", DelayedStart);
}

void Tarsel_PlayerControl::delayedStart()
{
    if (!SStates)
        SStates = System::Tarsel_SystemStates::Instance;
    if (!PComponents.Camera)
        PComponents.Camera = Tarsel_PlayerCamera::Instance;
    Profile = System::Tarsel_ProfileManager::Instance;

    PBackPack.EnableBackPack(true);
    if (PAmulet)
        setActive(PAmulet->AmuletGO, false);

    if (PFlashLight) {
        const bool owned = profiles().CollectedObject(ObjectId::Flashlight);
        setActive(PFlashLight->FLightGO, owned);
        const System::Tarsel_Profile* profile = liveProfile();
        // The saved energy counts only for an owned flashlight with a live profile; in other cases
        // it starts at 0.25.
        PFlashLight->CurrentEnergy = owned && profile ? profile->FlahsLightCurrentEnergy : 0.25f;
    }

    // A new game in the house starts in bed; coming back from the backyard or up from the temple is no new game.
    const System::Tarsel_Profile* profile = liveProfile();
    const bool cameBack = lastScene() == Scenes::E_Backyard || lastScene() == Scenes::G_Subterrain;
    if (currentScene() == Scenes::D_House && !cameBack && profile && profile->TotalSaves == 0
        && !profiles().CollectedObject(ObjectId::OldGodsAmulet))
        PStates.IsSitted = true;

    // Keeps physics contacts from tipping the body over; its turns are set from code, as in
    // turnBodyToCamera.
    if (PComponents.RigidBody)
        PComponents.RigidBody->freezeRotation(engine::Frozen::all());
    PStates.CanRun = false;
    PStates.CanJog = true;
    PStates.IsDead = false;
    PStates.IsDying = false;
    // Comes last, so that sitting down starts from the flags just reset.
    if (PStates.IsSitted)
        StartSitted();
}

void Tarsel_PlayerControl::onFrame()
{
    if (!SStates)
        SStates = System::Tarsel_SystemStates::Instance;
    // Nothing below may run without the game states, since updateIkState and both counters use
    // SStates without a test.
    if (!SStates)
        return;
    const GameState state = SStates->CurrentState;
    _canControl = state == GameState::Playing;

    // The pause menu freezes the clips. Afterwards any speed below 1 goes back to 1, while a
    // faster one is left alone.
    if (const auto& animator = PComponents.Animator) {
        if (state == GameState::PauseMenu)
            animator->Speed = 0;
        else if (animator->Speed < 1)
            animator->Speed = 1;
    }

    if (PComponents.PInput && !PStates.IsDead)
        PComponents.PInput->HandleInput();
    // Must come before updateAnimationState, which may turn _doHandLookIk back on, and
    // updateLayerWeights, which fades the layers by the result.
    updateIkState();
    checkFlashlightShake();
    updateAnimationState();
    updateLayerWeights();
    countIdleTime();
    countBreathing();
}

void Tarsel_PlayerControl::onLateFrame()
{
    if (PStates.IsDead || PStates.IsDying)
        return;
    const auto& camera = PComponents.Camera;
    if (PComponents.AmuletDirection && camera && camera->AimTarget)
        PComponents.AmuletDirection->lookAt(camera->AimTarget->position());
    // _canControl was set in this frame's onFrame, so the body stops following the camera as soon
    // as play is interrupted.
    if (PStates.IsUsingFlashLight && !PStates.IsRecivingDamage && _canControl)
        turnBodyToCamera();
    moveEyes();
}

void Tarsel_PlayerControl::updateIkState()
{
    switch (SStates->CurrentState) {
    case GameState::Playing:
        _doBodyIk = _doHeadLookIk = !_forceBodyHeadIkOff;
        _doHandLookIk = !_forceRightHandIkOff;
        break;
    case GameState::Cutscene:
    case GameState::Puzzle:
    case GameState::ShowItem:
    case GameState::Dying:
    case GameState::Action:
    case GameState::Glyphs:
        _doBodyIk = _doHeadLookIk = _doHandLookIk = false;
        break;
    // Other states, the pause menu among them, keep the wishes they found, so pausing during play
    // does not start to fade the layers.
    default:
        break;
    }
}

void Tarsel_PlayerControl::countIdleTime()
{
    const bool playing = SStates->CurrentState == GameState::Playing;
    // The count stops once the cue has played. Nothing here lowers it, so the music stops only
    // after lastTimePlayerAnyInput has been set back below 60 elsewhere.
    if (playing && !playedAFKMusic)
        lastTimePlayerAnyInput += engine::deltaTime();
    const auto& camera = PComponents.Camera;
    if (lastTimePlayerAnyInput >= IdleCue && !playedAFKMusic) {
        playedAFKMusic = true;
        if (camera)
            camera->postSound("play_mx_universal_sti_player_afk_a");
        postSound("play_vx_nilo_wild_sigh");
    } else if (lastTimePlayerAnyInput < IdleCue && playedAFKMusic) {
        playedAFKMusic = false;
        if (camera)
            camera->postSound("stop_mx_universal_sti_player_afk_a");
    }
}

void Tarsel_PlayerControl::countBreathing()
{
    const bool playing = SStates->CurrentState == GameState::Playing;
    // Running during play builds up the timer and 8 s start the sound. Leaving play stops the
    // sound but keeps the timer: 5 s of running, a pause and 3 s more are enough, and a runner
    // already past 8 s is heard again at once. Only play without running resets it.
    if (playing && PStates.IsPlayerRunning()) {
        if (!playedBreathing && breathingTimer >= BreathAfter) {
            playedBreathing = true;
            postSound("play_vx_nilo_wild_medium_breathing");
        }
        if (breathingTimer < BreathTimerCap)
            breathingTimer += engine::deltaTime();
        return;
    }
    if (playing)
        breathingTimer = 0;
    if (playedBreathing) {
        playedBreathing = false;
        postSound("stop_vx_nilo_wild_medium_breathing");
    }
}

bool Tarsel_PlayerControl::IsPlayerFacingObject(const engine::Ref<engine::Object>& target) const
{
    return target && isFacing(object(), target->position(), FacingLimit);
}

float Tarsel_PlayerControl::DistanceFromPlayer(const engine::Ref<engine::Object>& target) const
{
    // A missing target gives 0, the same as standing on it, so callers that compare with a reach
    // need to test the target first.
    return target ? engine::distance(object().position(), target->position()) : 0.0f;
}

int Tarsel_PlayerControl::CurrentStateInfoTag(int layer) const
{
    const auto& animator = PComponents.Animator;
    // The tag is a NameId cast to int, so compare it with an id cast the same way; 0 means there
    // is no animator.
    return animator ? static_cast<int>(animator->currentState(layer).tag) : 0;
}

int Tarsel_PlayerControl::CurrentStateInfoName(int layer) const
{
    const auto& animator = PComponents.Animator;
    return animator ? static_cast<int>(animator->currentState(layer).path) : 0;
}

float Tarsel_PlayerControl::CurrentAnimationTime(int layer) const
{
    const auto& animator = PComponents.Animator;
    return animator ? animator->currentState(layer).normalizedTime : 0.0f;
}

void Tarsel_PlayerControl::RenderPlayerOnOff(bool show)
{
    for (const engine::Ref<engine::Renderer>& renderer : PlayerMeshRenderer) {
        // A renderer may have been destroyed since onCreate collected it.
        if (renderer)
            renderer->setEnabled(show);
    }
}

void Tarsel_PlayerControl::Die()
{
    if (PDamage)
        PDamage->Die();
}

void Tarsel_PlayerControl::ReceiveDamage(Common::Tarsel_Damage damage)
{
    if (PDamage)
        PDamage->ReceiveDamage(std::move(damage));
}

void Tarsel_PlayerControl::StopGlyphSelection()
{
    if (PActions)
        PActions->HideSelectionGlyph();
}

// Each call adds one frame's time, so it is meant to be called once a frame. The count runs during
// play while a door is being opened or the player is off the ground. Past 6 s a player still in
// the air dies, which ends an endless fall; one on the ground only has the count restarted.
void Tarsel_PlayerControl::checkIfTakingTooLong()
{
    if (gameState() != GameState::Playing || PStates.IsDead || PStates.IsDying) {
        elapsedTimeForTask = 0;
        return;
    }
    if (!PStates.IsOpeningDoor && PStates.IsGrounded) {
        elapsedTimeForTask = 0;
        return;
    }
    elapsedTimeForTask += engine::deltaTime();
    if (elapsedTimeForTask > StuckTask) {
        if (!PStates.IsGrounded)
            Die();
        elapsedTimeForTask = 0;
    }
}

}
