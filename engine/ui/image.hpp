#pragma once

#include "engine/ui/graphic.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

/// A picture, or without one a plain shape in its colour.
class Image : public Graphic {
public:
    enum class Shape { Rectangle, Ellipse };
    /// The side that a partly filled image grows from. A radial one goes clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    Image()
        : Graphic(true)
    {
    }

    static void describe(Type<Image>& type);

    const Ref<Texture>& sprite() const { return sprite_; }
    void setSprite(Ref<Texture> sprite) { sprite_ = std::move(sprite); }
    float fill() const { return fill_; }
    /// Clamped to 0..1.
    void setFill(float fill) { fill_ = clamp01(fill); }

    void paint(Brush& brush, const Box& box) override;

private:
    Ref<Texture> sprite_;
    Shape shape_ = Shape::Rectangle;
    float outline_ = 0; ///< above 0, only a rim this wide is drawn
    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    bool keepAspect_ = false;
};

}
