/*
 * Paints a picture or plain shape, wholly or partly filled. A full or straight-filled rectangle
 * without an outline is a single quad; everything else is a ring of quads around the middle,
 * clipped for a straight fill or stopped early for a radial one.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/brush.hpp"

namespace engine::ui {

namespace {

/// The part of a box, in shares of it, that a straight fill covers.
Box filledPart(Image::FillFrom from, float fill)
{
    using enum Image::FillFrom;
    // Right at 0.25 gives x from 0.75 to 1 and all of y; Radial gives the whole box.
    return {{from == Right ? 1 - fill : 0, from == Top ? 1 - fill : 0},
        {from == Left ? fill : 1, from == Bottom ? fill : 1}};
}

/// From the middle to the rim, as shares of the box, a share of a turn clockwise from the top.
Vec2 spoke(Image::Shape shape, float turn)
{
    const Vec2 direction(std::sin(2 * Pi * turn), std::cos(2 * Pi * turn));
    // Dividing by the longer side puts the end on the rectangle's edge: an eighth of a turn gives
    // (0.5, 0.5), the corner.
    const float reach = shape == Image::Shape::Ellipse ? 1 : std::max(std::abs(direction.x), std::abs(direction.y));
    return direction / (2 * reach);
}

}

void Image::describe(Type<Image>& type)
{
    type.base<Graphic>();
    type.field("Sprite", &Image::sprite_);
    type.field("Shape", &Image::shape_);
    type.field("Outline", &Image::outline_);
    type.field("Fill", &Image::fill_);
    type.field("FillFrom", &Image::fillFrom_);
    type.field("KeepAspect", &Image::keepAspect_);
}

void Image::paint(Brush& brush, const Box& given)
{
    if (given.isEmpty() || fill_ <= 0)
        return;
    const bool keepsAspect = keepAspect_ && sprite_ && sprite_->height() > 0;
    const Box box = keepsAspect ? fitted(given, sprite_->size().x / sprite_->size().y) : given;
    const float sweep = fillFrom_ == FillFrom::Radial ? clamp01(fill_) : 1;
    const Box part = filledPart(fillFrom_, clamp01(fill_));
    const Box filled{box.at(part.min), box.at(part.max)};
    if (shape_ == Shape::Rectangle && outline_ <= 0 && sweep == 1) {
        brush.fill(filled, color(), sprite_, {Brush::WholePicture.at(part.min), Brush::WholePicture.at(part.max)});
        return;
    }

    if (part.size() != Vec2(1))
        brush.clipTo(filled);
    // An outline of 5 in a box of 100 by 50 leaves a hole of 0.9 by 0.8. Without an outline the
    // inner points meet in the middle.
    const Vec2 hole = outline_ > 0 ? glm::max(1.0f - 2 * outline_ / box.size(), 0.0f) : Vec2();
    // Eighths put a spoke on each corner of a rectangle.
    const float step = shape_ == Shape::Ellipse ? 1.0f / 64 : 1.0f / 8;
    for (float turn = 0; turn < sweep; turn += step) {
        const Vec2 from = spoke(shape_, turn), to = spoke(shape_, std::min(turn + step, sweep));
        brush.quad(box, {0.5f + from * hole, 0.5f + from, 0.5f + to, 0.5f + to * hole}, color(), sprite_);
    }
}

}
