/*
 * Draws spheres and cubes at given places, using two meshes and a material that all callers share.
 * The first draw builds the meshes through the one MeshCreator, and later draws only make a matrix
 * and hand it to the scenery with the kept mesh. A sphere starts as a subdivided cube, so both
 * shapes go through the same face table, the same splitting and the same build step.
 */
#include "devtools/debug/debug_draw.hpp"

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/scenery.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Tarsel {
namespace {

constexpr std::string_view ShaderName = "Custom/DebugShader";
constexpr int SphereSubdivisions = 3;
constexpr float SphereScale = 0.5f; ///< of the radius asked for

using engine::Vec2;
using engine::Vec3;

/// The order in which most faces take their corners a, b, c, d into two triangles.
constexpr std::array<int, 6> Usual{0, 3, 2, 2, 1, 0};
// The top's corners are listed the other way round, so this order turns against the usual one.
// With it, the triangles of all six faces wind counterclockwise seen from outside.
constexpr std::array<int, 6> Top{0, 1, 2, 2, 3, 0};
// Winds as the usual order does, but splits the face between corners 1 and 3 instead of 0 and 2.
constexpr std::array<int, 6> Bottom{1, 0, 3, 3, 2, 1};

// Each face brings its own four corners, so the cube starts with 24 vertices instead of 8, and
// faces that meet at an edge can differ in their uvs there.
struct Face {
    std::array<Vec3, 4> corners;
    std::array<Vec2, 4> uvs;
    std::array<int, 6> order;
};

const std::array<Face, 6>& cubeFaces()
{
    static const std::array<Face, 6> faces{{
        {{{{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}}}, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, Usual},
        {{{{1, -1, 1}, {1, 1, 1}, {1, 1, -1}, {1, -1, -1}}}, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, Usual},
        {{{{1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}}}, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, Usual},
        {{{{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}}, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, Usual},
        {{{{1, 1, 1}, {1, 1, -1}, {-1, 1, -1}, {-1, 1, 1}}}, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, Top},
        {{{{1, -1, 1}, {1, -1, -1}, {-1, -1, -1}, {-1, -1, 1}}}, {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, Bottom},
    }};
    return faces;
}

}

DebugDraw::MeshCreator DebugDraw::creator;

// Returns the new vertex's index. Positions, uvs and index must grow together, since triangles
// refer to both lists by that one number.
int DebugDraw::MeshCreator::addVertex(Vec3 position, Vec2 uv)
{
    positions.push_back(position);
    uvs.push_back(uv);
    return index++;
}

// Two triangles that share an edge must get the same vertex in its middle, or the face would come
// apart into separate vertices. The smaller index goes into the upper half of the key, so the
// edges 2 to 5 and 5 to 2 find the same entry.
int DebugDraw::MeshCreator::middlePoint(int a, int b)
{
    const auto [low, high] = std::minmax(a, b);
    const std::int64_t key = (std::int64_t(low) << 32) + high;
    if (const auto cached = middlePointIndexCache.find(key); cached != middlePointIndexCache.end())
        return cached->second;
    const int middle = addVertex((positions[a] + positions[b]) * 0.5f, (uvs[a] + uvs[b]) * 0.5f);
    middlePointIndexCache.emplace(key, middle);
    return middle;
}

void DebugDraw::MeshCreator::addFace(
    const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& faceUvs, const std::array<int, 6>& order)
{
    // Taken before the corners are added, because the order counts from the face's own first
    // vertex.
    const int first = index;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        addVertex(corners[corner], faceUvs[corner]);
    for (const int corner : order)
        triangles.push_back(first + corner);
}

// Each pass turns a triangle into four, so the 12 of the plain cube become 768 after three passes.
// A count of 0 leaves the cube as it is.
engine::Ref<engine::Mesh> DebugDraw::MeshCreator::CreateCube(int subdivisions)
{
    positions.clear();
    uvs.clear();
    triangles.clear();
    index = 0;
    // The keys are vertex indices of the mesh built before and would name wrong vertices in this
    // one.
    middlePointIndexCache.clear();
    for (const Face& face : cubeFaces())
        addFace(face.corners, face.uvs, face.order);

    for (int pass = 0; pass < subdivisions; ++pass) {
        std::vector<int> finer;
        finer.reserve(triangles.size() * 4);
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const int p1 = triangles[t], p2 = triangles[t + 1], p3 = triangles[t + 2];
            const int m12 = middlePoint(p1, p2);
            const int m23 = middlePoint(p2, p3);
            const int m31 = middlePoint(p3, p1);
            // One triangle at each old corner, then the one between the three middles, all wound
            // as their parent was.
            finer.insert(finer.end(), {p1, m12, m31, p2, m23, m12, p3, m31, m23, m12, m23, m31});
        }
        triangles = std::move(finer);
    }
    return build();
}

// Every vertex lies on the cube's surface, so none has a length of zero when it is normalized. The
// normals from the cube no longer fit the moved vertices and are worked out again.
engine::Ref<engine::Mesh> DebugDraw::MeshCreator::CreateSphere(int subdivisions)
{
    engine::Ref<engine::Mesh> mesh = CreateCube(subdivisions);
    std::vector<Vec3> round = mesh->positions();
    for (Vec3& position : round)
        position = engine::normalized(position);
    mesh->setPositions(round);
    mesh->recalculateNormals();
    return mesh;
}

engine::Ref<engine::Mesh> DebugDraw::MeshCreator::build() const
{
    std::vector<engine::Vertex> vertices(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v)
        vertices[v] = {.position = positions[v], .uv = uvs[v]};
    engine::Ref<engine::Mesh> mesh = engine::content().create<engine::Mesh>();
    mesh->set(vertices, triangles);
    mesh->recalculateNormals();
    return mesh;
}

std::vector<engine::Vec4> DebugDraw::MeshCreator::RecalculateTangents(const engine::Mesh& mesh)
{
    const std::vector<engine::Vertex>& vertices = mesh.vertices();
    const std::vector<int>& corners = mesh.triangles();
    std::vector<Vec3> tangents(vertices.size()), bitangents(vertices.size());
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const engine::Vertex &a = vertices[corners[t]], &b = vertices[corners[t + 1]], &c = vertices[corners[t + 2]];
        const Vec3 edge1 = b.position - a.position, edge2 = c.position - a.position;
        const Vec2 step1 = b.uv - a.uv, step2 = c.uv - a.uv;
        const float determinant = step1.x * step2.y - step2.x * step1.y;
        // A triangle whose uvs span no area has no direction of growing u, so it adds nothing
        // instead of dividing by zero.
        const float r = determinant == 0 ? 0 : 1 / determinant;
        const Vec3 tangent = (edge1 * step2.y - edge2 * step1.y) * r;
        const Vec3 bitangent = (edge2 * step1.x - edge1 * step2.x) * r;
        for (int corner = 0; corner < 3; ++corner) {
            tangents[corners[t + corner]] += tangent;
            bitangents[corners[t + corner]] += bitangent;
        }
    }
    std::vector<engine::Vec4> result(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const Vec3 normal = vertices[v].normal;
        // Takes away the part that points along the normal, so the summed tangent lies in the
        // surface again.
        const Vec3 along = engine::normalized(tangents[v] - normal * glm::dot(normal, tangents[v]));
        // With the normal along z and u along x, the cross product points along y. If v grows
        // towards minus y, the dot product is negative and the result is -1.
        const float handedness = glm::dot(glm::cross(normal, along), bitangents[v]) < 0 ? -1.0f : 1.0f;
        result[v] = engine::Vec4(along, handedness);
    }
    return result;
}

void DebugDraw::setUp()
{
    if (!solidSphere)
        solidSphere = creator.CreateSphere(SphereSubdivisions);
    if (!solidCube)
        solidCube = creator.CreateCube(0);
}

void DebugDraw::DrawSphere(Vec3 position, float radius, engine::Color color)
{
    setUp();
    const engine::Mat4 matrix = glm::scale(glm::translate(engine::Mat4(1), position), Vec3(radius * SphereScale));
    draw(solidSphere, matrix, color);
}

void DebugDraw::DrawCube(Vec3 position, engine::Quat rotation, float size, engine::Color color)
{
    setUp();
    // Read from the right: the cube is scaled, then turned about its own centre, then moved into
    // place.
    const engine::Mat4 matrix =
        glm::scale(glm::translate(engine::Mat4(1), position) * glm::mat4_cast(rotation), Vec3(size));
    draw(solidCube, matrix, color);
}

void DebugDraw::draw(engine::Ref<engine::Mesh>& mesh, const engine::Mat4& matrix, engine::Color color)
{
    // The shader is the content's, and the engine made anew starts without it.
    if (!material)
        material = engine::content().resource<engine::Material>(ShaderName);
    if (!material) {
        material = engine::content().create<engine::Material>();
        material->lit = false;
    }
    engine::scenery().drawMesh(mesh, matrix, material, color, 0);
}

}
