/*
 * Carries creatures to their destinations in two ways: one plans with a navigation agent and lets
 * the animator walk, the other drives a rigid body straight at the point. The brain sets a
 * destination, the physics step calls Update, and the brain reads the progress back from the
 * shared status. Init comes before Start, since it stores the creature and fetches the agent that
 * Start sets up.
 */
#include "creatures/framework/movement.hpp"

#include "core/common.hpp"
#include "creatures/framework/host.hpp"
#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/physics.hpp"
#include "player/control/player_control.hpp"

#include <cmath>

namespace XUAI::Scheme::Base::Movement {

void XUAI_Move::describe(engine::Type<XUAI_Move>& type)
{
    type.field("ApplyGravity", &XUAI_Move::ApplyGravity);
    type.field("GravityForce", &XUAI_Move::GravityForce);
    type.field("Active", &XUAI_Move::Active);
    type.field("NavigationSystem", &XUAI_Move::NavigationSystem);
    type.readable("DestinationStatus", &XUAI_Move::GetDestinationStatus);
    type.readable("Destination", &XUAI_Move::destination);
}

void XUAI_Move::Init(XUAI& ai)
{
    _baseAI = ai;
    Active = true;
    // Other navigation systems leave the agent null, which is why its users test it.
    if (NavigationSystem == NavigationType::OstraNavmesh) {
        _ostraNavAgent = ai.object().get<engine::NavAgent>();
        if (!_ostraNavAgent)
            engine::logError("{} has no navigation-agent component", ai.object().name());
    }
}

void XUAI_Move::SetRandomDestination(engine::Vec3 target)
{
    _destination = target;
    _destinationSts = DestinationStatus::Analyzing;
}

void XUAI_Move::StopRotation()
{
    if (updateRotation && _ostraNavAgent)
        _ostraNavAgent->TurnsObject = false;
}

void XUAI_Move::ResumeRotation()
{
    if (updateRotation && _ostraNavAgent)
        _ostraNavAgent->TurnsObject = true;
}

void XUAI_MoveAnimator::describe(engine::Type<XUAI_MoveAnimator>& type)
{
    type.base<XUAI_Move>();
    type.field("CloseThreshold", &XUAI_MoveAnimator::CloseThreshold);
    type.field("ForwardSmooth", &XUAI_MoveAnimator::ForwardSmooth);
    type.field("TurningSmooth", &XUAI_MoveAnimator::TurningSmooth);
    type.field("ExtraRotation", &XUAI_MoveAnimator::ExtraRotation);
    type.field("OnlyGroundedGravity", &XUAI_MoveAnimator::OnlyGroundedGravity);
    type.field("m_ForceUpdatePositionToNavMeshAgent", &XUAI_MoveAnimator::m_ForceUpdatePositionToNavMeshAgent);
    type.field("m_MovingTurnSpeed", &XUAI_MoveAnimator::m_MovingTurnSpeed);
    type.field("m_StationaryTurnSpeed", &XUAI_MoveAnimator::m_StationaryTurnSpeed);
    type.field("m_AnimSpeedMultiplier", &XUAI_MoveAnimator::m_AnimSpeedMultiplier);
    type.field("m_GravityMultiplier", &XUAI_MoveAnimator::m_GravityMultiplier);
    type.field("m_GroundCheckDistance", &XUAI_MoveAnimator::m_GroundCheckDistance);
    type.field("m_AnalisysTimeOut", &XUAI_MoveAnimator::m_AnalisysTimeOut);
}

// The agent plans and turns but does not move the object, as the animator does the walking.
// Rotation is frozen so that collisions cannot tip or spin the body. The agent stays off until the
// end of the frame.
void XUAI_MoveAnimator::Start()
{
    if (_ostraNavAgent) {
        _ostraNavAgent->StoppingDistance = CloseThreshold;
        _ostraNavAgent->MovesObject = false;
        _ostraNavAgent->TurnsObject = true;
        _ostraNavAgent->setEnabled(false);
    }
    if (const auto body = _baseAI->AiRigidBody()) {
        body->setKinematic(false);
        body->freezeRotation(engine::Frozen::all());
    }
    _baseAI->start(switchAgentOnLater());
}

engine::Routine XUAI_MoveAnimator::switchAgentOnLater()
{
    co_await engine::endOfFrame();
    if (_ostraNavAgent)
        _ostraNavAgent->setEnabled(true);
}

void XUAI_MoveAnimator::Stop()
{
    if (!Active)
        return;
    // Must be false here, or the next Update would switch the agent on again.
    Active = false;
    if (_ostraNavAgent)
        _ostraNavAgent->setEnabled(false);
}

// Without an agent the distance is infinite, so no test for reach can pass.
float XUAI_MoveAnimator::GetDistanceFromTarget()
{
    return _ostraNavAgent ? _ostraNavAgent->remainingDistance() : std::numeric_limits<float>::infinity();
}

void XUAI_MoveAnimator::SetDestination(engine::Vec3 target)
{
    if (Tarsel::gameState() == Tarsel::GameState::Cutscene)
        return;
    _destination = target;
    _headed = true;
    if (_ostraNavAgent)
        _ostraNavAgent->setDestination(target);
}

// Only stores the point: analyse looks for a path in later updates, and the agent keeps its old
// destination until a complete one is found.
void XUAI_MoveAnimator::SetRandomDestination(engine::Vec3 target)
{
    _destinationAnalisys = target;
    _destinationAnalisysPath = {};
    _analisysTimer = m_AnalisysTimeOut;
    _destinationSts = DestinationStatus::Analyzing;
    _headed = true;
}

void XUAI_MoveAnimator::Update()
{
    const auto animator = _baseAI->AIAnimator();
    if (!Active || !animator || !_ostraNavAgent)
        return;
    engine::NavAgent& agent = *_ostraNavAgent;
    // An agent off the mesh is switched off in one step and on again in the next, which repeats
    // until it stands on the mesh.
    if (!agent.enabled())
        agent.setEnabled(true);
    else if (!agent.isOnMesh())
        agent.setEnabled(false);

    const auto& player = _baseAI->Player;
    if (!agent.isLive() || !agent.isOnMesh() || Tarsel::gameState() == Tarsel::GameState::Glyphs
        || (player && player->PStates.IsSelectingGlyph) || NavigationSystem != NavigationType::OstraNavmesh)
        return;

    analyse();
    updateMovement();

    const auto body = _baseAI->AiRigidBody();
    if (ApplyGravity && body && animator->getFloat("Forward") > 0.1f)
        body->addAcceleration(vtGvForce * GravityForce);
}

// Tries a path at each step until one is complete or the time is up; a partial path does not
// count. With a time-out of 0.05 s and steps of 0.02 s there are two tries, and the third step
// gives Unreachable.
void XUAI_MoveAnimator::analyse()
{
    if (_destinationSts != DestinationStatus::Analyzing)
        return;
    if (_analisysTimer > 0)
        _analisysTimer -= engine::deltaTime();
    if (_analisysTimer <= 0) {
        _destinationSts = DestinationStatus::Unreachable;
    } else if (_ostraNavAgent->findPath(_destinationAnalisys, _destinationAnalisysPath)
        && _destinationAnalisysPath.status == engine::NavPath::Status::Complete) {
        _destination = _destinationAnalisys;
        _destinationSts = DestinationStatus::Reachable;
        _ostraNavAgent->setDestination(_destination);
    }
}

void XUAI_MoveAnimator::updateMovement()
{
    engine::NavAgent& agent = *_ostraNavAgent;
    engine::Object& creature = _baseAI->object();
    if (m_ForceUpdatePositionToNavMeshAgent)
        agent.setSimulatedPosition(creature.position());

    // Idle until the brain gives a first destination.
    const bool heading = _headed;
    engine::Vec3 move(0);
    // Once analysis is over, the status becomes InProgress or Reached here, replacing what analyse
    // set in the same step.
    if (agent.remainingDistance() > agent.StoppingDistance) {
        if (_destinationSts != DestinationStatus::Analyzing && heading)
            _destinationSts = DestinationStatus::InProgress;
        move = agent.desiredVelocity();
    } else if (_destinationSts != DestinationStatus::Analyzing && heading) {
        _destinationSts = DestinationStatus::Reached;
    }

    // Shortens long velocities to 1 and keeps slow ones: a length of 3.5 becomes 1, while 0.4
    // stays.
    if (glm::length(move) > 1)
        move = engine::normalized(move);
    engine::Vec3 local = creature.toLocalDirection(move);
    if (m_GroundNormal != engine::Vec3(0))
        local -= m_GroundNormal * glm::dot(local, m_GroundNormal);

    m_TurnAmount = 0;
    // The angle to the wanted direction, in radians: 0 ahead, about 1.57 to the right, -1.57 to
    // the left, and 0 when there is no movement.
    if (updateRotation)
        m_TurnAmount = std::atan2(local.x, local.z);
    else
        agent.TurnsObject = false;
    m_ForwardAmount = local.z;
    if (updateRotation) {
        if (ExtraRotation) {
            // A stationary speed of 360 and a moving one of 180 give 270 at a forward amount of
            // 0.5.
            const float turnSpeed = std::lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
            creature.rotate({0, turnSpeed * m_TurnAmount * engine::deltaTime(), 0});
        }
        agent.TurnsObject = true;
    }

    const auto body = _baseAI->AiRigidBody();
    // The engine's gravity already acts, so only the difference is added: a multiplier of 1 adds
    // nothing, 2 doubles the pull.
    if (body && !(OnlyGroundedGravity && m_IsGrounded))
        body->addForce(engine::Gravity * m_GravityMultiplier - engine::Gravity);

    // Comes after the turning, so a creature held in place still turns.
    if (!movementActive)
        m_ForwardAmount = 0;
    if (slowDownMovement && m_ForwardAmount > 0.5f)
        m_ForwardAmount = 0.5f;
    engine::Animator& animator = *_baseAI->AIAnimator();
    const float dt = engine::deltaTime();
    animator.setFloat("Forward", m_ForwardAmount, ForwardSmooth, dt);
    animator.setFloat("Turn", m_TurnAmount, TurningSmooth, dt);
    animator.Speed = m_IsGrounded && move != engine::Vec3(0) ? m_AnimSpeedMultiplier : 1;
}

void XUAI_MoveFree::describe(engine::Type<XUAI_MoveFree>& type)
{
    type.base<XUAI_Move>();
    type.field("RotationType", &XUAI_MoveFree::RotationType);
    type.field("MaxSpeedVariableId", &XUAI_MoveFree::MaxSpeedVariableId);
    type.field("MinSpeedVariableId", &XUAI_MoveFree::MinSpeedVariableId);
    type.field("CloseThresholdVariableId", &XUAI_MoveFree::CloseThresholdVariableId);
    type.field("DecelerationVariableId", &XUAI_MoveFree::DecelerationVariableId);
    type.readable("Speed", &XUAI_MoveFree::speed);
}

float XUAI_MoveFree::GetMinimumDistanceFromTarget()
{
    return _baseAI->GetFloatVariable(CloseThresholdVariableId);
}

void XUAI_MoveFree::Start()
{
    _lookAt = {0, _baseAI->object().position().y, 0};
    // Only the vertical axis stays free, so the creature can turn but not tip over.
    if (const auto body = _baseAI->AiRigidBody()) {
        body->setKinematic(false);
        body->freezeRotation({true, false, true});
    }
}

void XUAI_MoveFree::Update()
{
    // A zero destination counts as none, and both speed variables must be set.
    if (!Active || MaxSpeedVariableId < 0 || MinSpeedVariableId < 0 || _destination == engine::Vec3(0)
        || NavigationSystem != NavigationType::None)
        return;
    engine::Object& creature = _baseAI->object();
    const engine::Vec3 position = creature.position();
    _direction = engine::normalized(_destination - position);

    const float top = _baseAI->GetFloatVariable(MaxSpeedVariableId);
    const float least = _baseAI->GetFloatVariable(MinSpeedVariableId);
    const float close = _baseAI->GetFloatVariable(CloseThresholdVariableId);
    const float brake = _baseAI->GetFloatVariable(DecelerationVariableId);
    const float a = _acceleration;
    const float dt = engine::deltaTime();
    const float d = _distanceToTarget = glm::distance(position, _destination);
    // The distance needed to change between the two speeds: top 6, least 2 and acceleration 4 give
    // (36 - 4) / 8 = 4. With a brake distance of 3 and a close distance of 1, the creature speeds
    // up beyond 7, slows towards the least speed between 3 and 7, holds its speed from 1 to 3 and
    // brakes to rest below 1.
    _accDistance = (top * top - least * least) / (2 * a);
    if (d > brake + _accDistance && _curSpeed < top) {
        _curSpeed += a * dt;
        _destinationSts = DestinationStatus::InProgress;
    } else if (brake < d && d < brake + _accDistance && _curSpeed > least) {
        _curSpeed -= a * dt;
        _destinationSts = DestinationStatus::InProgress;
    } else if (d < close) {
        if (_curSpeed > 0)
            _curSpeed = std::max(0.0f, _curSpeed - 3 * a * dt); // braking to rest, never backwards
        // Reached is reported once the speed falls under the least, which can be before full rest.
        if (_curSpeed < least)
            _destinationSts = DestinationStatus::Reached;
    } else {
        // A creature at rest jumps straight past the least speed instead of building up to it.
        if (_curSpeed < least)
            _curSpeed = least + a * dt;
        _destinationSts = DestinationStatus::InProgress;
    }
    // Replaces the whole velocity, vertical part included, so the body also climbs or sinks
    // towards the destination.
    _velocity = _curSpeed * _direction;
    if (const auto body = _baseAI->AiRigidBody())
        body->setVelocity(_velocity);

    // Taken at the creature's own height, so that it turns without pitching.
    const engine::Vec3 level{_destination.x, position.y, _destination.z};
    switch (RotationType) {
    case Rotation::Instantly:
        _lookAt = level;
        break;
    case Rotation::Smooth:
        // The share covered is 3 * dt, or 6% at 0.02 s; the clamp keeps a long step from
        // overshooting the target.
        _lookAt = glm::mix(_lookAt, level, std::clamp(3 * dt, 0.0f, 1.0f));
        break;
    case Rotation::Slow:
        _lookAt = glm::mix(_lookAt, level, std::clamp(0.5f * dt, 0.0f, 1.0f));
        break;
    }
    if (_lookAt != position)
        creature.lookAt(_lookAt);
}

}
