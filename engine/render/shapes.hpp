#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

#include <optional>

namespace engine {

/// The vertices and triangles of a mesh in the making.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    std::vector<int> partStarts;
    std::vector<Ref<Material>> partMaterials; ///< a model file's own, one for each part (absent where it gives none)

    /// A flat quad; its corners go round it so that the front faces the normal.
    void addQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const std::array<Vec2, 4>& uvs);
};

/// A beam of light: a cone from its tip at the origin to a base of radius 1 at z = 1, open there, or (`halo`) a
/// sphere of radius 1. Its vertex colours fade from white at the tip, or the centre, to clear.
MeshData glowShape(bool halo);

/// One of the shapes that content names, such as "cube"; none for another name.
std::optional<MeshData> shape(std::string_view name);

}
