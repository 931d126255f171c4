/*
 * Turns Joint components into Bullet cone-twist constraints. Enabling a joint only records a Link
 * in the world; link() builds the constraint once the bodies it needs are there, and may be called
 * again, since it returns early while a constraint exists. unlink() takes the constraint away but
 * keeps the record, so that it can be built anew.
 */
#include "engine/physics/joint.hpp"

#include "engine/content/type.hpp"
#include "engine/physics/world.hpp"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

/// A frame at the joint's anchor whose x, about which the simulation twists, lies along the joint's axis.
btTransform anchorFrame(const Joint& joint)
{
    const Object& object = joint.object();
    const Vec3 axis = normalized(object.toWorldDirection(joint.Axis));
    // A zero axis gives no direction to turn towards, so the twist is then about the object's own
    // x.
    return toBullet(
        object.toWorldPoint(joint.Anchor), axis == Vec3() ? object.rotation() : fromToRotation(Right, axis));
}

}

void Joint::describe(Type<Joint>& type)
{
    type.field("ConnectedBody", &Joint::ConnectedBody);
    type.field("Anchor", &Joint::Anchor);
    type.field("Axis", &Joint::Axis);
    type.field("SwingLimit", &Joint::SwingLimit);
    type.field("TwistLimit", &Joint::TwistLimit);
}

void Joint::onEnable()
{
    physics().world().add(*this);
}

void Joint::onDisable()
{
    if (Engine::current().hasService<Physics>())
        physics().world().remove(*this);
}

void World::add(Joint& joint)
{
    auto& added = *links_.emplace_back(std::make_unique<Link>());
    added.joint = joint;
}

void World::remove(Joint& joint)
{
    const auto place = std::ranges::find_if(links_, [&](const auto& link) { return link->joint.get() == &joint; });
    if (place != links_.end()) {
        // Bullet holds a bare pointer to the constraint that the Link owns, so it must be removed
        // before the Link is erased.
        unlink(**place);
        links_.erase(place);
    }
}

void World::link(Link& link)
{
    if (link.constraint || !link.joint)
        return;
    const Joint& joint = *link.joint;
    const Ref<RigidBody> ownBody = joint.get<RigidBody>();
    Body* own = ownBody ? Body::of(*ownBody) : nullptr;
    // Remembers that a body was once named. If that body later goes away, the joint stays unlinked
    // instead of being pinned to the world.
    link.connected = link.connected || joint.ConnectedBody;
    Body* other = joint.ConnectedBody ? Body::of(*joint.ConnectedBody) : nullptr;
    if (!own || (link.connected && !other) || own == other)
        return;

    const btTransform frame = anchorFrame(joint);
    // One world frame, expressed in each body's space: the two sides coincide at the moment of
    // linking, so the constraint starts without pulling.
    const btTransform onOwn = own->rigid->getWorldTransform().inverse() * frame;
    // Without a connected body, the other side is the world itself, which stands at the origin.
    btRigidBody& held = other ? *other->rigid : btTypedConstraint::getFixedBody();
    auto constraint =
        std::make_unique<btConeTwistConstraint>(*own->rigid, held, onOwn, held.getWorldTransform().inverse() * frame);
    // Equal swings both ways make a round cone. 45 degrees becomes about 0.785 radians; -10 counts
    // as 0 and 270 as 180.
    const float swing = toRadians(std::clamp(joint.SwingLimit, 0.0f, 180.0f));
    constraint->setLimit(swing, swing, toRadians(std::clamp(joint.TwistLimit, 0.0f, 180.0f)));
    dynamics().addConstraint(constraint.get(), true);
    link.own = own;
    link.other = other;
    link.constraint = std::move(constraint);
    wake(*own);
}

void World::unlink(Link& link)
{
    if (!link.constraint)
        return;
    dynamics().removeConstraint(link.constraint.get());
    link.constraint.reset();
    // A sleeping body would otherwise hang on where the joint had held it.
    for (Body* body : {link.own, link.other}) {
        if (body)
            wake(*body);
    }
    link.own = link.other = nullptr;
}

}
