/*
 * Turns the moving axes into forward and turn amounts, feeds them to the animator and keeps the
 * body on the ground. SetInput() stores the axes and Do() then works out the amounts, either
 * directly while the flashlight is out or relative to the camera through groundMove(). The turn
 * itself is applied in the late frame, while gravity and drag follow on the physics step from the
 * latest ground check. The stair detectors at the end only set the flag that slows the player on
 * stairs.
 */
#include "player/movement/player_physics.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/physics.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Player {
namespace {

constexpr float WalkingPace = 0.5f; ///< of the forward amount
constexpr float RunningForward = 0.1f; ///< beyond which a run may reach full pace
constexpr float GroundRayRise = 0.06f; ///< the ground ray starts this far above the feet
constexpr float Gravity = 45; ///< every gravity step uses this, whatever GravityForce held
constexpr float BrakingDrag = 80; ///< stops a body that is let go at once

bool isHouse(Scenes scene)
{
    return scene == Scenes::D_House || scene == Scenes::D_House_Xmas;
}

}

void Tarsel_PlayerPhysics::describe(engine::Type<Tarsel_PlayerPhysics>& type)
{
    type.field("SpeedSmoothing", &Tarsel_PlayerPhysics::SpeedSmoothing);
    type.field("GravityForce", &Tarsel_PlayerPhysics::GravityForce);
    type.field("StepHeight", &Tarsel_PlayerPhysics::StepHeight);
    type.field("m_MovingTurnSpeed", &Tarsel_PlayerPhysics::m_MovingTurnSpeed);
    type.field("m_StationaryTurnSpeed", &Tarsel_PlayerPhysics::m_StationaryTurnSpeed);
    type.field("m_GravityMultiplier", &Tarsel_PlayerPhysics::m_GravityMultiplier);
    type.field("m_MoveSpeedMultiplier", &Tarsel_PlayerPhysics::m_MoveSpeedMultiplier);
    type.field("m_AnimSpeedMultiplier", &Tarsel_PlayerPhysics::m_AnimSpeedMultiplier);
    type.field("m_GroundCheckDistance", &Tarsel_PlayerPhysics::m_GroundCheckDistance);
    type.field("WalkableLayer", &Tarsel_PlayerPhysics::WalkableLayer);
    type.readable("ForwardAmount", &Tarsel_PlayerPhysics::m_ForwardAmount);
    type.readable("TurnAmount", &Tarsel_PlayerPhysics::m_TurnAmount);
    type.readable("VerticalInput", &Tarsel_PlayerPhysics::currentVerticalInput);
    type.readable("IsGrounded", &Tarsel_PlayerPhysics::m_IsGrounded);
}

void Tarsel_PlayerPhysics::onFirstFrame()
{
    Player = Tarsel_PlayerControl::Instance;
    // Gives onFrame() a real pose to compare with, so the first frame does not count as a change
    // of position.
    lastPos = object().position();
    lastRot = object().rotation();
}

void Tarsel_PlayerPhysics::SetInput(float vertical, float horizontal)
{
    // Stairs halve both axes: a fully pushed stick of 1 arrives as 0.5.
    const float share = Player && Player->PStates.IsInStairs ? 0.5f : 1.0f;
    currentVerticalInput = vertical * share;
    currentHorizontalInput = horizontal * share;
}

void Tarsel_PlayerPhysics::Do()
{
    if (!Player || !Player->PComponents.Camera || !enabled())
        return;
    PlayerStates& states = Player->PStates;
    if (!Player->CanControl()) {
        states.IsMoving = false;
        return;
    }
    states.IsMoving = currentVerticalInput != 0 || currentHorizontalInput != 0;
    if (states.IsUsingFlashLight) {
        // Walking backwards and sideways, still facing where the light points.
        m_ForwardAmount = currentVerticalInput;
        // Here the amount is a sidestep, not an angle, so the late turn is switched off below.
        m_TurnAmount = currentHorizontalInput;
        m_turnLate = false;
        updateAnimator();
        return;
    }
    const engine::Object& view = Player->PComponents.Camera->object();
    // Flattened and brought back to length 1, so that looking up or down does not slow the walk.
    m_CamForward = engine::normalized(engine::flattened(view.forward()));
    m_Move = currentVerticalInput * m_CamForward + currentHorizontalInput * view.right();
    groundMove(m_Move);
}

void Tarsel_PlayerPhysics::groundMove(engine::Vec3 move)
{
    // Pushing both axes fully gives a length of about 1.41, which is cut to 1; shorter moves keep
    // their strength.
    if (engine::length(move) > 1)
        move = engine::normalized(move);
    // In the body's own frame z is ahead and x is to the side, which gives the forward amount and
    // the turn angle.
    const engine::Vec3 local = engine::projectOnPlane(object().toLocalDirection(move), m_GroundNormal);
    // atan2 of a negative zero would turn half round for no move at all.
    m_TurnAmount = local.x == 0 && local.z == 0 ? 0.0f : std::atan2(local.x, local.z);
    m_turnLate = true;
    m_ForwardAmount = local.z;
    const PlayerStates& states = Player->PStates;
    // Backward amounts are negative and pass untouched.
    if ((!states.IsPlayerRunning() || states.IsInStairs) && m_ForwardAmount > WalkingPace)
        m_ForwardAmount = WalkingPace;
    updateAnimator();
    // The multiplier applies only to a grounded body that is asked to move; otherwise the
    // animation returns to normal speed.
    if (const auto& animator = Player->PComponents.Animator)
        animator->Speed = m_IsGrounded && move != engine::Vec3() ? m_AnimSpeedMultiplier : 1.0f;
}

void Tarsel_PlayerPhysics::updateAnimator()
{
    PlayerStates& states = Player->PStates;
    if (isHouse(currentScene())) {
        states.CanRun = false;
        states.CanJog = true;
    } else {
        states.CanRun = true;
    }
    if (states.IsMoving) {
        const bool fullPace = states.IsPlayerRunning() && m_ForwardAmount > RunningForward;
        // The flashlight path skips groundMove(), so the pace is limited here as well: a forward
        // amount of 1 without running becomes 0.5, while -1 stays -1.
        m_ForwardAmount = std::min(m_ForwardAmount, fullPace ? 1.0f : WalkingPace);
    }
    const auto& animator = Player->PComponents.Animator;
    if (!animator)
        return;
    const float dt = engine::deltaTime();
    // Damped during play, but set to zero at once outside it, so the walk does not run on into a
    // menu or cutscene.
    if (isPlaying())
        animator->setFloat("Forward", m_ForwardAmount, 0.1f, dt);
    else
        animator->setFloat("Forward", 0);
    animator->setFloat("Direction", m_TurnAmount, states.IsUsingFlashLight ? 0.25f : 0.4f, dt);
}

void Tarsel_PlayerPhysics::onFrame()
{
    if (!Player)
        return;
    engine::Object& body = object();
    Player->PStates.IsChangingPosition = body.position() != lastPos || body.rotation() != lastRot;
    lastPos = body.position();
    lastRot = body.rotation();
    if (!Player->PStates.IsDead && !Player->PStates.IsDying)
        checkGround();
}

void Tarsel_PlayerPhysics::checkGround()
{
    // The rise uses up part of the check distance: with a distance of 0.3 the ray reaches 0.24
    // below the feet.
    const engine::Vec3 from = object().position() + engine::Vec3(0, GroundRayRise, 0);
    const auto hit = engine::physics().castRay(from, -engine::Up, m_GroundCheckDistance, WalkableLayer);
    m_IsGrounded = hit.has_value();
    // With no ground found the normal points straight up, so groundMove() still has a plane to
    // project on.
    m_GroundNormal = hit ? hit->normal : engine::Up;
    if (Player)
        Player->PStates.IsGrounded = m_IsGrounded;
}

void Tarsel_PlayerPhysics::onPhysicsStep()
{
    if (!Player)
        return;
    // Gravity depends on the grounded flag, so the check must come first.
    checkGround();
    applyGravity();
}

void Tarsel_PlayerPhysics::applyGravity()
{
    const PlayerStates& states = Player->PStates;
    const auto& body = Player->PComponents.RigidBody;
    if (states.IsDead || !body)
        return;
    GravityForce = Gravity;
    // A running body is given gravity on the ground too, a walking one only in the air.
    if (!m_IsGrounded || states.IsPlayerRunning())
        body->addAcceleration(vtGvForce * GravityForce);
    if (isPlaying()) {
        // Taking damage counts as moving, so the braking drag does not swallow a push from the
        // hit.
        const bool moving = states.IsRecivingDamage || m_ForwardAmount > 0 || m_TurnAmount > 0
            || currentVerticalInput != 0 || currentHorizontalInput != 0;
        body->Drag = moving ? 0.0f : BrakingDrag;
    } else if (body->Drag > 0) {
        // Outside play the braking drag is taken off, so it does not hold a body that something
        // else moves.
        body->Drag = 0;
    }
}

void Tarsel_PlayerPhysics::onLateFrame()
{
    if (!Player)
        return;
    const PlayerStates& states = Player->PStates;
    if (!states.IsDead && Player->CanControl() && !states.IsSitted && m_turnLate && m_TurnAmount != 0) {
        // The turning speed lies between the two settings by the forward amount. With 180 standing
        // and 360 moving, an amount of 0.5 gives 270; for a turn of 1.57 and a frame of 0.02 s the
        // body rotates by about 8.5.
        const float speed = engine::lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
        object().rotate({0, speed * m_TurnAmount * engine::deltaTime(), 0});
    }
    // Without control Do() no longer updates the animator, which would keep its last values and go
    // on walking, so they are brought to zero here.
    if (Player->CanControl())
        return;
    const auto& animator = Player->PComponents.Animator;
    if (!animator)
        return;
    if (isPlaying()) {
        animator->setFloat("Forward", 0, 0.1f, engine::deltaTime());
        animator->setFloat("Direction", 0, 0.1f, engine::deltaTime());
    } else {
        animator->setFloat("Forward", 0);
        animator->setFloat("Direction", 0);
    }
}

void Tarsel_PlayerStairDetect::onTriggerEnter(engine::Collider& other)
{
    onTriggerStay(other);
}

void Tarsel_PlayerStairDetect::onTriggerStay(engine::Collider& other)
{
    // Set again for as long as the player stays inside. Where two stair volumes overlap, leaving
    // one clears the flag and the other's next call restores it.
    if (isPlayer(other) && Tarsel_PlayerControl::Instance)
        Tarsel_PlayerControl::Instance->PStates.IsInStairs = true;
}

void Tarsel_PlayerStairDetect::onTriggerExit(engine::Collider& other)
{
    if (isPlayer(other) && Tarsel_PlayerControl::Instance)
        Tarsel_PlayerControl::Instance->PStates.IsInStairs = false;
}

}
