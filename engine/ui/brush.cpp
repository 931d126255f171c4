/*
 * Turns boxes, pictures and glyphs in a widget's space into textured quads on a draw list. Points
 * go through the placement to the screen, where y runs up, and are flipped to the draw list's
 * downward y as they are added. The brush's clip and tint apply to all of them.
 */
#include "engine/ui/brush.hpp"

#include "engine/render/display.hpp"
#include "engine/ui/overlay.hpp"

namespace engine::ui {

Brush::Brush(DrawList& list, const Placement& placement, float pixelsPerUnit, const Box& clip, Color tint)
    : list_(list)
    , placement_(placement)
    , pixelsPerUnit_(pixelsPerUnit)
    , screenHeight_(display().size().y)
    , clip_(clip)
    , tint_(tint)
{
    applyClip();
}

void Brush::clipTo(const Box& box)
{
    // The box's screen rectangle is intersected with the old clip, so repeated calls can narrow it
    // but not widen it.
    clip_ = clip_.overlap(placement_.toScreen(box));
    applyClip();
}

void Brush::applyClip()
{
    // The flip swaps the ends: on a screen 720 high, y from 100 to 300 becomes 420 to 620.
    if (clip_ == wholeScreen())
        list_.setClip(std::nullopt);
    else
        list_.setClip({{{clip_.min.x, screenHeight_ - clip_.max.y}, {clip_.max.x, screenHeight_ - clip_.min.y}}});
}

void Brush::fill(const Box& box, Color color, const Ref<Texture>& texture, const Box& uv)
{
    if (!placement_.toScreen(box).overlap(clip_).isEmpty())
        add(box, uv, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}, color, texture);
}

void Brush::quad(const Box& box, const std::array<Vec2, 4>& shares, Color color, const Ref<Texture>& texture)
{
    if (!clip_.isEmpty())
        add(box, WholePicture, shares, color, texture);
}

void Brush::add(
    const Box& box, const Box& uv, const std::array<Vec2, 4>& shares, Color color, const Ref<Texture>& texture)
{
    color = color * tint_;
    // With no alpha left after tinting the quad would not show, so it is dropped.
    if (color.a <= 0)
        return;
    std::array<DrawList::Corner, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point = placement_.toScreen(box.at(shares[i]));
        corners[i] = {{point.x, screenHeight_ - point.y}, uv.at(shares[i]), color};
    }
    list_.addQuad(corners, texture);
}

void Brush::write(std::span<const GlyphQuad> glyphs, Color color)
{
    for (const GlyphQuad& glyph : glyphs)
        writeGlyph(glyph, {}, glyph.color ? glyph.color->withAlpha(glyph.color->a * color.a) : color);
}

void Brush::writeShadow(std::span<const GlyphQuad> glyphs, float alpha, float distance)
{
    for (const GlyphQuad& glyph : glyphs)
        writeGlyph(glyph, {distance, -distance}, Color::Black.withAlpha(alpha));
}

void Brush::writeGlyph(const GlyphQuad& glyph, Vec2 offset, Color color)
{
    // Upright text is sharp only on whole pixels. The bias keeps a baseline that lies between two from splitting.
    if (placement_.xAxis == Vec2(pixelsPerUnit_, 0) && placement_.yAxis == Vec2(0, pixelsPerUnit_)) {
        const Vec2 corner = placement_.toScreen(glyph.box.min + offset);
        // With 2 pixels to a unit, a corner at 10.6 moves to 11, which adds 0.2 units to the
        // offset; one at 10.5 goes down to 10.
        offset += (glm::floor(corner + 0.4937f) - corner) / pixelsPerUnit_;
    }
    fill({glyph.box.min + offset, glyph.box.max + offset}, color, glyphAtlas().texture, glyph.uv);
}

Box fitted(const Box& box, float aspect)
{
    // The tighter of the two limits decides. In a 200 by 100 box, aspect 4 takes min(50, 100) and
    // gives 200 by 50; aspect 1 takes min(200, 100) and gives 100 by 100.
    const Vec2 reach = Vec2(aspect, 1) * std::min(box.size().x / aspect, box.size().y) * 0.5f;
    return {box.center() - reach, box.center() + reach};
}

}
