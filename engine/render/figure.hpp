#pragma once

#include "engine/content/type.hpp"

namespace engine {

/// One of the shapes that a generated texture is painted with. Lengths are shares of the picture's height, and
/// places run from (0, 0) at the top left to (1, 1) at the bottom right.
struct Figure {
    enum class Shape { Disc, Ring, Box, Line, Polygon, Gradient };

    Shape shape = Shape::Disc;
    Color color = Color::White;
    Vec2 center{0.5f}; ///< of a disc, ring or box
    float radius = 0.48f; ///< of a disc, or of a ring's outer edge
    Vec2 size{1}; ///< of a box, as shares of the picture's width and height
    float rounding = 0; ///< of a box's corners
    float width = 0.06f; ///< of a ring or line
    float softness = 0; ///< how far inside its edge it reaches its full colour
    std::vector<Vec2> points; ///< of a line or polygon; a gradient runs from clear at the first to full at the second

    static void describe(Type<Figure>& type);

    /// How much of a pixel it covers, 0 to 1, in a picture of the given size.
    float coverage(Vec2 pixel, Vec2 pictureSize) const;
};

}
