#pragma once

#include "engine/ui/rect.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

/// A value set by dragging from left to right, or by those two directions.
class Slider : public Selectable {
public:
    Event<float> changed;

    static void describe(Type<Slider>& type);
    void check(const Node& source) const override;

    float value() const { return value_; }
    /// Brought into the range. Tells its listeners only when the value then differs.
    void setValue(float value);
    float minimum() const { return minimum_; }
    float maximum() const { return maximum_; }

    void onMove(Vec2 direction) override;

private:
    void onEnable() override;
    void onPointerDown(const PointerEvent& pointer) override;
    bool takesDrag() const override { return isUsable(); }
    void onDrag(const PointerEvent& pointer) override;
    void showValue();

    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    bool wholeNumbers_ = false;
    int steps_ = 20; ///< presses from end to end
    Ref<Rect> fill_; ///< spans its parent up to the value
    Ref<Rect> handle_; ///< stands at the value in its parent, which is the track
    Calls onChange_;
};

}
