/*
 * Draws one mesh with its own size, rotation and offset within its object.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/content/content.hpp"
#include "engine/render/draw_queue.hpp"

namespace engine {

void MeshRenderer::describe(Type<MeshRenderer>& type)
{
    type.base<Renderer>();
    type.field("Mesh", &MeshRenderer::mesh);
    type.field("Size", &MeshRenderer::size);
    type.field("Rotation", &MeshRenderer::rotation);
    type.field("Offset", &MeshRenderer::offset);
}

// Clones a shared mesh once, so edits stay with this renderer; assigning another mesh makes the
// next call clone anew.
Ref<Mesh> MeshRenderer::ownMesh()
{
    if (!ownMesh_ || mesh != ownMesh_) {
        ownMesh_ = mesh ? content().clone(mesh) : content().create<Mesh>();
        mesh = ownMesh_;
    }
    return ownMesh_;
}

Mat4 MeshRenderer::matrix() const
{
    // Applies right to left: size, rotation, offset, then the object's matrix.
    return object().matrix() * glm::translate(Mat4(1), offset) * glm::mat4_cast(rotation) * glm::scale(Mat4(1), size);
}

void MeshRenderer::submit(DrawQueue& queue)
{
    if (mesh && queue.seesLayer(object().layer()))
        queue.add(*mesh, matrix(), *this);
}

}
