#pragma once

#include "engine/render/mesh.hpp"

#include <optional>

namespace engine {

/// The vertices and triangles of a mesh in the making.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    std::vector<int> partStarts;

    /// A flat quad; its corners go round it so that the front faces the normal.
    void addQuad(const std::array<Vec3, 4>& corners, Vec3 normal, const std::array<Vec2, 4>& uvs);
};

/// One of the shapes that content names, such as "cube"; none for another name.
std::optional<MeshData> shape(std::string_view name);

}
