#pragma once

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

/// Takes an object's own space to the screen's pixels.
struct Placement {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 toScreen(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright box around it.
    Box toScreen(const Box& box) const;
    /// Far off for an object that is scaled to nothing.
    Vec2 toLocal(Vec2 point) const;
    Placement of(const Object& child) const;
};

/// Sizes and places the rectangles of a canvas, all at once and only after something has changed.
class Layout {
public:
    /// Notes that the canvas of this object needs laying out.
    static void invalidate(const Object& object);
    static void refresh(Canvas& canvas);
    /// Refreshes the canvas of this object, if it has one.
    static void settle(const Object& object);

    // As last laid out.
    static float scale(const Canvas& canvas) { return canvas.scale_; }
    static Placement placement(const Object& object);
    static Box box(const Object& object);
    static const Box& box(const Rect& rect) { return rect.box_; }

private:
    static void arrangeChildren(Object& parent, const Box& box);
    static void place(Rect& rect, const Box& cell);
    /// 0 on an axis along which it stretches.
    static Vec2 wantedSize(Rect& rect, float cellWidth);
    /// Gives the height of the run. Only measures without a corner to start from.
    static float runDown(ListLayout& list, float width, std::optional<Vec2> topLeft);
    static void runRight(ListLayout& list, const Box& box);
};

}
