#pragma once

#include "engine/app/engine.hpp"
#include "engine/scene/roster.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "engine/timeline/director.hpp"

namespace engine {

/// Moves the directors that have a run, in the Timelines stage, and the camera rigs after the late steps.
class TimelineSystem : public Service {
public:
    TimelineSystem();

    Roster<Director> directors; ///< those with a run, paused or not
    Roster<CameraRig> rigs; ///< the live ones
    Roster<VirtualCamera> cameras; ///< the live ones, in the order they were enabled

    /// The live one of the highest priority; of those, the one enabled last.
    VirtualCamera* favourite();
};

TimelineSystem& timelines();

}
