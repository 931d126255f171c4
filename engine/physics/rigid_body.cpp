/*
 * Keeps a body's settings in the component and passes changes on to its simulated Body while one
 * is live. Without a live body the setters only store their value. Forces need a live body,
 * whereas root motion then moves the object directly.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/content/type.hpp"
#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {

void Frozen::describe(Type<Frozen>& type)
{
    type.field("X", &Frozen::X);
    type.field("Y", &Frozen::Y);
    type.field("Z", &Frozen::Z);
}

// Constructor and destructor stand here, where Body is a complete type, as the unique_ptr to it
// requires.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::describe(Type<RigidBody>& type)
{
    type.field("Mass", &RigidBody::mass_);
    type.field("Drag", &RigidBody::Drag);
    type.field("AngularDrag", &RigidBody::AngularDrag);
    type.field("IsKinematic", &RigidBody::isKinematic_);
    type.field("UseGravity", &RigidBody::usesGravity_);
    type.field("FreezePosition", &RigidBody::frozenPosition_);
    type.field("FreezeRotation", &RigidBody::frozenRotation_);
    type.field("Velocity", &RigidBody::velocity_);
    type.readable("isSleeping", &RigidBody::isSleeping);
}

void RigidBody::setKinematic(bool isKinematic)
{
    // Cleared before reconfigure(), so that the world finds no old velocity on a body turned
    // kinematic.
    if (isKinematic)
        velocity_ = {};
    // exchange() stores the new value and returns the old, so setting the same value again leaves
    // the world alone.
    if (std::exchange(isKinematic_, isKinematic) != isKinematic)
        reconfigure();
}

void RigidBody::setUsesGravity(bool usesGravity)
{
    if (std::exchange(usesGravity_, usesGravity) != usesGravity)
        reconfigure();
}

void RigidBody::freezePosition(Frozen axes)
{
    if (std::exchange(frozenPosition_, axes) != axes)
        reconfigure();
}

void RigidBody::freezeRotation(Frozen axes)
{
    if (std::exchange(frozenRotation_, axes) != axes)
        reconfigure();
}

void RigidBody::setVelocity(Vec3 velocity)
{
    if (isKinematic_)
        return;
    velocity_ = velocity;
    if (body_) {
        body_->rigid->setLinearVelocity(toBullet(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect until
        // something else woke it.
        body_->rigid->activate(true);
    }
}

void RigidBody::addAcceleration(Vec3 acceleration)
{
    if (body_ && !isKinematic_) {
        // Adds up: calls of 2 and 3 along one axis before a step act as 5.
        body_->acceleration += acceleration;
        body_->rigid->activate(true);
    }
}

void RigidBody::addRootMotion(Vec3 worldOffset, Quat turn)
{
    Object& own = object();
    if (!body_ || isKinematic_) {
        own.setPosition(own.position() + worldOffset);
    } else {
        // The flag stays set, so only the first root motion reconfigures the body.
        if (!std::exchange(body_->rootMotion, true))
            reconfigure();
        World& world = physics().world();
        world.sync();
        // Under gravity an offset of (0.1, 0.3, 0) walks as (0.1, 0, 0).
        world.walk(*body_, usesGravity_ ? flattened(worldOffset) : worldOffset);
    }
    // Writing the pose teleports the body, so no turn means no write.
    if (turn != Quat())
        own.setRotation(own.rotation() * turn);
}

bool RigidBody::isSleeping() const
{
    return body_ && body_->rigid->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::onCreate()
{
    // Forces and impulses are divided by the mass, so zero or less is replaced by 1.
    if (mass_ <= 0) {
        logWarning("{}: a body's mass must be above 0", object().path());
        mass_ = 1;
    }
}

void RigidBody::onEnable()
{
    physics().world().add(*this);
}

void RigidBody::onDisable()
{
    if (body_)
        physics().world().remove(*this);
}

void RigidBody::onPoseChanged()
{
    if (body_)
        physics().world().poseChanged(*body_);
}

void RigidBody::reconfigure()
{
    if (body_)
        physics().world().reconfigure(*body_);
}

}
