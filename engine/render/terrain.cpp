/*
 * Covers the ground with a grid of cells, each with a slot in patches_ that stays empty until a
 * camera's eye comes near. submit then has buildPatch fill the slot, and hands the patches in
 * reach to the draw queue. The details are placed by chance, which gives the same numbers for the
 * same cell, so a patch that was freed and built again with unchanged settings looks as it did.
 */
#include "engine/render/terrain.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/scenes.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

/// The side of a patch of details, in metres.
constexpr float PatchSide = 5;
/// The most details one patch takes, however dense.
constexpr int MostPerPatch = 4000;
/// A patch is let go only this much further away than it was made, so that it does not come and go.
constexpr float KeepFactor = 1.5f;

float chance(std::uint64_t seed, int number, int purpose)
{
    std::uint64_t bits =
        seed + static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ull + purpose * 0x632BE59BD9B4E019ull;
    bits ^= bits >> 30;
    bits *= 0xBF58476D1CE4E5B9ull;
    bits ^= bits >> 27;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

}

void Terrain::describe(Type<Terrain>& type)
{
    type.base<Renderer>();
    type.field("Size", &Terrain::size);
    type.field("Detail", &Terrain::detail);
    type.field("DetailSize", &Terrain::detailSize);
    type.field("Density", &Terrain::density);
    type.field("DetailDistance", &Terrain::detailDistance);
    type.field("CollectDetailPatches", &Terrain::collectDetailPatches);
    // Counts the slots that hold a patch, not the cells.
    type.readable("Patches", [](const Terrain& terrain) {
        return static_cast<int>(std::ranges::count_if(terrain.patches_, [](const auto& patch) { return bool(patch); }));
    });
}

Ref<Terrain> Terrain::active()
{
    return findComponent<Terrain>();
}

void Terrain::submit(DrawQueue& queue)
{
    if (!queue.seesLayer(object().layer()))
        return;
    // Rounded up, so the last cells can be narrower: a size of 12 gives 3 cells with corners at
    // -6, -1 and 4, and the last is 2 wide.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::ceil(size / PatchSide)), glm::ivec2(1));
    patches_.resize(static_cast<std::size_t>(cells.x) * cells.y);
    // A light's picture shows the patches that the camera's does, and neither builds nor lets go of any: around the
    // light, those near the camera would be let go and built again for each picture.
    const bool aroundTheEye = !queue.forShadows();
    if (aroundTheEye)
        eye_ = object().toLocalPoint(queue.eye());
    const Vec3 eye = eye_;
    const Mat4& matrix = object().matrix();
    const Ref<Material> detailMaterial = sharedMaterial(slotCount() > 1 ? 1 : 0);
    if (slotCount() > 1) {
        // Made once, one unit wide, and stretched at each draw, so that a change of size needs no
        // new mesh.
        if (ground_.vertices().empty()) {
            const MeshData plane = *shape("plane");
            ground_.set(plane.vertices, plane.triangles);
        }
        const Mat4 stretch = matrix * glm::scale(Mat4(1), Vec3(size.x, 1, size.y));
        if (queue.mayShow(ground_.bounds(), stretch))
            queue.add(ground_, 0, stretch, sharedMaterial().get(), tint, object().layer(), castsShadows);
    }
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const Vec2 corner = -size / 2.0f + Vec2(column, row) * PatchSide;
            const Vec2 extent = glm::min(Vec2(PatchSide), size / 2.0f - corner);
            const Vec2 centre = corner + extent / 2.0f;
            const float away = glm::distance(Vec2(eye.x, eye.z), centre);
            std::unique_ptr<Mesh>& patch = patches_[static_cast<std::size_t>(row) * cells.x + column];
            // With a detailDistance of 20, a patch is built within 20, not drawn from there on,
            // and freed past 30. Until then it stays as built: new values of detail or density
            // reach only patches made later.
            if (aroundTheEye && !patch && detail && density > 0 && away < detailDistance)
                patch = buildPatch(corner, extent, static_cast<std::uint64_t>(row) * cells.x + column);
            else if (aroundTheEye && patch && collectDetailPatches && away > detailDistance * KeepFactor)
                patch.reset();
            // The count of a sparse patch may round to 0; its empty mesh stays in the slot, so it
            // is not built again for each picture.
            if (patch && away < detailDistance && !patch->triangles().empty() && queue.mayShow(patch->bounds(), matrix))
                queue.add(*patch, 0, matrix, detailMaterial.get(), tint, object().layer(), castsShadows);
        }
    }
}

std::unique_ptr<Mesh> Terrain::buildPatch(Vec2 corner, Vec2 extent, std::uint64_t seed) const
{
    // A full cell of 25 square metres at a density of 1 gives 25 details; at 200, the 5000 are cut
    // to 4000.
    const int count = std::min(static_cast<int>(std::lround(density * extent.x * extent.y)), MostPerPatch);
    const std::vector<Vertex>& shape = detail->vertices();
    const std::vector<int>& corners = detail->triangles();
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    vertices.reserve(shape.size() * count);
    triangles.reserve(corners.size() * count);
    for (int i = 0; i < count; ++i) {
        const Vec2 place = corner + Vec2(chance(seed, i, 0), chance(seed, i, 1)) * extent;
        const float turn = chance(seed, i, 2) * 2 * Pi;
        const float grow = 0.7f + 0.6f * chance(seed, i, 3);
        // Scales first, then turns, then moves. The lift of half the height stands a detail on the
        // ground if its mesh is one unit tall and centred on its origin.
        const Mat4 pose = glm::translate(Mat4(1), Vec3(place.x, detailSize.y * grow / 2, place.y))
            * glm::rotate(Mat4(1), turn, Up) * glm::scale(Mat4(1), detailSize * grow);
        // The inverse transpose keeps normals square to the surface although detailSize may scale
        // the axes unevenly.
        const glm::mat3 turnNormals = glm::transpose(glm::inverse(glm::mat3(pose)));
        const auto first = static_cast<int>(vertices.size());
        for (Vertex vertex : shape) {
            vertex.position = Vec3(pose * Vec4(vertex.position, 1));
            vertex.normal = normalized(turnNormals * vertex.normal);
            vertices.push_back(vertex);
        }
        // The detail's indices count from 0, so each copy shifts them to where its own vertices
        // begin.
        for (const int index : corners)
            triangles.push_back(first + index);
    }
    auto patch = std::make_unique<Mesh>();
    patch->set(vertices, triangles);
    return patch;
}

}
