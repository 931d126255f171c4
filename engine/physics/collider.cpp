#include "engine/physics/collider.hpp"

#include "engine/content/type.hpp"
#include "engine/physics/world.hpp"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// How finely round shapes are cut into triangles: segments round the axis, and rings from pole to equator.
constexpr int RoundSegments = 12;
constexpr int RoundRings = 3;
/// No form is thinner than this, so that the simulation can tell its inside from its outside.
constexpr float Thinnest = 0.001f;
/// The simulation's skin on a box, which it keeps within the box.
constexpr float BoxMargin = 0.04f;

Bounds boundsOf(std::span<const Vec3> points)
{
    if (points.empty())
        return {};
    Bounds bounds{points[0], points[0]};
    for (Vec3 point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

float largest(Vec3 v)
{
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// The triangles of a box of unit size around the origin, outward, as indices of its corners: bit 0 is x, 1 y, 2 z.
constexpr std::array<int, 36> BoxTriangles{
    0, 2, 3, 0, 3, 1, // -z
    4, 5, 7, 4, 7, 6, // +z
    0, 4, 6, 0, 6, 2, // -x
    1, 3, 7, 1, 7, 5, // +x
    0, 1, 5, 0, 5, 4, // -y
    2, 6, 7, 2, 7, 3, // +y
};

std::array<Vec3, 8> boxCorners(const Object& object, Vec3 center, Vec3 size)
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        corners[i] = object.toWorldPoint(center + sign * size);
    }
    return corners;
}

/// Two half spheres joined by a tube along `axis`, which stands for the sphere when the tube has no length.
void appendRound(std::vector<Vec3>& corners, Vec3 middle, Quat axes, float radius, float halfTube)
{
    const auto point = [&](int ring, int segment) {
        // Rings run from -RoundRings (the lower pole) to +RoundRings, with the equator doubled for the tube.
        const int latitude = ring <= RoundRings ? ring - RoundRings : ring - RoundRings - 1;
        const float up = static_cast<float>(latitude) / RoundRings * Pi / 2;
        const float round = static_cast<float>(segment) / RoundSegments * 2 * Pi;
        const float across = std::cos(up) * radius;
        const float lift = std::sin(up) * radius + (ring <= RoundRings ? -halfTube : halfTube);
        return middle + axes * Vec3(std::cos(round) * across, lift, std::sin(round) * across);
    };
    for (int ring = 0; ring < 2 * RoundRings + 1; ++ring) {
        for (int segment = 0; segment < RoundSegments; ++segment) {
            const Vec3 a = point(ring, segment), b = point(ring, segment + 1);
            const Vec3 c = point(ring + 1, segment), d = point(ring + 1, segment + 1);
            // Facing out: the segments turn from x towards z, which is clockwise seen from above. The poles, and a
            // sphere's tube, leave triangles without area.
            for (const std::array<Vec3, 3>& triangle : {std::array{a, c, b}, std::array{b, c, d}}) {
                if (length(cross(triangle[1] - triangle[0], triangle[2] - triangle[0])) > radius * radius * 1e-4f)
                    corners.insert(corners.end(), triangle.begin(), triangle.end());
            }
        }
    }
}

}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::describe(Type<Collider>& type)
{
    type.field("InNavigation", &Collider::InNavigation);
    type.field("IsTrigger", &Collider::isTrigger_);
    type.readable("isTrigger", &Collider::isTrigger_);
    type.readable("overlaps", &Collider::overlaps);
}

void Collider::setTrigger(bool isTrigger)
{
    if (std::exchange(isTrigger_, isTrigger) == isTrigger || !volume_)
        return;
    // A solid and a trigger live in different places in the simulation.
    World& world = physics().world();
    world.remove(*this);
    world.add(*this);
}

Ref<RigidBody> Collider::body() const
{
    return object().getInParent<RigidBody>();
}

Bounds Collider::bounds() const
{
    return measure();
}

void Collider::appendTriangles(std::vector<Vec3>& corners) const
{
    triangulate(corners);
}

int Collider::overlaps() const
{
    return volume_ ? physics().world().overlapsOf(*volume_) : 0;
}

bool Collider::isMovedByBody() const
{
    return volume_ && volume_->body;
}

void Collider::reshape()
{
    if (volume_)
        physics().world().reshape(*this);
}

void Collider::onEnable()
{
    physics().world().add(*this);
}

void Collider::onDisable()
{
    if (volume_)
        physics().world().remove(*this);
}

void Collider::onPoseChanged()
{
    if (volume_)
        physics().world().poseChanged(*this);
}

void Collider::onHierarchyChanged()
{
    if (volume_)
        physics().world().hierarchyChanged(*this);
}

void BoxCollider::describe(Type<BoxCollider>& type)
{
    type.base<Collider>();
    type.field("Center", &BoxCollider::center_);
    type.field("Size", &BoxCollider::size_);
}

void BoxCollider::setCenter(Vec3 center)
{
    center_ = center;
    reshape();
}

void BoxCollider::setSize(Vec3 size)
{
    size_ = size;
    reshape();
}

std::unique_ptr<Shape> BoxCollider::makeShape(Vec3 scale) const
{
    const Vec3 half = glm::max(glm::abs(size_ * scale) / 2.0f, Vec3(Thinnest));
    auto shape = std::make_unique<Shape>();
    shape->form = std::make_unique<btBoxShape>(toBullet(half));
    shape->form->setMargin(std::min({BoxMargin, half.x / 2, half.y / 2, half.z / 2}));
    shape->center = center_ * scale;
    return shape;
}

Bounds BoxCollider::measure() const
{
    return boundsOf(boxCorners(object(), center_, size_));
}

void BoxCollider::triangulate(std::vector<Vec3>& corners) const
{
    const std::array<Vec3, 8> box = boxCorners(object(), center_, size_);
    // A mirroring scale turns the triangles inside out.
    const Vec3 scale = object().scale();
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (std::size_t i = 0; i < BoxTriangles.size(); i += 3) {
        corners.push_back(box[BoxTriangles[i]]);
        corners.push_back(box[BoxTriangles[mirrored ? i + 2 : i + 1]]);
        corners.push_back(box[BoxTriangles[mirrored ? i + 1 : i + 2]]);
    }
}

void SphereCollider::describe(Type<SphereCollider>& type)
{
    type.base<Collider>();
    type.field("Center", &SphereCollider::center_);
    type.field("Radius", &SphereCollider::radius_);
}

void SphereCollider::setCenter(Vec3 center)
{
    center_ = center;
    reshape();
}

void SphereCollider::setRadius(float radius)
{
    radius_ = radius;
    reshape();
}

std::unique_ptr<Shape> SphereCollider::makeShape(Vec3 scale) const
{
    auto shape = std::make_unique<Shape>();
    shape->form = std::make_unique<btSphereShape>(std::max(std::abs(radius_) * largest(scale), Thinnest));
    shape->center = center_ * scale;
    return shape;
}

Bounds SphereCollider::measure() const
{
    const Vec3 middle = object().toWorldPoint(center_);
    const Vec3 reach(std::abs(radius_) * largest(object().scale()));
    return {middle - reach, middle + reach};
}

void SphereCollider::triangulate(std::vector<Vec3>& corners) const
{
    appendRound(
        corners, object().toWorldPoint(center_), object().rotation(), std::abs(radius_) * largest(object().scale()), 0);
}

namespace {

/// The capsule's radius and half the length of its tube under a scale.
std::pair<float, float> capsuleExtent(float radius, float height, int axis, Vec3 scale)
{
    const Vec3 across = glm::abs(scale);
    const float scaledRadius = std::abs(radius) * std::max(across[(axis + 1) % 3], across[(axis + 2) % 3]);
    const float halfTube = std::max(std::abs(height) * across[axis] / 2 - scaledRadius, 0.0f);
    return {std::max(scaledRadius, Thinnest), halfTube};
}

/// Turns the capsule's own y onto its axis.
Quat capsuleAxes(CapsuleCollider::Axis axis)
{
    switch (axis) {
    case CapsuleCollider::Axis::X:
        return angleAxis(-90, Forward);
    case CapsuleCollider::Axis::Z:
        return angleAxis(90, Right);
    default:
        return {};
    }
}

}

void CapsuleCollider::describe(Type<CapsuleCollider>& type)
{
    type.base<Collider>();
    type.field("Center", &CapsuleCollider::center_);
    type.field("Radius", &CapsuleCollider::radius_);
    type.field("Height", &CapsuleCollider::height_);
    type.field("Axis", &CapsuleCollider::axis_);
}

void CapsuleCollider::setCenter(Vec3 center)
{
    center_ = center;
    reshape();
}

void CapsuleCollider::setRadius(float radius)
{
    radius_ = radius;
    reshape();
}

void CapsuleCollider::setHeight(float height)
{
    height_ = height;
    reshape();
}

std::unique_ptr<Shape> CapsuleCollider::makeShape(Vec3 scale) const
{
    const auto [radius, halfTube] = capsuleExtent(radius_, height_, static_cast<int>(axis_), scale);
    auto shape = std::make_unique<Shape>();
    switch (axis_) {
    case Axis::X:
        shape->form = std::make_unique<btCapsuleShapeX>(radius, 2 * halfTube);
        break;
    case Axis::Y:
        shape->form = std::make_unique<btCapsuleShape>(radius, 2 * halfTube);
        break;
    case Axis::Z:
        shape->form = std::make_unique<btCapsuleShapeZ>(radius, 2 * halfTube);
        break;
    }
    shape->center = center_ * scale;
    return shape;
}

Bounds CapsuleCollider::measure() const
{
    const auto [radius, halfTube] = capsuleExtent(radius_, height_, static_cast<int>(axis_), object().scale());
    const Vec3 middle = object().toWorldPoint(center_);
    const Vec3 along = object().rotation() * (capsuleAxes(axis_) * Up) * halfTube;
    const Vec3 reach(radius);
    return {glm::min(middle - along, middle + along) - reach, glm::max(middle - along, middle + along) + reach};
}

void CapsuleCollider::triangulate(std::vector<Vec3>& corners) const
{
    const auto [radius, halfTube] = capsuleExtent(radius_, height_, static_cast<int>(axis_), object().scale());
    appendRound(corners, object().toWorldPoint(center_), object().rotation() * capsuleAxes(axis_), radius, halfTube);
}

}
