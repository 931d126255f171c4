/*
 * Keeps a number within a range and shows it through the spans of a fill and a handle. Drags and
 * sideways moves both work out a candidate and hand it to setValue(), which limits it, redraws,
 * and then runs the wired calls before the listeners.
 */
#include "engine/ui/slider.hpp"

#include "engine/content/type.hpp"

namespace engine::ui {

void Slider::describe(Type<Slider>& type)
{
    type.base<Selectable>();
    type.field("Value", &Slider::value_);
    type.field("Min", &Slider::minimum_);
    type.field("Max", &Slider::maximum_);
    type.field("WholeNumbers", &Slider::wholeNumbers_);
    type.field("Steps", &Slider::steps_);
    type.field("Fill", &Slider::fill_);
    type.field("Handle", &Slider::handle_);
    type.field("OnChange", &Slider::onChange_);
}

void Slider::check(const Node& source) const
{
    onChange_.check(callTarget(), source.nearest("OnChange"), value_);
    if (maximum_ <= minimum_)
        source.nearest("Max").report("a slider's Max must be above its Min");
}

void Slider::setValue(float value)
{
    // Rounding comes before the limits, so the result stays in range even when these are
    // fractions. If Min is above Max, Min wins.
    value = std::max(minimum_, std::min(wholeNumbers_ ? std::round(value) : value, maximum_));
    // The new value is stored before anyone is told, so a listener that sets the same value again
    // ends here.
    if (std::exchange(value_, value) == value)
        return;
    showValue();
    onChange_.make(callTarget(), value);
    changed(value);
}

void Slider::onMove(Vec2 direction)
{
    // Up, down and moves on a locked slider pass on to the neighbours.
    if (direction.x == 0 || !isUsable())
        return Selectable::onMove(direction);
    const float step = (maximum_ - minimum_) / std::max(steps_, 1);
    // From 0 to 5 in 20 steps is 0.25, which rounds to 0; the floor of 1 keeps a press from doing
    // nothing.
    setValue(value_ + direction.x * (wholeNumbers_ ? std::max(std::round(step), 1.0f) : step));
}

void Slider::onEnable()
{
    showValue();
}

void Slider::onPointerDown(const PointerEvent& pointer)
{
    Selectable::onPointerDown(pointer);
    onDrag(pointer);
}

void Slider::onDrag(const PointerEvent& pointer)
{
    if (!isUsable())
        return;
    // The handle is placed within its parent, so the pointer is measured there too.
    Object& track = handle_ && handle_->object().parent() ? *handle_->object().parent() : object();
    const Box box = localBox(track);
    setValue(lerp(minimum_, maximum_, inverseLerp(box.min.x, box.max.x, toLocal(track, pointer.position).x)));
}

void Slider::showValue()
{
    const float reached = inverseLerp(minimum_, maximum_, value_);
    if (fill_)
        fill_->setSpan({{0, 0}, {reached, 1}});
    if (handle_)
        handle_->setSpan({{reached, 0}, {reached, 1}});
}

}
