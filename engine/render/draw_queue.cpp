/*
 * Gathers the draws for one picture. A whole mesh is tested against the view's planes once and
 * then queued part by part, while the overload for a single part queues without that test. The
 * draws hold bare pointers, so meshes and materials must live until the queue has been used.
 */
#include "engine/render/draw_queue.hpp"

namespace engine {

DrawQueue::DrawQueue(Vec3 eye, Quat facing, const Mat4& viewProjection, LayerMask layers, bool forShadows)
    : eye_(eye)
    , facing_(facing)
    , layers_(layers)
    , forShadows_(forShadows)
{
    // The planes of the view, from the rows of the matrix; a point is inside when it lies on the positive side of all.
    const Mat4 rows = glm::transpose(viewProjection);
    // Clip space holds -w <= x <= w, so both w + x and w - x must be at least 0; likewise for y
    // and z.
    for (int i = 0; i < 3; ++i) {
        planes_[2 * i] = rows[3] + rows[i];
        planes_[2 * i + 1] = rows[3] - rows[i];
    }
}

bool DrawQueue::mayShow(const Bounds& bounds, const Mat4& matrix) const
{
    std::array<Vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
            i & 4 ? bounds.max.z : bounds.min.z};
        corners[i] = matrix * Vec4(corner, 1);
    }
    // Rejects only when all eight corners lie behind the same plane. A large box near the view's
    // edge may pass though unseen, but one that shows is not lost.
    return std::ranges::none_of(planes_, [&](const Vec4& plane) {
        return std::ranges::all_of(corners, [&](const Vec4& corner) { return dot(plane, corner) < 0; });
    });
}

void DrawQueue::add(const Mesh& mesh, const Mat4& matrix, const Renderer& renderer)
{
    if (!mayShow(mesh.bounds(), matrix)) {
        ++culled_;
        return;
    }
    for (int part = 0; part < mesh.partCount(); ++part) {
        const Ref<Material> material = renderer.materialOf(mesh, part);
        add(mesh, part, matrix, material.get(), renderer.tint, renderer.object().layer(), renderer.castsShadows);
    }
}

void DrawQueue::add(const Mesh& mesh, int part, const Mat4& matrix, const Material* material, Color tint, int layer,
    bool castsShadows, Look look)
{
    if (mesh.part(part).empty())
        return;
    // Measured to the whole mesh's centre, so its parts tie.
    const Vec3 centre = Vec3(matrix * Vec4(mesh.bounds().center(), 1));
    draws_.push_back({&mesh, part, matrix, material, tint, castsShadows, layer, look, distance(centre, eye_)});
}

}
