#pragma once

#include "engine/physics/joint.hpp"
#include "engine/physics/physics.hpp"

// The simulation's own types stay in the .cpp files of this folder; these declarations are all that others see.
class btCollisionObject;
class btCollisionShape;
class btCollisionDispatcher;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btStridingMeshInterface;
class btTypedConstraint;
class btConvexShape;
class btQuaternion;
class btTransform;
class btVector3;

namespace engine {

btVector3 toBullet(Vec3 vector);
btQuaternion toBullet(Quat rotation);
btTransform toBullet(Vec3 position, Quat rotation);
Vec3 fromBullet(const btVector3& vector);
Quat fromBullet(const btQuaternion& rotation);
/// Whether two poses differ by more than rounding.
bool differs(const btTransform& a, const btTransform& b);

/// What a simulated object's user pointer points at.
enum SimulatedOwner { VolumeObject, BodyObject };
/// How much surfaces grip each other; two of them together grip by the product.
constexpr float Friction = 0.8f;

/// A collider's form in the simulation, made for one scale.
struct Shape {
    std::unique_ptr<btCollisionShape> form;
    std::unique_ptr<btStridingMeshInterface> triangles; ///< what a mesh's form reads
    Vec3 center; ///< of the form, from the object, along its own axes and scaled
    Vec3 scale; ///< that it was made for

    Shape();
    ~Shape();
};

/// A live collider.
struct Volume {
    Collider& collider;
    std::uint64_t serial; ///< orders the volumes as they came to life
    std::unique_ptr<Shape> shape;
    std::unique_ptr<btCollisionObject> alone; ///< unless it is a solid part of a body
    Body* body = nullptr; ///< the nearest live body on or above its object
    int part = -1; ///< the child of the body's compound that it is
    bool stale = true; ///< its pose or form waits to be brought into the simulation
    bool reform = true; ///< its form is to be made again
    bool placed = false; ///< it has been put in place once
    bool moved = false; ///< it has been moved since
    bool reassign = true; ///< its body may have changed
    int layer = -1; ///< by which the simulation paired it

    Volume(Collider& owner, std::uint64_t number);
    ~Volume();
    Object& object() const { return collider.object(); }
};

/// A live rigid body.
struct Body {
    RigidBody& owner;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> nothing; ///< the form while it has no solid parts
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Volume*> parts; ///< in the compound's order
    // Where the simulated body stands on its object: at the centre of its lone solid, so that the body turns about it
    // and can be swept, or else at the object's origin.
    Vec3 shift;
    Quat shiftTurn;
    Vec3 acceleration; ///< for the next physics step
    bool stale = true; ///< its object was moved by code
    bool grounded = false; ///< a walker stands on something
    bool rootMotion = false; ///< it has been given root motion

    explicit Body(RigidBody& rigidBody);
    ~Body();

    static Body* of(const RigidBody& rigidBody) { return rigidBody.body_.get(); }
    Object& object() const { return owner.object(); }
    bool isDynamic() const { return !owner.isKinematic_; }
    /// A dynamic body whose capsule the engine moves itself.
    bool walks() const;
    Vec3& velocity() const { return owner.velocity_; }
};

/// A joint, and its constraint while both its bodies are live.
struct Link {
    Ref<Joint> joint;
    Body* own = nullptr;
    Body* other = nullptr;
    bool connected = false; ///< it has had a connected body, and does not fall back on the world when that goes
    std::unique_ptr<btTypedConstraint> constraint;

    Link();
    ~Link();
};

/// The simulation behind the Physics service: volumes, bodies and joints, and the pairs that touch.
class World {
public:
    World();
    ~World();

    void add(Collider& collider);
    void remove(Collider& collider);
    void reshape(Collider& collider);
    void poseChanged(Collider& collider);
    void hierarchyChanged(Collider& collider);

    void add(RigidBody& rigidBody);
    void remove(RigidBody& rigidBody);
    void reconfigure(Body& body);
    void poseChanged(Body& body);
    void wake(Body& body);

    void add(Joint& joint);
    void remove(Joint& joint);

    /// Brings every pose and form that code changed into the simulation.
    void sync();
    void step();

    int overlapsOf(const Volume& volume) const;

    std::optional<Hit> castRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers);
    std::optional<Hit> castSphere(
        Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers, Triggers triggers);

    /// Moves a walker's capsule as far as its surroundings allow, over steps and along walls.
    void walk(Body& body, Vec3 offset);

    bool layersCollide(int a, int b) const { return (collisions_[a] >> b & 1u) != 0; }
    void setLayersCollide(int a, int b, bool collide);

    /// The collider that a part of a simulated object stands for.
    static Volume* volumeOf(const btCollisionObject& object, int part);
    static Body* bodyOf(const btCollisionObject& object);
    static bool isTrigger(const btCollisionObject& object);
    /// Whether one is a walker and the other a body under it, a limb of a rag-doll that waits on its bones: the two
    /// neither collide nor set off each other's triggers.
    static bool isOwnLimb(const Body* a, const Body* b);
    /// A body's object's, or else the collider's.
    static int layerOf(const btCollisionObject& object);

private:
    struct Simulation;
    btDiscreteDynamicsWorld& dynamics() const;
    btCollisionDispatcher& dispatcher() const;

    struct Pair {
        Volume* a;
        Volume* b;
        Vec3 onA;
        Vec3 onB;
        Vec3 normal; ///< away from b
        float depth = 0; ///< the distance between the two, negative where they overlap

        bool operator<(const Pair& other) const;
        bool operator==(const Pair& other) const { return a == other.a && b == other.b; }
    };
    /// One callback to make on both sides of a pair.
    struct Report {
        enum class Kind { Enter, Stay, Exit };

        Kind kind;
        bool contact; ///< else a trigger
        Ref<Collider> a;
        Ref<Collider> b;
        std::uint64_t serialA;
        std::uint64_t serialB;
        Ref<Object> toldA;
        Ref<Object> toldB;
        Vec3 onA;
        Vec3 onB;
        Vec3 normal; ///< away from b
    };

    void assign(Volume& volume);
    void place(Volume& volume);
    void detach(Volume& volume);
    void rebuild(Body& body);
    /// The pose of the simulated body where its object now stands.
    static btTransform simulatedPose(const Body& body, Vec3 position, Quat rotation);
    void teleport(Body& body);
    /// Takes an object out of the simulation and puts it back, so that whom it meets is decided again.
    void refilter(btCollisionObject& object);
    void sweepAhead(Body& body);
    void writeBack(Body& body);
    void drop(const Volume& volume);
    void wakeNear(btCollisionObject& object);
    void link(Link& link);
    void unlink(Link& link);
    void stepWalker(Body& body);
    void placeWalker(Body& body, Vec3 position);
    /// How far a walker must move to leave what overlaps it.
    Vec3 pushOut(Body& body);

    struct Sweep {
        float fraction = 1;
        Vec3 normal;
    };
    Sweep sweep(Body& body, const btConvexShape& form, Vec3 center, Quat rotation, Vec3 offset);
    /// What a cast from there with these layers and triggers starts inside.
    void collectEnclosing(Vec3 origin, float radius, LayerMask layers, Triggers triggers);
    bool isWalkableEdge(Body& body, Vec3 axis, Vec3 contact);

    void findTriggers();
    void findContacts();
    /// Reports how the pairs just found differ from those known, and keeps them as the known ones.
    void compare(std::vector<Pair>& known, bool contact);
    void report();
    void tell(const Report& report);

    std::unique_ptr<Simulation> simulation_;
    std::vector<Volume*> volumes_; ///< by serial
    std::vector<Volume*> triggers_; ///< by serial
    std::vector<Body*> bodies_;
    std::vector<Volume*> staleVolumes_;
    std::vector<Body*> staleBodies_;
    std::vector<std::unique_ptr<Link>> links_; ///< a joint, and its constraint once it is simulated
    bool reassign_ = false;
    std::uint64_t lastSerial_ = 0;
    Body* writing_ = nullptr; ///< whose object the simulation is moving

    std::vector<Pair> triggerPairs_;
    std::vector<Pair> contactPairs_;
    std::vector<Pair> found_;
    std::vector<Report> reports_;
    std::vector<Volume*> enclosing_; ///< what a cast starts inside
    std::vector<std::pair<int, Body*>> moved_; ///< by their depth in the hierarchy
    std::array<std::uint32_t, LayerCount> collisions_;
};

}
