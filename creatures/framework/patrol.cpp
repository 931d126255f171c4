/*
 * Picks points on a patrol route, filters the player's touches on a creature's limbs, and keeps
 * markers level with their objects. NearestPoint gives an index at which to join the route,
 * GetPointPosition turns it into a place and NextPoint moves it on; the caller keeps the index,
 * since the route stores no progress. A limb's touch goes through takeHit, which holds the volume
 * by hitted until the delayed releaseEvent clears it, and then on to the brain.
 */
#include "creatures/framework/patrol.hpp"

#include "core/common.hpp"
#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "engine/physics/collider.hpp"

namespace XUAI {

void XUAI_PatrolManager::describe(engine::Type<XUAI_PatrolManager>& type)
{
    type.field("Waypoints", &XUAI_PatrolManager::Waypoints);
}

engine::Vec3 XUAI_PatrolManager::GetPointPosition(int index) const
{
    const auto* point = Tarsel::entryAt(Waypoints, index);
    return point && *point ? (*point)->position() : engine::Vec3(0);
}

// Empty entries are passed over, so a route made up of them alone also ends in the warning and -1.
int XUAI_PatrolManager::NearestPoint(engine::Vec3 aiPos) const
{
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count(); ++i) {
        if (!Waypoints[i])
            continue;
        const float distance = glm::distance(Waypoints[i]->position(), aiPos);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest < 0)
        engine::logWarning("the patrol route {} has no waypoints", object().name());
    return nearest;
}

// In a route of four, 3 wraps to 0; -1, which NearestPoint gives when it finds nothing, leads to 0
// as well.
int XUAI_PatrolManager::NextPoint(int oldIndex) const
{
    return oldIndex + 1 == count() ? 0 : oldIndex + 1;
}

void ArmHitVolume::describe(engine::Type<ArmHitVolume>& type)
{
    type.readable("hitted", &ArmHitVolume::hitted);
    type.method("releaseEvent", &ArmHitVolume::releaseEvent);
}

void ArmHitVolume::ActivateHit(bool on)
{
    if (!_collider)
        _collider = get<engine::Collider>();
    if (_collider)
        _collider->setEnabled(on);
}

bool ArmHitVolume::takeHit(engine::Collider& other, float release)
{
    if (hitted || !Tarsel::isPlayer(other))
        return false;
    hitted = true;
    // The string is the name under which describe registers the method, so a rename has to change
    // both.
    callLater("releaseEvent", release);
    return true;
}

void XUAI_ArmTrigger::describe(engine::Type<XUAI_ArmTrigger>& type)
{
    type.base<ArmHitVolume>();
    type.field("AIComponent", &XUAI_ArmTrigger::AIComponent);
    type.field("ReleaseDelay", &XUAI_ArmTrigger::ReleaseDelay);
}

void XUAI_ArmTrigger::onTriggerEnter(engine::Collider& other)
{
    // takeHit comes first, so a touch of the player holds the volume even when there is no brain
    // to tell.
    if (takeHit(other, ReleaseDelay) && AIComponent && AIComponent->Brain)
        AIComponent->Brain->OnTriggerEnter(other);
}

}

namespace Tarsel::AI::Waypoints {

void Tarsel_WayPoint::describe(engine::Type<Tarsel_WayPoint>& type)
{
    type.readable("position", &Tarsel_WayPoint::position);
}

void Tarsel_WayPoint::onCreate()
{
    current = object();
}

void Tarsel_WayPoint::onFrame()
{
    if (position != object().position())
        position = object().position();
}

void Tarsel_WayPointManager::describe(engine::Type<Tarsel_WayPointManager>& type)
{
    type.field("WayPoints", &Tarsel_WayPointManager::WayPoints);
}

}
