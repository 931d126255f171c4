#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Strews a level stretch of ground around its object with a small mesh, such as a tuft of grass. The details are
/// built in patches as the camera comes near. With two materials, the ground itself is drawn with the first and the
/// details with the second.
class Terrain : public Renderer {
public:
    Vec2 size{20}; ///< along X and Z
    Ref<Mesh> detail;
    Vec3 detailSize{0.1f, 0.3f, 0.1f};
    float density = 1; ///< details a square metre
    float detailDistance = 20;
    bool collectDetailPatches = true; ///< frees the patches that the camera has left behind

    static void describe(Type<Terrain>& type);

    /// The first on an active object; absent when there is none.
    static Ref<Terrain> active();

    void submit(DrawQueue& queue) override;

private:
    std::unique_ptr<Mesh> buildPatch(Vec2 corner, Vec2 extent, std::uint64_t seed) const;

    std::vector<std::unique_ptr<Mesh>> patches_;
    Vec3 eye_; ///< of the latest camera's picture, in the object's space
    Mesh ground_;
};

}
