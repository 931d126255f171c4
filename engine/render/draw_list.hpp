#pragma once

#include "engine/app/engine.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/event.hpp"

namespace engine {

/// The flat picture that is painted over the scene, in the order it was added. Places are pixels, from (0, 0) at the
/// top left of the screen; texture coordinates likewise run from (0, 0) at a picture's top left to (1, 1).
class DrawList : public Service {
public:
    struct Box {
        Vec2 min;
        Vec2 max;

        bool operator==(const Box&) const = default;
    };

    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color = Color::White;
    };

    /// A run of triangles that are painted alike.
    struct Batch {
        Ref<Texture> texture;
        std::optional<Box> clip;
        std::size_t cornerCount = 0;
    };

    /// Connect here to fill the list. A window raises it on an empty list for each picture that it really draws: in
    /// Stage::Presentation, or between frames for a screenshot. Listeners must not change the game.
    Event<DrawList&> painting;

    /// What is added from now on shows only inside the box; everywhere without one.
    void setClip(std::optional<Box> clip) { clip_ = clip; }

    // Without a texture the colour is plain. Either winding will do.
    void addBox(Box box, Color color, const Ref<Texture>& texture = nullptr, Box uv = {Vec2(0), Vec2(1)});
    /// The corners go round the quad.
    void addQuad(const std::array<Corner, 4>& corners, const Ref<Texture>& texture = nullptr);
    void addTriangle(const std::array<Corner, 3>& corners, const Ref<Texture>& texture = nullptr);

    /// Empties the list and raises `painting`.
    void refill();
    /// Three for each triangle.
    const std::vector<Corner>& corners() const { return corners_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::optional<Box> clip_;
    std::vector<Corner> corners_;
    std::vector<Batch> batches_;
};

}
