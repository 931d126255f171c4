#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/layout.hpp"

namespace engine::ui {

/// Adds one widget's shapes to the draw list, from the widget's own space.
class Brush {
public:
    /// The whole of a picture, whose own y runs down.
    static inline const Box WholePicture{{0, 1}, {1, 0}};

    Brush(DrawList& list, const Placement& placement, float pixelsPerUnit, const Box& clip, Color tint);

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Narrows the clip for all that follows.
    void clipTo(const Box& box);

    void fill(const Box& box, Color color, const Ref<Texture>& texture = nullptr, const Box& uv = WholePicture);
    /// The corners go round the quad, as shares of a box that the texture covers.
    void quad(const Box& box, const std::array<Vec2, 4>& shares, Color color, const Ref<Texture>& texture);
    /// A tag's colour takes its alpha from the text's as well.
    void write(std::span<const GlyphQuad> glyphs, Color color);
    void writeShadow(std::span<const GlyphQuad> glyphs, float alpha, float distance);

private:
    void writeGlyph(const GlyphQuad& glyph, Vec2 offset, Color color);
    void add(
        const Box& box, const Box& uv, const std::array<Vec2, 4>& shares, Color color, const Ref<Texture>& texture);
    void applyClip();

    DrawList& list_;
    Placement placement_;
    float pixelsPerUnit_;
    float screenHeight_;
    Box clip_;
    Color tint_;
};

/// The largest box of that width over height in the middle of another.
Box fitted(const Box& box, float aspect);

}
