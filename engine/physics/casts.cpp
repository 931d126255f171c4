/*
 * Finds the nearest collider along a ray or a swept sphere, leaving out those that the cast starts
 * inside. Each cast runs sync(), then collectEnclosing() to list what overlaps the start, then
 * Bullet's own test with a query whose filter refuses that list. The filter judges twice: an
 * object as a whole before the narrow test, and the exact part once it is hit. The list is the
 * member enclosing_, refilled by each cast and read by reference while the query runs.
 */
#include "engine/physics/world.hpp"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// As far as a cast of endless length reaches.
constexpr float Farthest = 1e5f;
/// The size of the point that a ray starts from, when it looks for what it starts inside.
constexpr float RayStart = 1e-4f;

/// Whether a cast may hit a collider at all.
struct CastFilter {
    LayerMask layers;
    Triggers triggers;
    // Refused whatever their layer. Held by reference, so the list must outlive the query.
    const std::vector<Volume*>& enclosing;

    bool broadlyAccepts(const btCollisionObject& object) const
    {
        // A body's parts are told apart once it is hit.
        if (World::bodyOf(object) && !World::volumeOf(object, -1))
            return true;
        return accepts(World::volumeOf(object, -1));
    }

    bool accepts(const Volume* volume) const
    {
        return volume && layers.contains(volume->object().layer())
            && (triggers == Triggers::Hit || !volume->collider.isTrigger())
            && std::ranges::find(enclosing, volume) == enclosing.end();
    }
};

/// The part of a compound that a cast hit.
int partOf(const btCollisionWorld::LocalShapeInfo* info)
{
    return info ? info->m_triangleIndex : -1;
}

/// The nearest hit of a ray or a sweep among the colliders that its filter lets it hit.
template <class Callback>
struct CastQuery : Callback {
    CastFilter filter;
    Volume* hit = nullptr;
    btVector3 normal;

    explicit CastQuery(CastFilter castFilter)
        : filter(castFilter)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        // Bullet's own group and mask test is not called here, so the filter alone decides.
        return filter.broadlyAccepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    /// Whether the hit is one that the cast may make, and so the nearest so far.
    template <class Result>
    bool take(const Result& result, const btCollisionObject& object, bool normalInWorldSpace)
    {
        Volume* volume = World::volumeOf(object, partOf(result.m_localShapeInfo));
        if (!filter.accepts(volume))
            return false;
        hit = volume;
        // Moves only for an accepted hit. Were it set for a refused one, that collider would cut
        // the cast short and hide what lies behind it.
        this->m_closestHitFraction = result.m_hitFraction;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return true;
    }
};

struct RayQuery : CastQuery<btCollisionWorld::RayResultCallback> {
    explicit RayQuery(CastFilter castFilter)
        : CastQuery(castFilter)
    {
        // A ray passes through triangles that face away from it, so it can leave a mesh from
        // within.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        if (take(result, *result.m_collisionObject, normalInWorldSpace))
            m_collisionObject = result.m_collisionObject;
        // Bullet takes the returned fraction as its limit, so after a refused hit the old limit
        // stands.
        return m_closestHitFraction;
    }
};

struct SweepQuery : CastQuery<btCollisionWorld::ConvexResultCallback> {
    btVector3 point;

    using CastQuery::CastQuery;

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        if (take(result, *result.m_hitCollisionObject, normalInWorldSpace))
            point = result.m_hitPointLocal;
        return m_closestHitFraction;
    }
};

/// Every collider that a sphere overlaps, among those that a cast may hit: it need not know of the others.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    const btCollisionObject& probe;
    std::vector<Volume*>& found;
    CastFilter filter;

    OverlapQuery(const btCollisionObject& sphere, std::vector<Volume*>& overlaps, CastFilter castFilter)
        : probe(sphere)
        , found(overlaps)
        , filter(castFilter)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return ContactResultCallback::needsCollision(proxy)
            && filter.broadlyAccepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
        const btCollisionObjectWrapper* second, int, int secondIndex) override
    {
        // Bullet may hand over the pair in either order, so the probe is told by its address.
        const bool probeFirst = first->getCollisionObject() == &probe;
        Volume* volume = World::volumeOf(
            *(probeFirst ? second : first)->getCollisionObject(), probeFirst ? secondIndex : firstIndex);
        // Mere touching, at distance 0, does not count as inside. A body's part on a refused layer
        // may be listed too, which changes nothing, since the cast's filter would refuse it
        // anyway.
        if (volume && point.getDistance() < 0 && std::ranges::find(found, volume) == found.end())
            found.push_back(volume);
        return 0;
    }
};

}

void World::collectEnclosing(Vec3 origin, float radius, LayerMask layers, Triggers triggers)
{
    enclosing_.clear();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBullet(origin, Quat()));
    // The filter needs a list to refer to, and nothing is refused as enclosing while that list is
    // still being gathered.
    static const std::vector<Volume*> None;
    OverlapQuery query(probe, enclosing_, {layers, triggers, None});
    dynamics().contactTest(&probe, query);
}

std::optional<Hit> World::castRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers)
{
    const Vec3 way = normalized(direction);
    distance = std::min(distance, Farthest);
    // A negated comparison, so that a NaN distance, which std::min lets through, ends here as
    // well.
    if (way == Vec3() || !(distance > 0))
        return std::nullopt;
    sync();
    collectEnclosing(origin, RayStart, layers, triggers);
    const btVector3 from = toBullet(origin), to = toBullet(origin + way * distance);
    RayQuery query({layers, triggers, enclosing_});
    dynamics().rayTest(from, to, query);
    if (!query.hit)
        return std::nullopt;
    // Uses the shortened distance that Bullet was given: an endless cast that hits at fraction
    // 0.001 has travelled 100, not infinity.
    const float travelled = query.m_closestHitFraction * distance;
    return Hit{query.hit->collider, origin + way * travelled, normalized(fromBullet(query.normal)), travelled};
}

std::optional<Hit> World::castSphere(
    Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers, Triggers triggers)
{
    const Vec3 way = normalized(direction);
    distance = std::min(distance, Farthest);
    // A sphere without size becomes a ray: radius 0 and distance 5 go to castRay, which does its
    // own sync(). Radius 1 with distance 0 finds nothing, and neither does a zero direction at any
    // radius.
    if (way == Vec3() || !(distance > 0) || !(radius > 0))
        return radius > 0 || way == Vec3() ? std::nullopt : castRay(origin, direction, distance, layers, triggers);
    sync();
    collectEnclosing(origin, radius, layers, triggers);
    btSphereShape sphere(radius);
    SweepQuery query({layers, triggers, enclosing_});
    dynamics().convexSweepTest(&sphere, toBullet(origin, Quat()), toBullet(origin + way * distance, Quat()), query);
    if (!query.hit)
        return std::nullopt;
    // How far the centre moved, not how far off the point is: a sphere of radius 0.5 swept 20
    // towards a wall 10 away stops near 9.5, a fraction of 0.475.
    const float travelled = query.m_closestHitFraction * distance;
    return Hit{query.hit->collider, fromBullet(query.point), normalized(fromBullet(query.normal)), travelled};
}

}
