/*
 * Steers a hunting creature as a state machine stepped by the host's frame: it reads the sensor,
 * picks the state and hands destinations to the movement. Sight leads to the chase, reach to the
 * attack, and losing sight to a timed search that ends in the fail state. The timers are started
 * on the way into a state and counted down inside it. Init must come before Start, which reads
 * variables through the creature.
 */
#include "creatures/framework/hunter_brain.hpp"

#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/sensor.hpp"

namespace XUAI::Scheme::Base::Brain {

using Movement::XUAI_Move;

void XUAI_BrainHunter::describe(engine::Type<XUAI_BrainHunter>& type)
{
    type.base<XUAI_Brain>();
    type.field("ChasingStateId", &XUAI_BrainHunter::ChasingStateId);
    type.field("SearchingStateId", &XUAI_BrainHunter::SearchingStateId);
    type.field("AttackingStateId", &XUAI_BrainHunter::AttackingStateId);
    type.field("PatrolingStateId", &XUAI_BrainHunter::PatrolingStateId);
    type.field("SearchFailStateId", &XUAI_BrainHunter::SearchFailStateId);
    type.field("AttackDistanceVariableId", &XUAI_BrainHunter::AttackDistanceVariableId);
    type.field("SearchTimeOutVariableId", &XUAI_BrainHunter::SearchTimeOutVariableId);
    type.field("SearchRadiusVariableId", &XUAI_BrainHunter::SearchRadiusVariableId);
    type.field("NextAttackDelayVariableId", &XUAI_BrainHunter::NextAttackDelayVariableId);
}

void XUAI_BrainHunter::Init(XUAI& ai)
{
    XUAI_Brain::Init(ai);
    _searchAreaCenter = ai.object().position();
}

void XUAI_BrainHunter::Start()
{
    Active = true;
    _searchAreaRadius = _baseAI->GetFloatVariable(SearchRadiusVariableId);
}

void XUAI_BrainHunter::Update()
{
    XUAI& ai = *_baseAI;
    const auto& sensor = ai.Sensor;
    const auto& movement = ai.Movement;
    if (AttackDistanceVariableId < 0 || !sensor || !movement)
        return;
    if (inFinalState()) {
        Stop();
        return;
    }
    if (!chasingOrAttacking())
        checkIfInSight();
    // A zero vector counts as no known position, and the distance then keeps its last value. It is
    // measured before the new destination is given, so it belongs to the earlier one.
    if (sensor->GetTargetPosition() != engine::Vec3(0)) {
        _distanceFromTarget = movement->GetDistanceFromTarget();
        if (chasingOrAttacking())
            movement->SetDestination(sensor->GetTargetPosition());
    }

    const float dt = engine::deltaTime();
    // The first matching branch wins, so the state ids must differ from one another for all
    // branches to be reached.
    if (CurrentState == InitialStateId) {
        resetTimers();
    } else if (CurrentState == ChasingStateId) {
        resetTimers();
        if (!sensor->IsTargetInSight()) {
            lostTargetGoSearch();
        } else if (_distanceFromTarget > 0 && _distanceFromTarget <= ai.GetFloatVariable(AttackDistanceVariableId)) {
            // Set after resetTimers, which would clear it. A delay of 1 s at 0.25 s a frame lasts
            // four updates of the attack.
            _attackTimer = ai.GetFloatVariable(NextAttackDelayVariableId);
            ChangeState(AttackingStateId);
        }
    } else if (CurrentState == AttackingStateId) {
        if (!sensor->IsTargetInSight()) {
            lostTargetGoSearch();
        } else {
            if (_attackTimer > 0)
                _attackTimer -= dt;
            if (_attackTimer <= 0)
                ChangeState(ChasingStateId);
        }
    } else if (CurrentState == SearchingStateId) {
        _searchAreaRadius = ai.GetFloatVariable(SearchRadiusVariableId);
        const XUAI_Move::DestinationStatus status = movement->GetDestinationStatus();
        const bool busy =
            status == XUAI_Move::DestinationStatus::Analyzing || status == XUAI_Move::DestinationStatus::InProgress;
        // Last seen at (10, 0, 0), facing (0, 0, 1), radius 5: the centre is (10, 0, 5), and
        // points fall in x 5 to 15 and z 0 to 10.
        if (!busy)
            _searchAreaCenter = sensor->GetLastTargetPosition() + ai.object().forward() * _searchAreaRadius;
        if (_searchTimer > 0)
            _searchTimer -= dt;
        // Tested before a new point is chosen, so that giving up does not start another journey.
        if (_searchTimer <= 0) {
            ChangeState(SearchFailStateId);
            return;
        }
        if (!busy) {
            engine::Random& random = engine::random();
            const float r1 = random.range(-_searchAreaRadius, _searchAreaRadius);
            const float r2 = random.range(-_searchAreaRadius, _searchAreaRadius);
            movement->SetRandomDestination(_searchAreaCenter + engine::Vec3(r1, 0, r2));
        }
    }
}

void XUAI_BrainHunter::checkIfInSight()
{
    if (_baseAI->Sensor->IsTargetInSight()) {
        ChangeState(ChasingStateId);
        _baseAI->Movement->SetDestination(_baseAI->Sensor->GetTargetPosition());
    }
}

void XUAI_BrainHunter::resetTimers()
{
    _searchTimer = 0;
    _attackTimer = 0;
}

// The search counts this timer down from its first step, so a time-out of 0 fails there at once.
void XUAI_BrainHunter::lostTargetGoSearch()
{
    _searchTimer = _baseAI->GetFloatVariable(SearchTimeOutVariableId);
    ChangeState(SearchingStateId);
}

}
