/*
 * Walks a creature round its patrol route in small steps: find the nearest waypoint, walk there,
 * pause, go on to the next. reachedPatrolPoint tells walking from pausing, one timer measures the
 * pause and another the guard after leaving, and a waypointIndex of -1 means that the walk has yet
 * to begin.
 */
#include "creatures/common/patrol_walk.hpp"

#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "creatures/framework/patrol.hpp"
#include "engine/animation/animator.hpp"

namespace Tarsel::AI {

namespace {

/// After leaving a waypoint, the movement may still report the arrival at the one before.
constexpr float LeavingGuard = 1; ///< seconds

using Status = XUAI::XUAI_Move::DestinationStatus;

// Without an animator nothing counts as a transition, so the walk goes on.
bool inTransition(const XUAI::XUAI& ai)
{
    const auto animator = ai.AIAnimator();
    return animator && animator->inTransition();
}

void trigger(const XUAI::XUAI& ai, std::string_view name)
{
    if (const auto animator = ai.AIAnimator())
        animator->setTrigger(name);
}

}

void PatrolWalk::step(XUAI::XUAI& ai, float stopDelay, engine::Vec3 nearTo)
{
    const auto& route = ai.PatrolManager;
    const auto& movement = ai.Movement;
    if (!route || !movement)
        return;
    if (route->count() == 0) {
        if (!std::exchange(reportedEmpty, true))
            engine::logWarning("{} has a patrol route without waypoints", ai.object().name());
        return;
    }
    if (waypointIndex == -1) {
        reachedPatrolPoint = false;
        _patrolPointTimer = stopDelay;
        waypointIndex = route->NearestPoint(nearTo);
        // No destination is set for a negative index; at -1 the next step searches again.
        if (waypointIndex >= 0)
            movement->SetDestination(route->GetPointPosition(waypointIndex));
        return;
    }
    const float dt = engine::deltaTime();
    if (!reachedPatrolPoint) {
        const Status status = movement->GetDestinationStatus();
        // An unreachable waypoint is passed over with no pause and no trigger.
        if (status == Status::Unreachable) {
            next(ai, stopDelay);
        } else if (status == Status::Reached && _patrolDestinationTimer <= 0 && !inTransition(ai)) {
            reachedPatrolPoint = true;
            _patrolPointTimer = stopDelay;
            trigger(ai, "PatrolPoint");
        }
    } else {
        _patrolPointTimer -= dt;
        if (_patrolPointTimer <= 0) {
            // Renewed in each step that a transition holds up, so the guard counts from the actual
            // departure.
            _patrolDestinationTimer = LeavingGuard;
            if (!inTransition(ai)) {
                trigger(ai, "ExitAction");
                next(ai, stopDelay);
            }
        }
    }
    if (_patrolDestinationTimer > 0)
        _patrolDestinationTimer -= dt;
}

void PatrolWalk::next(XUAI::XUAI& ai, float stopDelay)
{
    const auto& route = ai.PatrolManager;
    if (!route || !ai.Movement)
        return;
    _patrolPointTimer = stopDelay;
    waypointIndex = route->NextPoint(waypointIndex);
    ai.Movement->SetDestination(route->GetPointPosition(waypointIndex));
    // Sends step back to its walking branch.
    reachedPatrolPoint = false;
}

}
