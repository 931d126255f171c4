#pragma once

#include "engine/navigation/navigation.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// What a mesh is built for; see NavSurface.
struct NavSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.3f;
    float maxSlope = 45; ///< degrees
    float cellSize = 0.15f;
};

/// The surfaces that a mesh is built on, gathered one shape at a time.
struct NavGeometry {
    std::vector<Vec3> corners; ///< three a triangle
    std::vector<bool> twoSided; ///< one a triangle: it can be stood on from either side

    /// A closed shape's triangles face outwards, whichever way round they are wound; an open shape's face both ways.
    void add(std::span<const Vec3> shape);
};

/// The number of a polygon of the mesh; 0 for none.
using NavPolygon = std::uint32_t;

/// A point of the mesh and the polygon that it lies on.
struct NavPoint {
    NavPolygon polygon = 0;
    Vec3 position;
};

/// The polygons that a path crosses, from its start's onwards, and where it ends.
struct NavCorridor {
    std::vector<NavPolygon> polygons;
    Vec3 end;
    bool partial = false;

    bool empty() const { return polygons.empty(); }
};

/// A walkable surface made of convex polygons, with the queries that agents and paths need.
class NavMesh {
public:
    /// Empty when nothing in the geometry can be walked on.
    static std::shared_ptr<NavMesh> build(const NavGeometry& geometry, const NavSettings& settings);

    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    const NavSettings& settings() const { return settings_; }
    int polygonCount() const;

    /// The nearest point of the mesh to one on or beside it.
    std::optional<NavPoint> nearest(Vec3 point) const;
    // These two fill in what they are given, whose room is used again.
    /// Empty when the polygons are not connected at all; partial when the goal cannot be reached.
    void plan(NavPoint from, NavPoint to, NavCorridor& corridor) const;
    /// The corners along the corridor, from a point on its first polygon.
    void corners(Vec3 from, const NavCorridor& corridor, NavPath& path) const;
    /// Slides over the surface as far as it goes towards the target, keeping the corridor up with where it ends; the
    /// corridor is emptied when the move leaves it altogether.
    NavPoint move(NavPoint from, Vec3 target, NavCorridor& corridor) const;
    /// The full path between two points on or beside the mesh.
    std::optional<NavPath> findPath(Vec3 from, Vec3 to) const;

private:
    struct Detour;

    explicit NavMesh(const NavSettings& settings);

    NavSettings settings_;
    std::unique_ptr<Detour> detour_;
};

}
