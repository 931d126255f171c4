/*
 * Gives access to a rectangle's settings and laid-out results while keeping the two consistent.
 * Setters that affect layout mark the canvas stale, and readers settle it first, so a value set
 * and read in the same frame already agrees. Moving an object needs no new layout, as its offset
 * from the anchor is kept.
 */
#include "engine/ui/rect.hpp"

#include "engine/content/type.hpp"
#include "engine/ui/layout.hpp"

namespace engine::ui {

void Rect::describe(Type<Rect>& type)
{
    type.field("Anchor", &Rect::anchor_);
    type.field("Pivot", &Rect::pivot_);
    type.field("Position", &Rect::position_);
    type.field("Size", &Rect::wantedSize_);
    type.field("Margin", &Rect::margin_);
    type.field("Span", &Rect::span_);
    type.field("FitHeight", &Rect::fitHeight_);
    type.readable("AnchoredPosition", &Rect::anchoredPosition);
    type.readable("Width", &Rect::width);
    type.readable("Height", &Rect::height);
}

Vec2 Rect::anchoredPosition()
{
    // This call settles the layout and may change origin_, so it has to come before the
    // subtraction.
    const Vec2 local = localPosition();
    return local - origin_;
}

void Rect::setAnchoredPosition(Vec2 position)
{
    Layout::settle(object());
    setLocalPosition(origin_ + position);
}

Vec2 Rect::localPosition()
{
    Layout::settle(object());
    // Until the first placement the object's own position means nothing yet, and the origin is
    // still zero.
    return placed_ ? Vec2(object().localPosition()) : position_;
}

void Rect::setLocalPosition(Vec2 position)
{
    // The origin must be current before the offset is taken from it. The offset is stored as well,
    // for a Rect whose first placement is still to come.
    Layout::settle(object());
    position_ = position - origin_;
    object().setLocalPosition({position, 0});
}

Vec2 Rect::size()
{
    // Without a canvas nothing is laid out, so the set size is given, with 0 on a stretching axis.
    return canvasOf(object()) ? localBox(object()).size() : wantedSize_;
}

void Rect::setWidth(float width)
{
    // Setting the same value again leaves the canvas alone.
    if (std::exchange(wantedSize_.x, width) != width)
        Layout::invalidate(object());
}

void Rect::setHeight(float height)
{
    if (std::exchange(wantedSize_.y, height) != height)
        Layout::invalidate(object());
}

void Rect::setSpan(const Box& span)
{
    if (const Vec4 corners(span.min, span.max); std::exchange(span_, corners) != corners)
        Layout::invalidate(object());
}

void Rect::onCreate()
{
    // Places a new object at once, so its position can be used straight away. An earlier pass may
    // have done so already.
    if (!placed_) {
        Layout::invalidate(object());
        Layout::settle(object());
    }
}

void Rect::onEnable()
{
    // Siblings in a list move up or make room, so the whole canvas is laid out again.
    Layout::invalidate(object());
}

void Rect::onDisable()
{
    Layout::invalidate(object());
}

void Rect::onHierarchyChanged()
{
    Layout::invalidate(object());
}

void ListLayout::describe(Type<ListLayout>& type)
{
    type.field("Direction", &ListLayout::direction_);
    type.field("Columns", &ListLayout::columns_);
    type.field("Spacing", &ListLayout::spacing_);
    type.field("Padding", &ListLayout::padding_);
    type.field("Align", &ListLayout::align_);
}

void ListLayout::onEnable()
{
    Layout::invalidate(object());
}

void ListLayout::onDisable()
{
    Layout::invalidate(object());
}

Box localBox(Object& object)
{
    Layout::settle(object);
    return Layout::box(object);
}

Box screenBox(Object& object)
{
    // Settles first; placement by itself would read old positions.
    const Box box = localBox(object);
    return Layout::placement(object).toScreen(box);
}

Vec2 toLocal(Object& object, Vec2 screenPoint)
{
    Layout::settle(object);
    return Layout::placement(object).toLocal(screenPoint);
}

}
