#pragma once

#include "engine/engine.hpp"

namespace XUAI {
class XUAI;
}

namespace Tarsel::AI {

/// A walk round the host's patrol route with a rest at each waypoint, as the crypt's and the forest's creatures do
/// it. The animator plays a rest on "PatrolPoint" and ends it on "ExitAction".
struct PatrolWalk {
    int waypointIndex = -1; ///< -1: the walk starts again at the waypoint nearest to where it is told
    float _patrolPointTimer = 0; ///< seconds left at the current waypoint
    float _patrolDestinationTimer = 0; ///< seconds after leaving a waypoint during which arrival is not tested
    bool reachedPatrolPoint = false;
    bool reportedEmpty = false; ///< a route without waypoints is told once

    /// One frame of the walk; nothing without a route. `nearTo` chooses the first waypoint.
    void step(XUAI::XUAI& ai, float stopDelay, engine::Vec3 nearTo);
    /// On to the next waypoint of the route.
    void next(XUAI::XUAI& ai, float stopDelay);
};

}
