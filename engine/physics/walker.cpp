#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// Metres that a walker climbs without a ramp, and follows down a stair without falling.
constexpr float StepHeight = 0.35f;
/// Degrees of the steepest ground that a walker stands on.
constexpr float SlopeLimit = 50;
/// The gap that a walker keeps from what it touches, so that its next sweep starts clear.
constexpr float Skin = 0.005f;
/// How far below a walker in the air the ground still counts as under its feet.
constexpr float GroundProbe = 0.02f;
/// Metres that a walker is pushed out of what overlaps it in one step.
constexpr float MostPush = 0.2f;
/// Walls met in one move, each turning the rest of it along the wall.
constexpr int Slides = 4;
constexpr float Shortest = 1e-5f;
/// Metres within which a walker standing on the ground counts as resting on its skin.
constexpr float Settled = 1e-3f;
/// How far past an edge a walker looks for the top that it stands on, and how far above and below the contact.
constexpr float EdgeReach = 0.02f;
constexpr float EdgeDepth = 0.1f;

struct WalkerSweep : btCollisionWorld::ClosestConvexResultCallback {
    const World& world;
    const Body& walker;
    btVector3 way;

    WalkerSweep(const World& owner, const Body& body, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to)
        , world(owner)
        , walker(body)
        , way(to - from)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return &other != walker.rigid.get() && !World::isTrigger(other)
            && !World::isOwnLimb(&walker, World::bodyOf(other))
            && world.layersCollide(walker.object().layer(), World::layerOf(other));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Moving away from what it touches is free.
        if (normal.dot(way) >= 0)
            return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }
};

bool isWalkable(Vec3 normal)
{
    return normal.y >= std::cos(toRadians(SlopeLimit));
}

}

World::Sweep World::sweep(Body& body, const btConvexShape& form, Vec3 center, Quat rotation, Vec3 offset)
{
    const btTransform from = toBullet(center, rotation), to = toBullet(center + offset, rotation);
    WalkerSweep query(*this, body, from.getOrigin(), to.getOrigin());
    dynamics().convexSweepTest(&form, from, to, query);
    if (!query.hasHit())
        return {};
    return {query.m_closestHitFraction, normalized(fromBullet(query.m_hitNormalWorld))};
}

bool World::isWalkableEdge(Body& body, Vec3 axis, Vec3 contact)
{
    // Just beyond the point of contact, away from the walker, lies the top that the edge belongs to, if any.
    const Vec3 beyond = contact + normalized(flattened(contact - axis)) * EdgeReach;
    struct Probe : btCollisionWorld::ClosestRayResultCallback {
        const btCollisionObject* walker;
        using ClosestRayResultCallback::ClosestRayResultCallback;
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return &other != walker && !World::isTrigger(other);
        }
    };
    const btVector3 from = toBullet(beyond + Up * EdgeDepth), to = toBullet(beyond - Up * EdgeDepth);
    Probe probe(from, to);
    probe.walker = body.rigid.get();
    dynamics().rayTest(from, to, probe);
    return probe.hasHit() && isWalkable(fromBullet(probe.m_hitNormalWorld));
}

void World::walk(Body& body, Vec3 offset)
{
    Object& object = body.object();
    const auto capsule = std::ranges::find_if(body.parts, [&](const Volume* part) {
        return &part->object() == &object && dynamic_cast<const CapsuleCollider*>(&part->collider);
    });
    if (capsule == body.parts.end()) {
        object.setPosition(object.position() + offset);
        return;
    }
    const auto& form = static_cast<const btCapsuleShape&>(*(*capsule)->shape->form);
    const Quat rotation = object.rotation();
    const Vec3 lift = rotation * (*capsule)->shape->center;
    Vec3 center = object.position() + lift;

    // Goes as far along `wanted` as it can, and tells what stopped it.
    const auto move = [&](Vec3 wanted) {
        const float length = glm::length(wanted);
        if (length < Shortest)
            return Sweep{};
        const Sweep hit = sweep(body, form, center, rotation, wanted);
        center += wanted / length * (hit.fraction >= 1 ? length : hit.fraction * length - Skin);
        return hit;
    };

    const Vec3 across = flattened(offset);
    const float rise = offset.y;
    const bool wasGrounded = body.grounded;
    float raised = 0;
    if (rise > 0) {
        move(Up * rise);
    } else if (wasGrounded && glm::length(across) > Shortest) {
        const float before = center.y;
        move(Up * StepHeight);
        raised = center.y - before;
    }

    Vec3 left = across;
    for (int i = 0; i < Slides && glm::length(left) > Shortest; ++i) {
        const Sweep hit = move(left);
        if (hit.fraction >= 1)
            break;
        left *= 1 - hit.fraction;
        const Vec3 wall = normalized(flattened(hit.normal));
        if (wall == Vec3())
            break;
        left -= wall * dot(left, wall);
    }

    body.grounded = false;
    if (rise <= 0) {
        const float descent = raised - rise;
        const float reach = descent + (wasGrounded ? StepHeight : GroundProbe);
        const Sweep down = sweep(body, form, center, rotation, -Up * reach);
        const float clear = down.fraction * reach - Skin;
        // Where the lower end of the capsule touches, when the down sweep stopped.
        const Vec3 contact = center - Up * (clear + form.getHalfHeight()) - down.normal * form.getRadius();
        if (down.fraction < 1 && (isWalkable(down.normal) || isWalkableEdge(body, center, contact))) {
            // A walker at rest keeps its exact place, rather than trembling by rounding.
            if (std::abs(clear) > Settled || descent > 0)
                center.y -= clear;
            body.grounded = true;
        } else {
            // Too steep to stand on: what is left of the descent slides down along it.
            center.y -= std::min(descent, clear);
            if (const float left = descent - std::max(clear, 0.0f); down.fraction < 1 && left > Shortest)
                move(projectOnPlane(-Up * left, down.normal));
        }
    }

    placeWalker(body, center - lift);
}

void World::placeWalker(Body& body, Vec3 position)
{
    Object& object = body.object();
    writing_ = &body;
    object.setPosition(position);
    writing_ = nullptr;
    btRigidBody& rigid = *body.rigid;
    // The simulation takes its speed from where it stood at the last step, and pushes what it walks into.
    rigid.setWorldTransform(simulatedPose(body, object.position(), object.rotation()));
    dynamics().updateSingleAabb(&rigid);
}

Vec3 World::pushOut(Body& body)
{
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        const World& world;
        const Body& walker;
        Vec3 push;

        Overlaps(const World& owner, const Body& moved)
            : world(owner)
            , walker(moved)
        {
        }

        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return !World::isTrigger(other) && !World::isOwnLimb(&walker, World::bodyOf(other))
                && world.layersCollide(walker.object().layer(), World::layerOf(other));
        }

        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
            const btCollisionObjectWrapper*, int, int) override
        {
            const float depth = -point.getDistance();
            if (depth <= 0)
                return 0;
            // The normal points from the second towards the first.
            const Vec3 away =
                fromBullet(point.m_normalWorldOnB) * (first->getCollisionObject() == walker.rigid.get() ? 1.0f : -1.0f);
            // Points on one face push once, not once each.
            const float missing = depth - dot(push, away);
            if (missing > 0)
                push += away * missing;
            return 0;
        }
    };
    Overlaps overlaps(*this, body);
    dynamics().contactTest(body.rigid.get(), overlaps);
    return clampLength(overlaps.push, MostPush);
}

void World::stepWalker(Body& body)
{
    const RigidBody& owner = body.owner;
    const float dt = Clock::PhysicsStep;
    Vec3& velocity = body.velocity();
    // As for any body: drag takes its share of the speed brought into the step, and then gravity pulls.
    velocity *= std::max(0.0f, 1 - owner.Drag * dt);
    if (owner.usesGravity_) {
        if (body.grounded && velocity.y <= 0)
            velocity.y = 0;
        else
            velocity += Gravity * dt;
    }
    velocity += body.acceleration * dt;
    body.acceleration = {};
    const Frozen frozen = owner.frozenPosition_;
    velocity = {frozen.X ? 0 : velocity.x, frozen.Y ? 0 : velocity.y, frozen.Z ? 0 : velocity.z};

    // Whatever moved into it, a door leaf or a crate, pushes it out first.
    if (const Vec3 push = pushOut(body); push != Vec3())
        placeWalker(body, body.object().position() + push);

    const float before = body.object().position().y;
    walk(body, velocity * dt);
    const float climbed = body.object().position().y - before;
    // Met a ceiling, or landed; a walker held up by a steep slope falls no faster than it slides.
    if ((velocity.y > 0 && climbed < velocity.y * dt / 2) || (body.grounded && velocity.y < 0))
        velocity.y = 0;
    else if (velocity.y < 0)
        velocity.y = std::max(velocity.y, climbed / dt);
}

}
