/*
 * Checks the live profile's location each frame and, when it differs from the last one handled,
 * starts a routine that swaps additive scenes. The routine looks up both regions by location,
 * unloads what only the old one lists, waits a frame, then loads what the new one still lacks. The
 * member _location stands for the old place until the routine has read it.
 */
#include "scenes/streaming/dynamic_scene_controller.hpp"

#include "core/common.hpp"

void DynamicSceneController::Region::describe(engine::Type<Region>& type)
{
    type.field("_name", &Region::_name);
    type.field("_location", &Region::_location);
    type.field("_sceneList", &Region::_sceneList);
}

void DynamicSceneController::describe(engine::Type<DynamicSceneController>& type)
{
    type.field("_regionList", &DynamicSceneController::_regionList);
    type.readable("_location", &DynamicSceneController::_location);
}

Tarsel::Location DynamicSceneController::GetPlayerLocation() const
{
    const Tarsel::System::Tarsel_Profile* profile = Tarsel::liveProfile();
    return profile ? profile->LastLocation : Tarsel::Location::None;
}

// The first match in list order wins, so a later region with the same location is never returned;
// null when none matches. The pointer leads into _regionList and is good only until that list
// changes.
const DynamicSceneController::Region* DynamicSceneController::GetRegion(Tarsel::Location location) const
{
    const auto found = std::ranges::find(_regionList, location, &Region::_location);
    return found == _regionList.end() ? nullptr : &*found;
}

void DynamicSceneController::onFrame()
{
    const Tarsel::Location location = GetPlayerLocation();
    if (location == _location)
        return;
    // A change still under way for an earlier location is stopped first, so that two routines do
    // not load and unload against each other.
    stopRoutines();
    // The routine's first part still sees the location that is being left.
    start(LocationChange(location));
    _location = location;
}

engine::Routine DynamicSceneController::LocationChange(Tarsel::Location location)
{
    engine::logInfo("DynamicSceneController :: LocationChange >> {}", engine::enumName(location));
    // Copies: the regions may be edited while the scenes come and go.
    const Region* wanted = GetRegion(location);
    const std::optional<Region> newRegion = wanted ? std::optional(*wanted) : std::nullopt;
    const Region* left = GetRegion(_location);
    // A location without a region leaves the old region's scenes loaded.
    if (left && newRegion)
        co_await UnloadScene(*left, *newRegion);
    co_await engine::nextFrame();
    if (newRegion)
        co_await LoadScene(*newRegion);
}

engine::Routine DynamicSceneController::UnloadScene(Region oldRegion, Region newRegion)
{
    for (const std::string& scene : oldRegion._sceneList) {
        // With an old list of A, B and a new one of B, C, only A is unloaded: B is shared and
        // stays, and LoadScene later skips it and adds C.
        if (ArrayContains(newRegion._sceneList, scene) || !engine::scenes().isLoaded(scene))
            continue;
        co_await engine::scenes().unload(scene);
    }
}

engine::Routine DynamicSceneController::LoadScene(Region region)
{
    for (const std::string& scene : region._sceneList) {
        if (engine::scenes().isLoaded(scene))
            continue;
        co_await engine::scenes().loadAsync(scene, engine::LoadMode::Additive);
    }
}
