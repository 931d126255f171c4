/*
 * Builds small solids as flat lists of triangle corners, three entries to a triangle and no index
 * list. The box and wedge builders describe their faces as outlines, and one shared routine cuts
 * these into triangles and settles the winding, so an outline may run in either direction. Two
 * such lists can be joined end to end, as each holds whole triangles.
 */
#pragma once

#include "engine/math/math.hpp"

#include <vector>

namespace test {

using Shape = std::vector<engine::Vec3>;

/// The faces of a convex solid as triangles, wound anticlockwise seen from outside, or the other way when inverted.
inline Shape convexSolid(const std::vector<Shape>& faces, bool inverted = false)
{
    using engine::Vec3;
    Vec3 middle;
    int count = 0;
    for (const Shape& face : faces) {
        for (const Vec3& corner : face)
            middle += corner, ++count;
    }
    // The mean of the corners lies inside a convex solid, so it can tell outside from inside
    // below. At least one corner is needed, because the count divides.
    middle /= static_cast<float>(count);
    Shape corners;
    for (const Shape& face : faces) {
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), fewer than three
        // give nothing.
        for (std::size_t i = 1; i + 1 < face.size(); ++i) {
            const Vec3 &a = face[0], &b = face[i], &c = face[i + 1];
            const bool outwards = dot(cross(b - a, c - a), a - middle) > 0;
            if (outwards != inverted)
                corners.insert(corners.end(), {a, b, c});
            else
                corners.insert(corners.end(), {a, c, b});
        }
    }
    return corners;
}

/// A box along the world's axes.
inline Shape box(engine::Vec3 center, engine::Vec3 size, bool inverted = false)
{
    using engine::Vec3;
    const Vec3 half = size / 2.0f;
    std::vector<Shape> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Shape face;
            // The pairs walk round the square; in another order the outline would cross itself and
            // the fan would not cover the face.
            for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
                Vec3 corner;
                corner[axis] = side;
                corner[u] = static_cast<float>(a);
                corner[v] = static_cast<float>(b);
                face.push_back(center + corner * half);
            }
            faces.push_back(face);
        }
    }
    return convexSolid(faces, inverted);
}

/// A block whose top rises along z from the corner's height by `rise` over its depth.
inline Shape wedge(engine::Vec3 corner, engine::Vec3 size, float rise, bool inverted = false)
{
    using engine::Vec3;
    // The far edge gets the rise: with size.y 1 and rise 2 the top goes from height 1 to 3.
    const Vec3 x{size.x, 0, 0}, z{0, 0, size.z}, low{0, size.y, 0}, high{0, size.y + rise, 0};
    const Vec3 a = corner, b = corner + x, c = corner + x + z, d = corner + z;
    return convexSolid({{a, b, c, d}, {a + low, b + low, c + high, d + high}, {a, b, b + low, a + low},
                           {d, c, c + high, d + high}, {a, d, d + high, a + low}, {b, c, c + high, b + low}},
        inverted);
}

inline void append(Shape& shape, const Shape& more)
{
    shape.insert(shape.end(), more.begin(), more.end());
}

}
