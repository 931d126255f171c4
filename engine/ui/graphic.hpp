#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/box.hpp"

namespace engine::ui {

class Brush;

/// What is drawn in an object's rectangle: parents first, then children in their order. Disable it to hide it.
class Graphic : public Component {
public:
    static void describe(Type<Graphic>& type);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }
    /// Multiplies the colour; a Selectable shows its state by it.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    /// Whether pointers hit it, even where it is transparent.
    bool blocksRays() const { return blocksRays_; }

    virtual void paint(Brush& brush, const Box& box) = 0;

protected:
    explicit Graphic(bool blocksRays)
        : blocksRays_(blocksRays)
    {
    }

    void onEnable() override;
    void onDisable() override;

private:
    Color color_ = Color::White;
    Color tint_ = Color::White;
    bool blocksRays_;
};

}
