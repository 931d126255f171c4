#pragma once

#include "engine/content/type.hpp"
#include "engine/render/material.hpp"
#include "engine/render/upload.hpp"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv; ///< (0, 0) is a picture's top left corner
    Color color = Color::White;
};

/// Triangles to draw or collide with. For corners a, b and c, cross(b - a, c - a) points out of the front.
///
/// Content names a glTF file, writes `{Vertices, Triangles}`, or names a shape that fills the unit cube around the
/// origin: cube, sphere, capsule, cylinder, cone and pyramid (tips up), wedge (rising towards +Z) and torus. Two are
/// flat: quad stands and faces -Z, and plane is a grid that faces up.
class Mesh : public Asset {
public:
    static void describe(Type<Mesh>& type);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// Three indices for each.
    const std::vector<int>& triangles() const { return triangles_; }
    const Bounds& bounds() const { return bounds_; }
    std::vector<Vec3> positions() const;

    /// Each part is drawn with the material in the renderer's slot of the same number.
    int partCount() const { return static_cast<int>(partStarts_.size()); }
    std::span<const int> part(int number) const;
    /// The material that a model file gave a part, for a renderer that has none; absent for other meshes.
    Ref<Material> fileMaterial(int part) const;
    const std::vector<Ref<Material>>& fileMaterials() const { return fileMaterials_; }
    void setFileMaterials(std::vector<Ref<Material>> materials) { fileMaterials_ = std::move(materials); }

    /// `partStarts` are places in `triangles`. Throws std::invalid_argument for an index that names no vertex.
    void set(std::span<const Vertex> vertices, std::span<const int> triangles, std::span<const int> partStarts = {});
    /// Moves the vertices, and the bounds with them. Throws std::invalid_argument unless there is one for each.
    void setPositions(std::span<const Vec3> positions);
    void recalculateNormals();

private:
    friend class Gpu;

    void open(const Node& name);
    void onLoaded(const Node& source) override;
    void onCloned(const Asset& original) override;
    void changed();

    std::vector<Vec3> writtenVertices_;
    std::vector<Vec2> writtenUvs_;
    std::vector<Vertex> vertices_;
    std::vector<int> triangles_;
    std::vector<int> partStarts_;
    std::vector<Ref<Material>> fileMaterials_;
    Bounds bounds_;
    mutable std::unique_ptr<Upload> upload_;
};

}
