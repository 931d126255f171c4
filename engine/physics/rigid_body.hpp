#pragma once

#include "engine/scene/component.hpp"

namespace engine {

struct Body;

/// The world axes along and about which the simulation may not move a body. Its object can still be moved by code.
struct Frozen {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static constexpr Frozen all() { return {true, true, true}; }
    bool operator==(const Frozen&) const = default;
    static void describe(Type<Frozen>& type);
};

/// Moves its object, with the colliders on and under it. Writing the object's pose, at any time, teleports the body.
///
/// A dynamic body with a capsule on its own object walks when it gets root motion or cannot tip over: it slides along
/// walls, climbs steps and ramps, stands exactly on the ground, and gives way to what moves into it. Bodies under a
/// walker, the limbs of a rag-doll that waits on its bones, neither stop it nor set off its triggers. Any other dynamic
/// body tumbles, about the centre of its collider when it has only one.
class RigidBody : public Component {
public:
    float Drag = 0; ///< the share of its velocity that it loses in a second; 50 or more stops it in one step
    float AngularDrag = 0.05f;

    RigidBody();
    ~RigidBody() override;
    static void describe(Type<RigidBody>& type);

    float mass() const { return mass_; }
    /// A kinematic body is moved by its object alone, and has no velocity.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool isKinematic);
    bool usesGravity() const { return usesGravity_; }
    void setUsesGravity(bool usesGravity);
    Frozen frozenPosition() const { return frozenPosition_; }
    Frozen frozenRotation() const { return frozenRotation_; }
    void freezePosition(Frozen axes);
    void freezeRotation(Frozen axes);

    /// Without root motion.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    // These two act throughout the next physics step.
    void addForce(Vec3 force) { addAcceleration(force / mass_); }
    void addAcceleration(Vec3 acceleration);
    void addImpulse(Vec3 impulse) { setVelocity(velocity_ + impulse / mass_); }

    /// Moves the object at once, as far as the body's surroundings allow, and then turns it about its own axes.
    /// The offset's height counts only where gravity does not hold the body.
    void addRootMotion(Vec3 worldOffset, Quat turn);

    /// A body falls asleep after a short rest, and wakes when it is moved or pushed or something near it changes.
    bool isSleeping() const;

private:
    friend struct Body;
    friend class World;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged() override;
    void reconfigure();

    float mass_ = 1;
    bool isKinematic_ = false;
    bool usesGravity_ = true;
    Frozen frozenPosition_;
    Frozen frozenRotation_;
    Vec3 velocity_;
    std::unique_ptr<Body> body_; ///< while live
};

}
