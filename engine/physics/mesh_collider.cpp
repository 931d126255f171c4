/*
 * Builds the collision shape of a mesh, either as a convex hull or as its exact triangles, and an
 * empty shape when there is nothing to build from. The scale is baked into the points, so a shape
 * fits only the scale it was made for. Bounds and triangulation read the mesh itself in world
 * space, whichever form was chosen.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/world.hpp"
#include "engine/render/mesh.hpp"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// The simulation's skin around a hull, which lies outside it: thin, so that a hull rests where it is drawn.
constexpr float HullMargin = 0.005f;

}

void MeshCollider::describe(Type<MeshCollider>& type)
{
    type.base<Collider>();
    type.field("Mesh", &MeshCollider::mesh_);
    type.field("Convex", &MeshCollider::convex_);
}

void MeshCollider::setMesh(const Ref<Mesh>& mesh)
{
    // Must come before reshape(), because makeShape() reads the mesh from this field.
    mesh_ = mesh;
    reshape();
}

std::unique_ptr<Shape> MeshCollider::makeShape(Vec3 scale) const
{
    auto shape = std::make_unique<Shape>();
    // The empty shape keeps the form from being null, so callers need no special case.
    if (!mesh_ || mesh_->triangles().empty()) {
        shape->form = std::make_unique<btEmptyShape>();
        return shape;
    }
    const std::vector<Vertex>& vertices = mesh_->vertices();
    // A body moves its hull; only the still world can afford the triangles themselves.
    if (convex_ || isTrigger() || isMovedByBody()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // False puts off recomputing the bounds at each point; recalcLocalAabb() does it once,
        // after the margin that the bounds include is set.
        for (const Vertex& vertex : vertices)
            hull->addPoint(toBullet(vertex.position * scale), false);
        hull->optimizeConvexHull();
        hull->setMargin(HullMargin);
        hull->recalcLocalAabb();
        shape->form = std::move(hull);
        return shape;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const std::vector<int>& corners = mesh_->triangles();
    // Leftover indices that make no whole triangle are ignored: 7 indices give triangles at 0 and
    // 3.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(toBullet(vertices[corners[i]].position * scale),
            toBullet(vertices[corners[i + 1]].position * scale), toBullet(vertices[corners[i + 2]].position * scale));
    }
    shape->form = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // Bullet's shape only points to the triangles, so the Shape must own them alongside it.
    shape->triangles = std::move(triangles);
    return shape;
}

Bounds MeshCollider::measure() const
{
    if (!mesh_ || mesh_->vertices().empty())
        return {object().position(), object().position()};
    const Vec3 first = object().toWorldPoint(mesh_->vertices()[0].position);
    // Starts from a real vertex, not zero: points at x 5 and 7 give 5 to 7, not 0 to 7.
    Bounds bounds{first, first};
    for (const Vertex& vertex : mesh_->vertices()) {
        const Vec3 point = object().toWorldPoint(vertex.position);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void MeshCollider::triangulate(std::vector<Vec3>& corners) const
{
    if (!mesh_)
        return;
    // Appends three world points a triangle and leaves what is already in the list.
    for (const int corner : mesh_->triangles())
        corners.push_back(object().toWorldPoint(mesh_->vertices()[corner].position));
}

}
