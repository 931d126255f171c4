/*
 * Keeps a Bullet world matched to the engine's colliders, bodies and joints. Changes made by code
 * only set flags and queue volumes or bodies; sync() later assigns volumes to bodies, moves stale
 * bodies and then places stale volumes. step() syncs, feeds accelerations and drag to Bullet,
 * advances it by one fixed step, writes the poses back parents first, syncs again and only then
 * looks for triggers and contacts. Bullet objects carry a user index and pointer that lead back to
 * their Volume or Body, and the pair filter and queries depend on both.
 */
#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// Seconds of rest before a body falls asleep.
constexpr float RestBeforeSleep = 0.5f;
/// Metres, and the share of a unit axis, below which a pose counts as unchanged.
constexpr float PoseTolerance = 1e-5f;

}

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
    // Quat takes w first while btQuaternion takes it last; mixing the two orders would compile and
    // yield a wrong rotation.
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

namespace {

/// Bodies meet solids, and only where the layers let them; triggers are looked for apart.
struct PairFilter : btOverlapFilterCallback {
    const World* world = nullptr;

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
        const Body* bodyA = World::bodyOf(a);
        const Body* bodyB = World::bodyOf(b);
        // Of two objects at least one must be a dynamic body, since otherwise neither could be
        // pushed by the contact.
        if (World::isTrigger(a) || World::isTrigger(b)
            || !((bodyA && bodyA->isDynamic()) || (bodyB && bodyB->isDynamic())) || World::isOwnLimb(bodyA, bodyB))
            return false;
        return world->layersCollide(World::layerOf(a), World::layerOf(b));
    }
};

}

// Members are built in this order and destroyed in reverse, so the world is made after the
// dispatcher, broadphase and solver it points at and goes before them.
struct World::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    explicit Simulation(const World& owner)
    {
        // This is a Bullet global, so it holds for every Bullet world in the process.
        gDeactivationTime = RestBeforeSleep;
        filter.world = &owner;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet now refreshes the boxes of active objects only, so place() must update the box of
        // a static object that it moves.
        world.setForceUpdateAllAabbs(false);
        // Bullet adds no gravity of its own; step() applies what has gathered in each body's
        // acceleration.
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

bool World::isOwnLimb(const Body* a, const Body* b)
{
    if (!a || !b || a == b)
        return false;
    return (a->walks() && b->object().isUnder(a->object())) || (b->walks() && a->object().isUnder(b->object()));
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
    // All bits set: every layer meets every other until setLayersCollide() clears a pair.
    collisions_.fill(~0u);
}

World::~World()
{
    // The simulation is still alive here, so unlink() can work on it before the links are
    // destroyed.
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
    // A body with a single part needs no index, and whatever index came in is ignored. With no
    // parts, or several and an index such as -1, the result is null.
    if (body.parts.size() == 1)
        return body.parts[0];
    return part >= 0 && part < std::ssize(body.parts) ? body.parts[part] : nullptr;
}

Body* World::bodyOf(const btCollisionObject& object)
{
    if (object.getUserIndex() == BodyObject)
        return static_cast<Body*>(object.getUserPointer());
    // Null for a collider with no body above it; a trigger under a body yields that body, though
    // it is simulated apart.
    return static_cast<Volume*>(object.getUserPointer())->body;
}

void World::setLayersCollide(int a, int b, bool collide)
{
    if (a < 0 || b < 0 || a >= LayerCount || b >= LayerCount)
        return;
    // Both directions are written, so the order of the layers never matters to layersCollide().
    // For layers 2 and 5, bit 5 of entry 2 and bit 2 of entry 5 change together.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}})
        collisions_[from] = collide ? collisions_[from] | 1u << to : collisions_[from] & ~(1u << to);
    // Pairs already found are looked at again. Re-entering reorders the world's list, so take a copy first.
    const btCollisionObjectArray& objects = simulation_->world.getCollisionObjectArray();
    std::vector<btCollisionObject*> all(objects.size());
    for (int i = 0; i < objects.size(); ++i)
        all[i] = objects[i];
    for (btCollisionObject* object : all)
        refilter(*object);
}

void World::refilter(btCollisionObject& object)
{
    btDiscreteDynamicsWorld& world = simulation_->world;
    if (btRigidBody* rigid = btRigidBody::upcast(&object)) {
        world.removeRigidBody(rigid);
        world.addRigidBody(rigid);
        // A sleeping body must wake, or it would go on resting on something that it no longer
        // meets.
        rigid->activate(true);
    } else {
        world.removeCollisionObject(&object);
        world.addCollisionObject(&object);
        wakeNear(object);
    }
}

// Nothing enters the simulation yet: a new Volume starts stale, unshaped and unassigned, and the
// next sync() does the rest. Serials only rise, so appending keeps both lists in serial order.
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
    // The local pointer keeps the volume alive until the simulation and all lists have let go of
    // it.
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
    // The flag says whether the volume is already queued, so many moves between two syncs cost a
    // single place().
    if (!std::exchange(volume.stale, true))
        staleVolumes_.push_back(&volume);
}

void World::hierarchyChanged(Collider& collider)
{
    collider.volume_->reassign = true;
    reassign_ = true;
    poseChanged(collider);
}

// Assignment comes first because it can queue further volumes. Bodies go before volumes, since a
// part's place is worked out relative to its body.
void World::sync()
{
    if (std::exchange(reassign_, false)) {
        for (Volume* volume : volumes_) {
            if (std::exchange(volume->reassign, false))
                assign(*volume);
        }
    }
    // Indexed, so that an entry appended during the loop is still reached and a growing vector
    // invalidates nothing.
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
    // Starts at the collider's own object and climbs; a RigidBody component without a live Body is
    // passed over.
    for (Object* object = &volume.object(); object && !body; object = object->parent().get()) {
        if (const Ref<RigidBody> rigidBody = object->get<RigidBody>())
            body = Body::of(*rigidBody);
    }
    const bool inBody = body && !volume.collider.isTrigger();
    // Having the same body is not enough: a new volume without one matches null with null, yet has
    // no simulated object and must go on to be placed.
    if (body == volume.body && (inBody ? volume.part >= 0 : volume.alone != nullptr)) {
        // Its layer may have changed, which changes whom it meets.
        btCollisionObject& object = inBody ? static_cast<btCollisionObject&>(*body->rigid) : *volume.alone;
        const int layer = layerOf(object);
        if (std::exchange(volume.layer, layer) != layer && object.getBroadphaseHandle())
            refilter(object);
        return;
    }
    // Must precede the change of volume.body, through which detach() finds the body to leave.
    detach(volume);
    volume.body = body;
    // A mesh's form depends on whether a body moves it.
    volume.reform = true;
    if (!std::exchange(volume.stale, true))
        staleVolumes_.push_back(&volume);
}

void World::detach(Volume& volume)
{
    if (volume.alone) {
        // Before the removal, while the object still has its form and pose, so that bodies resting
        // on it wake and fall.
        wakeNear(*volume.alone);
        simulation_->world.removeCollisionObject(volume.alone.get());
        volume.alone.reset();
    }
    if (volume.part >= 0) {
        Body& body = *volume.body;
        // Later parts shift down by one, so the list and the compound disagree until rebuild() has
        // run.
        std::erase(body.parts, &volume);
        volume.part = -1;
        rebuild(body);
    }
    // The next placing then counts as a first one and does not set moved.
    volume.placed = false;
}

void World::place(Volume& volume)
{
    volume.stale = false;
    Object& object = volume.object();
    const Vec3 scale = object.scale();
    const bool inBody = volume.body && !volume.collider.isTrigger();
    // The exchange stands first so that the flag is cleared whatever the other tests say, and the
    // null test guards the read of the scale.
    bool reform = std::exchange(volume.reform, false) || !volume.shape || volume.shape->scale != scale;
    // The old form stays until nothing in the simulation points at it.
    std::unique_ptr<Shape> old;
    if (reform) {
        // Wakes what rests on the old form, which the volume is about to lose.
        if (volume.alone)
            wakeNear(*volume.alone);
        old = std::exchange(volume.shape, volume.collider.makeShape(scale));
        volume.shape->scale = scale;
    }
    const Quat rotation = object.rotation();
    // The centre is turned with the object: for an object at (5, 0, 0) turned 90 degrees about z,
    // a centre of (0, 1, 0) lands at (4, 0, 0).
    const btTransform pose = toBullet(object.position() + rotation * volume.shape->center, rotation);

    if (inBody) {
        Body& body = *volume.body;
        // The part's pose as seen from the body's object: with no rotation, a body at x = 10 and a
        // solid at x = 12 give 2.
        const btTransform local = toBullet(body.object().position(), body.object().rotation()).inverse() * pose;
        if (volume.part < 0) {
            volume.part = static_cast<int>(body.parts.size());
            body.parts.push_back(&volume);
            // The compound has no child at the new index yet, so updating one in place is not
            // possible.
            reform = true;
        }
        if (reform) {
            rebuild(body);
        } else if (differs(body.compound->getChildTransform(volume.part), local)) {
            body.compound->updateChildTransform(volume.part, local);
            // When the rigid body uses another form than the compound, moving the compound's child
            // does not reach it.
            if (body.rigid->getCollisionShape() != body.compound.get())
                rebuild(body);
            wake(body);
        }
        volume.placed = true;
        volume.layer = body.object().layer();
        return;
    }

    if (!volume.alone) {
        volume.alone = std::make_unique<btCollisionObject>();
        // The pair filter reads the pointer and index as soon as the object enters the world, so
        // they are set before it is added.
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
        // Wakes bodies at the old place, which a new form has already done above; the call at the
        // end wakes those at the new place.
        if (!reform)
            wakeNear(*volume.alone);
        volume.alone->setCollisionShape(volume.shape->form.get());
        volume.alone->setWorldTransform(pose);
        simulation_->world.updateSingleAabb(volume.alone.get());
        volume.moved = volume.moved || volume.placed;
    }
    wakeNear(*volume.alone);
    volume.placed = true;
    volume.layer = volume.object().layer();
}

// Works on bounding boxes, so it may also wake bodies that are near without touching. Sleepers are
// gathered first and woken after the search, leaving the broadphase alone while it is being
// walked.
void World::wakeNear(btCollisionObject& object)
{
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    // Through the broadphase, which holds sleeping bodies too: a walk over every body would make each moving
    // trigger cost as much as the whole world.
    struct Sleepers : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override
        {
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (other && other->getUserIndex() == BodyObject && !other->isActive())
                found.push_back(static_cast<Body*>(other->getUserPointer()));
            return true;
        }
        std::vector<Body*> found;
    } sleepers;
    simulation_->world.getBroadphase()->aabbTest(low, high, sleepers);
    for (Body* body : sleepers.found)
        wake(*body);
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
        // Without acceleration the body is left alone, so that it can fall asleep. The force is
        // scaled by mass, which Bullet divides out again: 10 on a mass of 2 is a force of 20 and
        // still accelerates by 10.
        if (body.acceleration != Vec3()) {
            rigid.activate(true);
            rigid.applyCentralForce(toBullet(body.acceleration * owner.mass_));
        }
        if (rigid.isActive() && (owner.Drag > 0 || owner.AngularDrag > 0)) {
            // Drag takes its share of the speed that the body brings into the step; gravity then pulls for the
            // whole step, so that even a great drag lets a body sink rather than hang in the air.
            rigid.setLinearVelocity(rigid.getLinearVelocity() * std::max(0.0f, 1 - owner.Drag * dt));
            rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(0.0f, 1 - owner.AngularDrag * dt));
        }
        body.acceleration = {};
        // Bullet's own continuous sweep handles only convex forms, so a body that uses its
        // compound is swept here.
        if (rigid.getCollisionShape() == body.compound.get())
            sweepAhead(body);
    }

    // Zero substeps make Bullet advance by exactly dt at once, with no time carried over and no
    // interpolated poses.
    simulation_->world.stepSimulation(dt, 0, dt);

    // Parents first, since a body under another one moves with it: a limb of a rag-doll under its chest.
    // Level by level rather than sorted, which would allocate in every step.
    moved_.clear();
    int deepest = -1;
    for (Body* body : bodies_) {
        if (!body->isDynamic() || body->walks())
            continue;
        if (!body->rigid->isActive()) {
            // The simulation stills a body that falls asleep.
            body->velocity() = {};
        } else {
            int depth = 0;
            for (const Object* above = &body->object(); above->parent(); above = above->parent().get())
                ++depth;
            moved_.emplace_back(depth, body);
            deepest = std::max(deepest, depth);
        }
    }
    // With bodies at depths 1 and 3 this makes four passes, and the one at depth 1 is written
    // before the one at depth 3. If nothing moved, deepest is -1 and no pass runs.
    for (int level = 0; level <= deepest; ++level) {
        for (const auto& [depth, body] : moved_) {
            if (depth != level)
                continue;
            writeBack(*body);
            body->velocity() = fromBullet(body->rigid->getLinearVelocity());
        }
    }
    // Volumes made stale by the poses just written must reach the simulation before pairs are
    // looked for.
    sync();

    findTriggers();
    findContacts();
    report();
}

}
