/*
 * Collects coloured, textured triangles in one flat corner list, cut into batches that share
 * texture and clip. Boxes become quads and quads become triangles, so addTriangle() alone writes
 * corners.
 */
#include "engine/render/draw_list.hpp"

namespace engine {

namespace {

bool sameLook(const DrawList::Batch& batch, const Ref<Texture>& texture, const std::optional<DrawList::Box>& clip)
{
    return batch.texture == texture && batch.clip == clip;
}

}

void DrawList::addBox(Box box, Color color, const Ref<Texture>& texture, Box uv)
{
    addQuad({Corner{box.min, uv.min, color}, Corner{{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, color},
                Corner{box.max, uv.max, color}, Corner{{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, color}},
        texture);
}

void DrawList::addQuad(const std::array<Corner, 4>& corners, const Ref<Texture>& texture)
{
    addTriangle({corners[0], corners[1], corners[2]}, texture);
    // Both triangles share the diagonal from corner 0 to corner 2.
    addTriangle({corners[0], corners[2], corners[3]}, texture);
}

void DrawList::addTriangle(const std::array<Corner, 3>& corners, const Ref<Texture>& texture)
{
    // Only the latest batch is tried, which preserves the painting order.
    if (batches_.empty() || !sameLook(batches_.back(), texture, clip_))
        batches_.push_back({texture, clip_, 0});
    corners_.insert(corners_.end(), corners.begin(), corners.end());
    batches_.back().cornerCount += corners.size();
}

void DrawList::refill()
{
    corners_.clear();
    batches_.clear();
    // A clip left from the last painting would otherwise cut the new one.
    clip_.reset();
    painting(*this);
}

}
