/*
 * Hooks two engine stages, one advancing the directors and one letting the camera rigs take their
 * view, and picks a camera by priority.
 */
#include "engine/timeline/timeline_system.hpp"

namespace engine {

TimelineSystem::TimelineSystem()
{
    Engine::current().on(
        Stage::Timelines, [this] { directors.forEach([](Director& director) { director.advance(); }); });
    Engine::current().on(Stage::CameraRig, [this] { rigs.forEach([](CameraRig& rig) { rig.takeView(); }); });
}

VirtualCamera* TimelineSystem::favourite()
{
    VirtualCamera* best = nullptr;
    cameras.forEach([&](VirtualCamera& camera) {
        // Of priorities 5, 7, 7 the last wins, through >=; with no cameras the result is null.
        if (!best || camera.Priority >= best->Priority)
            best = &camera;
    });
    return best;
}

TimelineSystem& timelines()
{
    return service<TimelineSystem>();
}

}
