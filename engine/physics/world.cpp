#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// What a simulated object's user pointer points at.
enum Owner { VolumeObject, BodyObject };

/// A body shorter than this along its thinnest side is swept, so that it cannot pass through a wall in one step.
constexpr float SweptShare = 0.5f;
/// Metres beyond which a kinematic body that code moves has leapt rather than travelled.
constexpr float LongestCarry = 0.5f;
/// How much surfaces grip each other; two of them together grip by the product.
constexpr float Friction = 0.8f;
/// Seconds of rest before a body falls asleep.
constexpr float RestBeforeSleep = 0.5f;

/// Metres, and the share of a unit axis, below which a pose counts as unchanged.
constexpr float PoseTolerance = 1e-5f;

bool differs(const btTransform& a, const btTransform& b)
{
    if ((a.getOrigin() - b.getOrigin()).length2() > PoseTolerance * PoseTolerance)
        return true;
    for (int row = 0; row < 3; ++row) {
        if ((a.getBasis()[row] - b.getBasis()[row]).length2() > PoseTolerance * PoseTolerance)
            return true;
    }
    return false;
}

}

btVector3 toBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

btQuaternion toBullet(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

btTransform toBullet(Vec3 position, Quat rotation)
{
    return btTransform(toBullet(rotation), toBullet(position));
}

Vec3 fromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

Quat fromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

Shape::Shape() = default;
Shape::~Shape() = default;

Volume::Volume(Collider& owner, std::uint64_t number)
    : collider(owner)
    , serial(number)
{
}

Volume::~Volume() = default;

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

/// Bodies meet solids, and only where the layers let them; triggers are looked for apart.
struct PairFilter : btOverlapFilterCallback {
    const World* world = nullptr;

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
        const Body* bodyA = World::bodyOf(a);
        const Body* bodyB = World::bodyOf(b);
        if (World::isTrigger(a) || World::isTrigger(b)
            || !((bodyA && bodyA->isDynamic()) || (bodyB && bodyB->isDynamic())))
            return false;
        return world->layersCollide(World::layerOf(a), World::layerOf(b));
    }
};

struct World::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    explicit Simulation(const World& owner)
    {
        gDeactivationTime = RestBeforeSleep;
        filter.world = &owner;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, 0, 0));
    }
};

Link::Link() = default;
Link::~Link() = default;

bool World::isTrigger(const btCollisionObject& object)
{
    return object.getUserIndex() == VolumeObject
        && static_cast<const Volume*>(object.getUserPointer())->collider.isTrigger();
}

int World::layerOf(const btCollisionObject& object)
{
    if (const Body* body = bodyOf(object))
        return body->object().layer();
    return static_cast<const Volume*>(object.getUserPointer())->object().layer();
}

btDiscreteDynamicsWorld& World::dynamics() const
{
    return simulation_->world;
}

btCollisionDispatcher& World::dispatcher() const
{
    return simulation_->dispatcher;
}

World::World()
    : simulation_(std::make_unique<Simulation>(*this))
{
    collisions_.fill(~0u);
}

World::~World()
{
    while (!links_.empty()) {
        unlink(*links_.back());
        links_.pop_back();
    }
}

Volume* World::volumeOf(const btCollisionObject& object, int part)
{
    if (object.getUserIndex() == VolumeObject)
        return static_cast<Volume*>(object.getUserPointer());
    const Body& body = *static_cast<const Body*>(object.getUserPointer());
    if (body.parts.size() == 1)
        return body.parts[0];
    return part >= 0 && part < std::ssize(body.parts) ? body.parts[part] : nullptr;
}

Body* World::bodyOf(const btCollisionObject& object)
{
    if (object.getUserIndex() == BodyObject)
        return static_cast<Body*>(object.getUserPointer());
    return static_cast<Volume*>(object.getUserPointer())->body;
}

void World::setLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount)
        return;
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}})
        collisions_[from] = collide ? collisions_[from] | 1u << to : collisions_[from] & ~(1u << to);
    // Pairs already found are looked at again.
    for (int i = 0; i < simulation_->world.getNumCollisionObjects(); ++i) {
        btCollisionObject& object = *simulation_->world.getCollisionObjectArray()[i];
        if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
            simulation_->world.getPairCache()->cleanProxyFromPairs(proxy, &simulation_->dispatcher);
    }
}

void World::add(Collider& collider)
{
    collider.volume_ = std::make_unique<Volume>(collider, ++lastSerial_);
    Volume& volume = *collider.volume_;
    volumes_.push_back(&volume);
    if (collider.isTrigger())
        triggers_.push_back(&volume);
    reassign_ = true;
    staleVolumes_.push_back(&volume);
}

void World::remove(Collider& collider)
{
    const std::unique_ptr<Volume> volume = std::move(collider.volume_);
    detach(*volume);
    drop(*volume);
    std::erase(volumes_, volume.get());
    std::erase(triggers_, volume.get());
    if (volume->stale)
        std::erase(staleVolumes_, volume.get());
}

void World::reshape(Collider& collider)
{
    collider.volume_->reform = true;
    poseChanged(collider);
}

void World::poseChanged(Collider& collider)
{
    Volume& volume = *collider.volume_;
    if (!std::exchange(volume.stale, true))
        staleVolumes_.push_back(&volume);
}

void World::hierarchyChanged(Collider& collider)
{
    collider.volume_->reassign = true;
    reassign_ = true;
    poseChanged(collider);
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
    simulation_->world.removeRigidBody(body->rigid.get());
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

void World::sync()
{
    if (std::exchange(reassign_, false)) {
        for (Volume* volume : volumes_) {
            if (std::exchange(volume->reassign, false))
                assign(*volume);
        }
    }
    for (std::size_t i = 0; i < staleBodies_.size(); ++i)
        teleport(*staleBodies_[i]);
    staleBodies_.clear();
    for (std::size_t i = 0; i < staleVolumes_.size(); ++i)
        place(*staleVolumes_[i]);
    staleVolumes_.clear();
}

void World::assign(Volume& volume)
{
    Body* body = nullptr;
    for (Object* object = &volume.object(); object && !body; object = object->parent().get()) {
        if (const Ref<RigidBody> rigidBody = object->get<RigidBody>())
            body = Body::of(*rigidBody);
    }
    const bool inBody = body && !volume.collider.isTrigger();
    if (body == volume.body && (inBody ? volume.part >= 0 : volume.alone != nullptr)) {
        // Its layer may have changed, which changes whom it meets.
        btCollisionObject& object = inBody ? static_cast<btCollisionObject&>(*body->rigid) : *volume.alone;
        if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
            simulation_->world.getPairCache()->cleanProxyFromPairs(proxy, &simulation_->dispatcher);
        return;
    }
    detach(volume);
    volume.body = body;
    if (!std::exchange(volume.stale, true))
        staleVolumes_.push_back(&volume);
}

void World::detach(Volume& volume)
{
    if (volume.alone) {
        wakeNear(*volume.alone);
        simulation_->world.removeCollisionObject(volume.alone.get());
        volume.alone.reset();
    }
    if (volume.part >= 0) {
        Body& body = *volume.body;
        std::erase(body.parts, &volume);
        volume.part = -1;
        rebuild(body);
    }
    volume.placed = false;
}

void World::place(Volume& volume)
{
    volume.stale = false;
    Object& object = volume.object();
    const Vec3 scale = object.scale();
    const bool inBody = volume.body && !volume.collider.isTrigger();
    bool reform = std::exchange(volume.reform, false) || !volume.shape || volume.shape->scale != scale;
    // The old form stays until nothing in the simulation points at it.
    std::unique_ptr<Shape> old;
    if (reform) {
        if (volume.alone)
            wakeNear(*volume.alone);
        old = std::exchange(volume.shape, volume.collider.makeShape(scale));
        volume.shape->scale = scale;
    }
    const Quat rotation = object.rotation();
    const btTransform pose = toBullet(object.position() + rotation * volume.shape->center, rotation);

    if (inBody) {
        Body& body = *volume.body;
        const btTransform local = body.rigid->getWorldTransform().inverse() * pose;
        if (volume.part < 0) {
            volume.part = static_cast<int>(body.parts.size());
            body.parts.push_back(&volume);
            reform = true;
        }
        if (reform) {
            rebuild(body);
        } else if (differs(body.compound->getChildTransform(volume.part), local)) {
            body.compound->updateChildTransform(volume.part, local);
            if (body.rigid->getCollisionShape() != body.compound.get())
                rebuild(body);
            wake(body);
        }
        volume.placed = true;
        return;
    }

    if (!volume.alone) {
        volume.alone = std::make_unique<btCollisionObject>();
        volume.alone->setUserPointer(&volume);
        volume.alone->setUserIndex(VolumeObject);
        volume.alone->setCollisionShape(volume.shape->form.get());
        volume.alone->setWorldTransform(pose);
        volume.alone->setFriction(Friction);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (volume.collider.isTrigger())
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        volume.alone->setCollisionFlags(flags);
        simulation_->world.addCollisionObject(volume.alone.get());
    } else if (reform || differs(volume.alone->getWorldTransform(), pose)) {
        if (!reform)
            wakeNear(*volume.alone);
        volume.alone->setCollisionShape(volume.shape->form.get());
        volume.alone->setWorldTransform(pose);
        simulation_->world.updateSingleAabb(volume.alone.get());
        volume.moved = volume.moved || volume.placed;
    }
    wakeNear(*volume.alone);
    volume.placed = true;
}

void World::rebuild(Body& body)
{
    btDiscreteDynamicsWorld& world = simulation_->world;
    btRigidBody& rigid = *body.rigid;
    const RigidBody& owner = body.owner;
    if (rigid.isInWorld())
        world.removeRigidBody(&rigid);

    const btTransform bodyPose = rigid.getWorldTransform();
    body.compound = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < body.parts.size(); ++i) {
        Volume& part = *body.parts[i];
        part.part = static_cast<int>(i);
        Object& object = part.object();
        const Quat rotation = object.rotation();
        const btTransform pose = toBullet(object.position() + rotation * part.shape->center, rotation);
        body.compound->addChildShape(bodyPose.inverse() * pose, part.shape->form.get());
    }
    // A lone collider centred on its body stands for itself, and so can be swept when it is fast.
    const bool alone =
        body.parts.size() == 1 && !differs(body.compound->getChildTransform(0), btTransform::getIdentity());
    rigid.setCollisionShape(body.parts.empty() ? body.nothing.get()
            : alone                            ? body.parts[0]->shape->form.get()
                                               : body.compound.get());

    const bool simulated = body.isDynamic() && !body.walks();
    if (simulated) {
        btVector3 inertia(0, 0, 0);
        if (!body.parts.empty())
            body.compound->calculateLocalInertia(owner.mass_, inertia);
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
        body.compound->getAabb(btTransform::getIdentity(), low, high);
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
    const btTransform pose = toBullet(object.position(), object.rotation());
    btRigidBody& rigid = *body.rigid;
    if (!differs(rigid.getWorldTransform(), pose))
        return;
    // A body that code moves a little at a time carries and pushes what it meets at the speed it went since the last
    // step; one that jumps further only appears there.
    const bool jumped = (pose.getOrigin() - rigid.getWorldTransform().getOrigin()).length() > LongestCarry;
    rigid.setWorldTransform(pose);
    if (!rigid.isKinematicObject() || jumped)
        rigid.setInterpolationWorldTransform(pose);
    simulation_->world.updateSingleAabb(&rigid);
    wakeNear(rigid);
    // Its parts keep their places on it; only triggers and the compound need telling.
    for (Volume* volume : volumes_) {
        if (volume->body == &body && !std::exchange(volume->stale, true))
            staleVolumes_.push_back(volume);
    }
    wake(body);
}

void World::writeBack(Body& body)
{
    const btTransform& pose = body.rigid->getWorldTransform();
    Object& object = body.object();
    writing_ = &body;
    object.setPose(fromBullet(pose.getOrigin()), fromBullet(pose.getRotation()));
    writing_ = nullptr;
    // Reading the pose asks to be told of the next change.
    (void)object.position();
}

void World::wakeNear(btCollisionObject& object)
{
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    for (Body* body : bodies_) {
        btVector3 bodyLow, bodyHigh;
        body->rigid->getAabb(bodyLow, bodyHigh);
        if (!body->rigid->isActive() && TestAabbAgainstAabb2(low, high, bodyLow, bodyHigh))
            wake(*body);
    }
}

void World::step()
{
    sync();
    for (const std::unique_ptr<Link>& pending : links_)
        link(*pending);

    const float dt = Clock::PhysicsStep;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        Body& body = *bodies_[i];
        if (!body.isDynamic())
            continue;
        if (body.walks()) {
            stepWalker(body);
            continue;
        }
        btRigidBody& rigid = *body.rigid;
        const RigidBody& owner = body.owner;
        if (body.acceleration != Vec3()) {
            rigid.activate(true);
            rigid.applyCentralForce(toBullet(body.acceleration * owner.mass_));
        }
        if (rigid.isActive() && (owner.Drag > 0 || owner.AngularDrag > 0)) {
            // Drag takes its share after the step's own pull, as if it came last.
            const Vec3 pull = ((owner.usesGravity_ ? Gravity : Vec3()) + body.acceleration)
                * fromBullet(rigid.getLinearFactor()) * dt;
            const float kept = std::max(0.0f, 1 - owner.Drag * dt);
            rigid.setLinearVelocity(toBullet((fromBullet(rigid.getLinearVelocity()) + pull) * kept - pull));
            rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(0.0f, 1 - owner.AngularDrag * dt));
        }
        body.acceleration = {};
    }

    simulation_->world.stepSimulation(dt, 0, dt);

    // Parents first, since a body under another one moves with it: a limb of a rag-doll under its chest.
    moved_.clear();
    for (Body* body : bodies_) {
        if (body->isDynamic() && !body->walks() && body->rigid->isActive()) {
            int depth = 0;
            for (const Object* above = &body->object(); above->parent(); above = above->parent().get())
                ++depth;
            moved_.emplace_back(depth, body);
        }
    }
    std::stable_sort(moved_.begin(), moved_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : moved_) {
        writeBack(*body);
        body->velocity() = fromBullet(body->rigid->getLinearVelocity());
    }
    sync();

    findTriggers();
    findContacts();
    report();
}

}
