/*
 * Builds meshes of simple shapes about the origin, as lists of vertices and indices. Most round
 * ones hand a profile to addLathe, which turns it about Y and lets joinGrid make the triangles;
 * flat-faced ones go through addQuad or faceted. The order of a triangle's corners decides its
 * front, the side that cross(second - first, third - first) points to. addLathe, addCap and
 * addQuad number from the current end of the MeshData, which is how a cylinder gets its side and
 * caps in one mesh.
 */
#include "engine/render/shapes.hpp"

namespace engine {

namespace {

// A full turn has one vertex more than this: the last lies on the first but carries u = 1, so the
// texture does not run backwards across the final segment.
constexpr int RoundSegments = 24;
// Must stay even, since capsule gives half to each end.
constexpr int SphereRings = 12;
constexpr int PlaneCells = 10;

// In the order of addQuad's corners: bottom left, top left, top right, bottom right, with v
// growing downwards.
const std::array<Vec2, 4> WholeQuad{Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)};

/// Joins a grid of (columns + 1) x (rows + 1) vertices, made row by row from `first`, into triangles. Their front is
/// on the side of cross(row direction, column direction), or of the opposite when `flipped`.
void joinGrid(MeshData& data, int first, int columns, int rows, bool flipped = false)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 10 columns and first = 0, row 1 and column 2 give a = 13 and b = 24, its
            // neighbour in the next row; unflipped, the triangles are 13, 24, 25 and 13, 25, 14.
            const int a = first + row * (columns + 1) + column;
            const int b = a + columns + 1;
            if (flipped)
                data.triangles.insert(data.triangles.end(), {a, b + 1, b, a, a + 1, b + 1});
            else
                data.triangles.insert(data.triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
}

/// A circle of a surface of revolution, and the direction of its surface there: outwards and upwards.
struct Ring {
    float radius;
    float height;
    // Of any length but zero, as addLathe normalises it.
    Vec2 normal;
};

/// A surface of revolution about Y, whose `profile(t)` gives the rings from t = 0 at the bottom to 1 at the top.
template <class Profile>
void addLathe(MeshData& data, int rows, Profile profile)
{
    const auto first = static_cast<int>(data.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        const float t = static_cast<float>(row) / static_cast<float>(rows);
        const Ring ring = profile(row, t);
        const Vec2 slant = normalized(ring.normal);
        for (int column = 0; column <= RoundSegments; ++column) {
            const float u = static_cast<float>(column) / RoundSegments;
            const float turn = 2 * Pi * u;
            const Vec3 out{std::sin(turn), 0, std::cos(turn)};
            data.vertices.push_back(
                {out * ring.radius + Vec3(0, ring.height, 0), out * slant.x + Up * slant.y, {u, 1 - t}});
        }
    }
    // Flipped, because rows go up and columns start at +Z towards +X: cross(up, +X) points to -Z,
    // into the shape.
    joinGrid(data, first, RoundSegments, rows, true);
}

/// A flat disc at that height, facing up or down.
void addCap(MeshData& data, float radius, float height, bool facingUp)
{
    // The rim gets vertices of its own, even where the lathe has some in the same place: those
    // carry the side's normals and would make the edge look rounded.
    const auto centre = static_cast<int>(data.vertices.size());
    const Vec3 normal = facingUp ? Up : -Up;
    data.vertices.push_back({{0, height, 0}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= RoundSegments; ++i) {
        const float turn = 2 * Pi * static_cast<float>(i) / RoundSegments;
        const Vec2 out{std::sin(turn), std::cos(turn)};
        data.vertices.push_back({{out.x * radius, height, out.y * radius}, normal, out * 0.5f + 0.5f});
    }
    for (int i = 0; i < RoundSegments; ++i) {
        // No wrapping is needed: the rim has RoundSegments + 1 vertices, so a + 1 exists for the
        // last segment too.
        const int a = centre + 1 + i;
        if (facingUp)
            data.triangles.insert(data.triangles.end(), {centre, a, a + 1});
        else
            data.triangles.insert(data.triangles.end(), {centre, a + 1, a});
    }
}

MeshData cube()
{
    MeshData data;
    for (const Vec3& normal : {Right, -Right, Up, -Up, Forward, -Forward}) {
        // Up and right across the face, as seen from outside.
        const Vec3 upward = std::abs(normal.y) > 0.5f ? Forward : Up;
        // Would be zero if upward ran along the normal, which is why the top and bottom take
        // Forward instead.
        const Vec3 across = cross(normal, upward);
        const Vec3 centre = normal * 0.5f;
        data.addQuad({centre + (-across - upward) * 0.5f, centre + (-across + upward) * 0.5f,
                         centre + (across + upward) * 0.5f, centre + (across - upward) * 0.5f},
            normal, WholeQuad);
    }
    return data;
}

MeshData sphere()
{
    MeshData data;
    addLathe(data, SphereRings, [](int, float t) {
        // From -90 to 90 degrees. At the poles a ring shrinks to a point, and half of the
        // triangles next to it have no area.
        const float latitude = Pi * (t - 0.5f);
        const Vec2 normal{std::cos(latitude), std::sin(latitude)};
        return Ring{0.5f * normal.x, 0.5f * normal.y, normal};
    });
    return data;
}

MeshData capsule()
{
    // Half a unit wide and one tall: two half spheres joined by a tube.
    constexpr float Radius = 0.25f;
    constexpr int HalfRings = SphereRings / 2;
    MeshData data;
    // Rows 0 to 6 make the lower half and 7 to 13 the upper. Rows 6 and 7 are both at latitude 0,
    // at heights -0.25 and 0.25, and the band between them is the tube.
    addLathe(data, 2 * HalfRings + 1, [](int row, float) {
        const bool upper = row > HalfRings;
        const float latitude = Pi * 0.5f * (static_cast<float>(upper ? row - 1 : row) / HalfRings - 1);
        const float centre = upper ? 0.5f - Radius : Radius - 0.5f;
        const Vec2 normal{std::cos(latitude), std::sin(latitude)};
        return Ring{Radius * normal.x, centre + Radius * normal.y, normal};
    });
    return data;
}

MeshData cylinder()
{
    MeshData data;
    addLathe(data, 1, [](int, float t) { return Ring{0.5f, t - 0.5f, {1, 0}}; });
    addCap(data, 0.5f, 0.5f, true);
    addCap(data, 0.5f, -0.5f, false);
    return data;
}

MeshData cone()
{
    MeshData data;
    // The side goes in by 0.5 for a rise of 1, so its normal is (1, 0.5). The tip is a ring of
    // radius 0 whose vertices keep a normal each, for round shading.
    addLathe(data, 1, [](int, float t) { return Ring{0.5f * (1 - t), t - 0.5f, {1, 0.5f}}; });
    addCap(data, 0.5f, -0.5f, false);
    return data;
}

/// Flat faces, each given by its corners as seen from outside.
MeshData faceted(std::initializer_list<std::vector<Vec3>> faces)
{
    MeshData data;
    for (const std::vector<Vec3>& face : faces) {
        const auto first = static_cast<int>(data.vertices.size());
        // The first three corners settle the normal, so they must not lie on one line.
        const Vec3 normal = normalized(cross(face[1] - face[0], face[2] - face[0]));
        for (const Vec3& corner : face)
            data.vertices.push_back({corner, normal, {corner.x + 0.5f, 0.5f - corner.y}});
        // A fan from the first corner, so a face must be convex; four corners give 0, 1, 2 and 0,
        // 2, 3.
        for (int i = 2; i < static_cast<int>(face.size()); ++i)
            data.triangles.insert(data.triangles.end(), {first, first + i - 1, first + i});
    }
    return data;
}

MeshData pyramid()
{
    const Vec3 tip{0, 0.5f, 0};
    const Vec3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f}, c{0.5f, -0.5f, 0.5f}, d{-0.5f, -0.5f, 0.5f};
    return faceted({{a, tip, b}, {b, tip, c}, {c, tip, d}, {d, tip, a}, {a, b, c, d}});
}

MeshData wedge()
{
    // Low at -Z, rising to full height at +Z.
    const Vec3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f}, c{0.5f, -0.5f, 0.5f}, d{-0.5f, -0.5f, 0.5f};
    const Vec3 e{0.5f, 0.5f, 0.5f}, f{-0.5f, 0.5f, 0.5f};
    return faceted({{a, b, c, d}, {a, f, e, b}, {d, c, e, f}, {b, e, c}, {a, d, f}});
}

MeshData torus()
{
    constexpr float Tube = 0.125f;
    // Puts the outer edge at 0.375 + 0.125 = 0.5 and leaves a hole of radius 0.25.
    constexpr float Ring = 0.5f - Tube;
    MeshData data;
    const auto first = static_cast<int>(data.vertices.size());
    for (int row = 0; row <= RoundSegments; ++row) {
        const float v = static_cast<float>(row) / RoundSegments;
        const float around = 2 * Pi * v;
        for (int column = 0; column <= RoundSegments; ++column) {
            const float u = static_cast<float>(column) / RoundSegments;
            const float turn = 2 * Pi * u;
            const Vec3 out{std::sin(turn), 0, std::cos(turn)};
            // Goes round the tube from the inner side, down, out and up again, so the seam of v
            // lies in the hole.
            const Vec3 normal = out * -std::cos(around) + Up * -std::sin(around);
            data.vertices.push_back({out * Ring + normal * Tube, normal, {u, v}});
        }
    }
    joinGrid(data, first, RoundSegments, RoundSegments, true);
    return data;
}

MeshData quad()
{
    MeshData data;
    data.addQuad(
        {Vec3(-0.5f, -0.5f, 0), Vec3(-0.5f, 0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(0.5f, -0.5f, 0)}, -Forward, WholeQuad);
    return data;
}

MeshData plane()
{
    MeshData data;
    for (int row = 0; row <= PlaneCells; ++row) {
        for (int column = 0; column <= PlaneCells; ++column) {
            const Vec2 share = Vec2(column, row) / static_cast<float>(PlaneCells);
            data.vertices.push_back({{share.x - 0.5f, 0, share.y - 0.5f}, Up, {share.x, 1 - share.y}});
        }
    }
    // Not flipped: rows go towards +Z and columns towards +X, and the cross product of these
    // points up.
    joinGrid(data, 0, PlaneCells, PlaneCells);
    return data;
}

}

void MeshData::addQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const std::array<Vec2, 4>& uvs)
{
    // Taken before the corners go in, so that quads can be added one after another.
    const auto first = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices.push_back({corners[i], normal, uvs[i]});
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

MeshData glowShape(bool halo)
{
    if (halo) {
        MeshData data = sphere();
        // Doubles the radius from 0.5 to 1. The alpha is the same at each vertex; the BEAM feature
        // of the surface shader is what thins the glow towards the rim.
        for (Vertex& vertex : data.vertices) {
            vertex.position *= 2.0f;
            vertex.color = Color::White.withAlpha(0.6f);
        }
        return data;
    }
    constexpr int Rows = 6;
    MeshData data;
    for (int row = 0; row <= Rows; ++row) {
        const float along = static_cast<float>(row) / Rows;
        for (int column = 0; column <= RoundSegments; ++column) {
            const float turn = 2 * Pi * static_cast<float>(column) / RoundSegments;
            const Vec3 out{std::cos(turn), std::sin(turn), 0};
            // Halfway along this is 0.25. Colours blend in a straight line between rows, so the
            // curve needs several of them.
            const float fade = (1 - along) * (1 - along);
            data.vertices.push_back(
                {out * along + Vec3(0, 0, along), normalized(out - Vec3(0, 0, 1)), {}, Color::White.withAlpha(fade)});
        }
    }
    joinGrid(data, 0, RoundSegments, Rows);
    return data;
}

std::optional<MeshData> shape(std::string_view name)
{
    // Made at the first call and kept. It holds functions, not meshes, so each call builds its
    // mesh anew; a caller that draws it often should keep the result. Names must match exactly,
    // capitals included.
    static const std::map<std::string_view, MeshData (*)()> Shapes{{"cube", cube}, {"sphere", sphere},
        {"capsule", capsule}, {"cylinder", cylinder}, {"cone", cone}, {"pyramid", pyramid}, {"wedge", wedge},
        {"torus", torus}, {"quad", quad}, {"plane", plane}};
    const auto found = Shapes.find(name);
    if (found == Shapes.end())
        return std::nullopt;
    return found->second();
}

}
