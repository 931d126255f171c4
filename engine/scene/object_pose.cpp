/*
 * Stores poses as local position, rotation and scale, and caches the world matrix and rotation
 * derived from them. World setters convert into the parent's frame and end in the local setters,
 * which mark the object and all below it stale. The next read rebuilds the cache, going up the
 * parents as far as they are stale.
 */
#include "engine/content/type.hpp"
#include "engine/scene/object.hpp"

namespace engine {

void Object::setLocalPosition(Vec3 position)
{
    if (std::exchange(localPosition_, position) != position)
        invalidatePose();
}

void Object::setLocalRotation(Quat rotation)
{
    if (rotation == localRotation_)
        return;
    // Unit length matters because other methods use the conjugate as the inverse.
    localRotation_ = glm::normalize(rotation);
    invalidatePose();
}

void Object::setLocalScale(Vec3 scale)
{
    if (std::exchange(localScale_, scale) != scale)
        invalidatePose();
}

Vec3 Object::scale() const
{
    return parent_ ? parent_->scaleAlong(localRotation_) * localScale_ : localScale_;
}

Vec3 Object::scaleAlong(Quat localAxes) const
{
    const Vec3 own = scale();
    // An even scale is the same along any axes, so the projection can be skipped.
    if (own.x == own.y && own.y == own.z)
        return own;
    const glm::mat3 axes = glm::mat3_cast(localAxes);
    // Measures the scale along the child's turned axes: a scale of (2, 4, 1) seen by a child
    // turned 90 degrees about z gives (4, 2, 1).
    return {dot(axes[0], own * axes[0]), dot(axes[1], own * axes[1]), dot(axes[2], own * axes[2])};
}

void Object::setPosition(Vec3 position)
{
    setLocalPosition(parent_->toLocalPoint(position));
}

void Object::setRotation(Quat rotation)
{
    setLocalRotation(glm::conjugate(parent_->rotation()) * rotation);
}

void Object::setPose(Vec3 position, Quat rotation)
{
    setPosition(position);
    setRotation(rotation);
}

void Object::translate(Vec3 offset, Space space)
{
    setPosition(position() + (space == Space::Local ? toWorldDirection(offset) : offset));
}

void Object::rotate(Vec3 eulerDegrees, Space space)
{
    if (space == Space::Local)
        setLocalRotation(localRotation_ * fromEuler(eulerDegrees));
    else
        setRotation(fromEuler(eulerDegrees) * rotation());
}

void Object::rotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Quat turn = angleAxis(degrees, axis);
    setPose(point + turn * (position() - point), turn * rotation());
}

void Object::lookAt(Vec3 point, Vec3 up)
{
    // A point at its own position gives no direction to look in.
    if (!nearlyEqual(point, position()))
        setRotation(lookRotation(point - position(), up));
}

Vec3 Object::toWorldPoint(Vec3 local) const
{
    return Vec3(matrix() * Vec4(local, 1));
}

Vec3 Object::toLocalPoint(Vec3 world) const
{
    if (!parent_)
        return world;
    // Undoes one level at a time from the root down. On an unturned root at x 1 with scale 2,
    // world x 5 becomes (5 - 1) / 2 = 2. An axis of scale 0 yields 0 instead of a division by
    // zero.
    Vec3 local = glm::conjugate(localRotation_) * (parent_->toLocalPoint(world) - localPosition_);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

void Object::updateWorld() const
{
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    world_.matrix = Mat4(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
        Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    world_.rotation = localRotation_;
    if (parent_ && parent_->parent_) {
        const WorldPose& above = parent_->world();
        world_ = {above.matrix * world_.matrix, above.rotation * localRotation_};
    }
    poseStale_ = false;
}

void Object::invalidatePose()
{
    // All under a stale object are stale, too.
    if (std::exchange(poseStale_, true))
        return;
    // The flag is already set, so a callback that reads the pose gets the new one. Further changes
    // are silent until someone has read it.
    for (const auto& component : components_) {
        if (component->created_ && component->typeInfo().steps().pose)
            component->onPoseChanged();
    }
    for (const auto& child : children_)
        child->invalidatePose();
}

}
