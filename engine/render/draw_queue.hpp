#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// How a draw differs from a plain surface of its material.
struct DrawLook {
    enum class Kind {
        Surface,
        Glyphs, ///< writing: see-through, and unlit unless its material is lit
        Dots, ///< sprites: without a material, soft glowing dots
        Beam, ///< light in the air: glows, fading where it is seen edge-on
    };

    Kind kind = Kind::Surface;
    const Texture* texture = nullptr; ///< in place of the material's
};

/// What one camera is to draw in one picture, gathered from the renderers. What lies outside its view is left out.
class DrawQueue {
public:
    using Look = DrawLook;

    struct Draw {
        const Mesh* mesh = nullptr;
        int part = 0;
        Mat4 matrix{1};
        const Material* material = nullptr; ///< plain when absent
        Color tint = Color::White;
        bool castsShadows = true;
        int layer = 0;
        Look look;
        float distance = 0; ///< from the eye, which orders what is see-through
    };

    /// `viewProjection` takes the world to the picture, whose view the queue's culling follows.
    DrawQueue(Vec3 eye, Quat facing, const Mat4& viewProjection, LayerMask layers, bool forShadows = false);

    Vec3 eye() const { return eye_; }
    /// The way the picture looks, which sprites turn to face.
    Quat facing() const { return facing_; }
    bool seesLayer(int layer) const { return layers_.contains(layer); }
    /// Drawn from a light, for its shadows: what casts none need not be added.
    bool forShadows() const { return forShadows_; }

    /// True when a box in the space of the matrix may show.
    bool mayShow(const Bounds& bounds, const Mat4& matrix) const;

    /// Each part of the mesh, with the renderer's material for it.
    void add(const Mesh& mesh, const Mat4& matrix, const Renderer& renderer);
    void add(const Mesh& mesh, int part, const Mat4& matrix, const Material* material, Color tint, int layer,
        bool castsShadows = false, Look look = {});

    const std::vector<Draw>& draws() const { return draws_; }
    /// Those left out since the queue was made.
    int culled() const { return culled_; }

private:
    Vec3 eye_;
    Quat facing_;
    std::array<Vec4, 6> planes_;
    LayerMask layers_;
    std::vector<Draw> draws_;
    int culled_ = 0;
    bool forShadows_;
};

}
