#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Draws a mesh, which it can size, turn and shift (in that order) without touching its object's pose.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh;
    Vec3 size{1};
    Quat rotation;
    Vec3 offset;

    static void describe(Type<MeshRenderer>& type);

    /// This renderer's own copy of its mesh, made when first asked for, whose vertices may be moved.
    Ref<Mesh> ownMesh();
    /// From the mesh's space to the world's.
    Mat4 matrix() const;

    void submit(DrawQueue& queue) override;

protected:
    Ref<Material> fileMaterial() const override { return mesh ? mesh->fileMaterial(0) : nullptr; }

private:
    Ref<Mesh> ownMesh_;
};

}
