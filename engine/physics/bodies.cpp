#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// A body shorter than this along its thinnest side is swept, so that it cannot pass through a wall in one step.
constexpr float SweptShare = 0.5f;
/// Metres beyond which a kinematic body that code moves has leapt rather than travelled.
constexpr float LongestCarry = 0.5f;

}

Body::Body(RigidBody& rigidBody)
    : owner(rigidBody)
    , compound(std::make_unique<btCompoundShape>(false))
    , nothing(std::make_unique<btEmptyShape>())
{
    rigid = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nothing.get()));
    rigid->setUserPointer(this);
    rigid->setUserIndex(BodyObject);
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setFriction(Friction);
}

Body::~Body() = default;

bool Body::walks() const
{
    if (owner.isKinematic_ || !owner.object().get<CapsuleCollider>())
        return false;
    const Frozen frozen = owner.frozenRotation_;
    return rootMotion || (frozen.X && frozen.Z);
}

void World::add(RigidBody& rigidBody)
{
    rigidBody.body_ = std::make_unique<Body>(rigidBody);
    Body& body = *rigidBody.body_;
    bodies_.push_back(&body);
    staleBodies_.push_back(&body);
    rebuild(body);
    // Every collider may belong to it now.
    for (Volume* volume : volumes_)
        volume->reassign = true;
    reassign_ = true;
}

void World::remove(RigidBody& rigidBody)
{
    const std::unique_ptr<Body> body = std::move(rigidBody.body_);
    for (const std::unique_ptr<Link>& link : links_)
        if (link->own == body.get() || link->other == body.get())
            unlink(*link);
    for (Volume* volume : volumes_) {
        if (volume->body == body.get()) {
            detach(*volume);
            volume->body = nullptr;
            volume->reassign = true;
            if (!std::exchange(volume->stale, true))
                staleVolumes_.push_back(volume);
        }
    }
    reassign_ = true;
    // What rested on it falls.
    wakeNear(*body->rigid);
    dynamics().removeRigidBody(body->rigid.get());
    std::erase(bodies_, body.get());
    std::erase(staleBodies_, body.get());
}

void World::reconfigure(Body& body)
{
    rebuild(body);
}

void World::poseChanged(Body& body)
{
    if (writing_ != &body && !std::exchange(body.stale, true))
        staleBodies_.push_back(&body);
}

void World::wake(Body& body)
{
    body.rigid->activate(true);
}

void World::rebuild(Body& body)
{
    btDiscreteDynamicsWorld& world = dynamics();
    btRigidBody& rigid = *body.rigid;
    const RigidBody& owner = body.owner;
    if (rigid.isInWorld())
        world.removeRigidBody(&rigid);

    Object& own = body.object();
    const btTransform bodyPose = toBullet(own.position(), own.rotation());
    body.compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < body.parts.size(); ++i) {
        Volume& part = *body.parts[i];
        part.part = static_cast<int>(i);
        Object& object = part.object();
        const Quat rotation = object.rotation();
        const btTransform pose = toBullet(object.position() + rotation * part.shape->center, rotation);
        body.compound->addChildShape(bodyPose.inverse() * pose, part.shape->form.get());
    }
    // A lone collider stands for itself, so that it can be swept when it is fast, and touches what lies on its skin.
    const bool alone = body.parts.size() == 1;
    const btTransform shift = alone ? body.compound->getChildTransform(0) : btTransform::getIdentity();
    body.shift = fromBullet(shift.getOrigin());
    body.shiftTurn = fromBullet(shift.getRotation());
    rigid.setCollisionShape(body.parts.empty() ? body.nothing.get()
            : alone                            ? body.parts[0]->shape->form.get()
                                               : body.compound.get());
    const btTransform pose = bodyPose * shift;
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);

    const bool simulated = body.isDynamic() && !body.walks();
    if (simulated) {
        btVector3 inertia(0, 0, 0);
        if (!body.parts.empty())
            rigid.getCollisionShape()->calculateLocalInertia(owner.mass_, inertia);
        rigid.setMassProps(owner.mass_, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(ACTIVE_TAG);
        const Frozen moves = owner.frozenPosition_, turns = owner.frozenRotation_;
        rigid.setLinearFactor(btVector3(moves.X ? 0 : 1, moves.Y ? 0 : 1, moves.Z ? 0 : 1));
        rigid.setAngularFactor(btVector3(turns.X ? 0 : 1, turns.Y ? 0 : 1, turns.Z ? 0 : 1));
        rigid.setLinearVelocity(toBullet(owner.velocity_));
    } else {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    rigid.updateInertiaTensor();
    rigid.setDamping(0, 0);
    rigid.setSleepingThresholds(0.1f, 0.1f);

    if (!body.parts.empty()) {
        btVector3 low, high;
        rigid.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 size = high - low;
        const float thinnest = std::min({size.x(), size.y(), size.z()});
        rigid.setCcdMotionThreshold(thinnest * SweptShare);
        rigid.setCcdSweptSphereRadius(thinnest * SweptShare * 0.8f);
    }

    world.addRigidBody(&rigid);
    rigid.setGravity(simulated && owner.usesGravity_ ? toBullet(Gravity) : btVector3(0, 0, 0));
}

void World::teleport(Body& body)
{
    body.stale = false;
    Object& object = body.object();
    const btTransform pose = simulatedPose(body, object.position(), object.rotation());
    btRigidBody& rigid = *body.rigid;
    if (!differs(rigid.getWorldTransform(), pose))
        return;
    // A body that code moves a little at a time carries and pushes what it meets at the speed it went since the last
    // step; one that jumps further only appears there.
    const bool jumped = (pose.getOrigin() - rigid.getWorldTransform().getOrigin()).length() > LongestCarry;
    rigid.setWorldTransform(pose);
    if (!rigid.isKinematicObject() || jumped)
        rigid.setInterpolationWorldTransform(pose);
    dynamics().updateSingleAabb(&rigid);
    wakeNear(rigid);
    // The colliders under it heard of the move themselves.
    wake(body);
}

btTransform World::simulatedPose(const Body& body, Vec3 position, Quat rotation)
{
    return toBullet(position, rotation) * toBullet(body.shift, body.shiftTurn);
}

void World::writeBack(Body& body)
{
    const btTransform pose = body.rigid->getWorldTransform() * simulatedPose(body, {}, {}).inverse();
    Object& object = body.object();
    writing_ = &body;
    object.setPose(fromBullet(pose.getOrigin()), fromBullet(pose.getRotation()));
    writing_ = nullptr;
    // Reading the pose asks to be told of the next change.
    (void)object.position();
}

namespace {

/// What a fast body of several colliders would meet before the step ends.
struct AheadQuery : btCollisionWorld::ClosestConvexResultCallback {
    const Body& body;

    AheadQuery(const Body& moving, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to)
        , body(moving)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return &other != body.rigid.get() && !World::isTrigger(other) && !World::isOwnLimb(&body, World::bodyOf(other))
            && body.rigid->checkCollideWith(&other);
    }
};

}

void World::sweepAhead(Body& body)
{
    // The simulation sweeps a body of one convex form itself; the parts of a compound one are swept here.
    btRigidBody& rigid = *body.rigid;
    const btVector3 travel = rigid.getLinearVelocity() * Clock::PhysicsStep;
    if (!rigid.isActive() || rigid.getCcdMotionThreshold() <= 0
        || travel.length2() < rigid.getCcdMotionThreshold() * rigid.getCcdMotionThreshold())
        return;
    float nearest = 1;
    for (int i = 0; i < body.compound->getNumChildShapes(); ++i) {
        const auto* form = dynamic_cast<const btConvexShape*>(body.compound->getChildShape(i));
        if (!form)
            continue;
        const btTransform from = rigid.getWorldTransform() * body.compound->getChildTransform(i);
        btTransform to = from;
        to.setOrigin(from.getOrigin() + travel);
        AheadQuery query(body, from.getOrigin(), to.getOrigin());
        dynamics().convexSweepTest(form, from, to, query);
        if (query.hasHit())
            nearest = std::min(nearest, query.m_closestHitFraction);
    }
    if (nearest < 1)
        rigid.setLinearVelocity(rigid.getLinearVelocity() * nearest);
}

}
