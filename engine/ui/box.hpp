#pragma once

#include "engine/math/math.hpp"

namespace engine::ui {

/// A place in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as shares of the width and height, from the bottom left corner.
inline Vec2 share(Align align)
{
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

/// An upright rectangle. Throughout the interface x points right and y up.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 at(Vec2 shares) const { return min + size() * shares; }
    Vec2 center() const { return at(Vec2(0.5f)); }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const
    {
        return min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y;
    }
    Box overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// By left, top, right and bottom margins.
    Box shrunk(Vec4 by) const { return {min + Vec2(by.x, by.w), max - Vec2(by.z, by.y)}; }

    bool operator==(const Box&) const = default;
};

}
