/*
 * Works out how much of a pixel a shape covers. Shares are turned into pixels, the shape gives a
 * signed distance to its edge (negative inside), and one last step makes that a soft value from 0
 * to 1. Only a gradient skips the edge and returns its own value.
 */
#include "engine/render/figure.hpp"

namespace engine {

namespace {

float segmentDistance(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    const float length2 = dot(along, along);
    // Ends that coincide would divide by zero; the segment then counts as its first point.
    const float t = length2 > 0 ? clamp01(dot(point - from, along) / length2) : 0;
    return glm::distance(point, from + along * t);
}

/// Negative inside.
float polygonDistance(Vec2 point, std::span<const Vec2> corners)
{
    float nearest = Infinity;
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[j];
        nearest = std::min(nearest, segmentDistance(point, a, b));
        // Flips for each side that a ray from the point towards +x crosses, so an odd count means
        // inside. Level sides fail the first test, which keeps b.y - a.y from being 0 in the
        // division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float roundedBoxDistance(Vec2 point, Vec2 centre, Vec2 half, float rounding)
{
    rounding = std::min({rounding, half.x, half.y});
    // Measures to a box smaller by the rounding, then grows it back. With half (10, 10), rounding
    // 2 and a point 12 to the right of the centre, reach is (4, -8) and the distance 4 + 0 - 2 =
    // 2.
    const Vec2 reach = glm::abs(point - centre) - half + rounding;
    return glm::length(glm::max(reach, Vec2(0))) + std::min(std::max(reach.x, reach.y), 0.0f) - rounding;
}

}

void Figure::describe(Type<Figure>& type)
{
    type.field("Shape", &Figure::shape);
    type.field("Color", &Figure::color);
    type.field("Center", &Figure::center);
    type.field("Radius", &Figure::radius);
    type.field("Size", &Figure::size);
    type.field("Rounding", &Figure::rounding);
    type.field("Width", &Figure::width);
    type.field("Softness", &Figure::softness);
    type.field("Points", &Figure::points);
}

float Figure::coverage(Vec2 pixel, Vec2 pictureSize) const
{
    // In pixels, from the top left corner; lengths are shares of the height.
    const Vec2 point = pixel + 0.5f;
    const float unit = pictureSize.y;
    const auto place = [&](Vec2 share) { return share * pictureSize; };

    float edge = 0; // how far the point lies outside the edge, in pixels
    switch (shape) {
    case Shape::Disc:
        edge = glm::distance(point, place(center)) - radius * unit;
        break;
    case Shape::Ring:
        // Distance from the middle of the band. In a picture 100 high, radius 0.48 and width 0.06
        // put the middle at 45 and the band from 42 to 48.
        edge = std::abs(glm::distance(point, place(center)) - (radius - width / 2) * unit) - width / 2 * unit;
        break;
    case Shape::Box:
        edge = roundedBoxDistance(point, place(center), place(size) / 2.0f, rounding * unit);
        break;
    case Shape::Line: {
        if (points.empty())
            return 0;
        // Starting from the first point lets a line of one point paint a round dot.
        float nearest = glm::distance(point, place(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, segmentDistance(point, place(points[i - 1]), place(points[i])));
        edge = nearest - width / 2 * unit;
        break;
    }
    case Shape::Polygon: {
        if (points.size() < 3)
            return 0;
        std::vector<Vec2> corners;
        for (const Vec2& share : points)
            corners.push_back(place(share));
        edge = polygonDistance(point, corners);
        break;
    }
    case Shape::Gradient: {
        if (points.size() < 2)
            return 0;
        const Vec2 from = place(points[0]);
        const Vec2 along = place(points[1]) - from;
        const float length2 = dot(along, along);
        return length2 > 0 ? clamp01(dot(point - from, along) / length2) : 0;
    }
    }
    // The step is at least one pixel wide, which smooths hard edges: an edge of 0.5 gives 0, 0
    // gives 0.5 and -0.5 gives 1. With softness 0.1 at height 100, full cover comes at -9.5.
    return clamp01((0.5f - edge) / std::max(softness * unit, 1.0f));
}

}
