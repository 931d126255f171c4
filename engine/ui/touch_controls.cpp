/*
 * Turns pointer events on screen controls into input, fed under the configured action names.
 * Button and stick feed a value when it changes and therefore let go of it when disabled, while
 * the look area feeds motion for each drag and keeps no state. A further component shows or hides
 * controls by the kind of input last used.
 */
#include "engine/ui/touch_controls.hpp"

#include "engine/content/type.hpp"
#include "engine/input/input.hpp"

namespace engine::ui {

void TouchButton::describe(Type<TouchButton>& type)
{
    type.field("Action", &TouchButton::action_);
}

void TouchButton::onDisable()
{
    // Cutting the count to 1 lets one call release the action, however many fingers were down. At
    // 0 nothing is fed.
    fingers_ = std::min(fingers_, 1);
    onPointerUp({});
}

void TouchButton::onPointerDown(const PointerEvent&)
{
    if (fingers_++ == 0)
        input().feedAction(action_, 1, ControllerKind::Touch);
}

void TouchButton::onPointerUp(const PointerEvent&)
{
    // The test for more than 0 absorbs lifts that arrive after onDisable() has cleared the count.
    if (fingers_ > 0 && --fingers_ == 0)
        input().feedAction(action_, 0, ControllerKind::Touch);
}

void TouchStick::describe(Type<TouchStick>& type)
{
    type.field("HorizontalAction", &TouchStick::horizontalAction_);
    type.field("VerticalAction", &TouchStick::verticalAction_);
    type.field("DeadZone", &TouchStick::deadZone_);
    type.field("Knob", &TouchStick::knob_);
    type.readable("Axes", &TouchStick::axes_);
}

void TouchStick::onDisable()
{
    finger_.reset();
    tilt({});
}

void TouchStick::onPointerDown(const PointerEvent& pointer)
{
    if (!finger_) {
        finger_ = pointer.pointer;
        // The stick tilts as soon as it is touched, before the finger moves.
        onDrag(pointer);
    }
}

void TouchStick::onPointerUp(const PointerEvent& pointer)
{
    if (finger_ == pointer.pointer) {
        finger_.reset();
        tilt({});
    }
}

void TouchStick::onDrag(const PointerEvent& pointer)
{
    if (finger_ != pointer.pointer)
        return;
    const Box box = localBox(object());
    // An empty rectangle would mean dividing by zero below.
    if (box.isEmpty())
        return;
    // In a box 200 wide, a finger 50 right of the centre gives 0.5. Lengths above 1 are cut to 1,
    // so a corner at (1, 1) gives about (0.71, 0.71).
    const Vec2 offset = (toLocal(object(), pointer.position) - box.center()) * 2.0f / box.size();
    tilt(length(offset) < deadZone_ ? Vec2() : offset / std::max(length(offset), 1.0f));
}

void TouchStick::tilt(Vec2 axes)
{
    if (std::exchange(axes_, axes) == axes)
        return;
    input().feedAction(horizontalAction_, axes.x, ControllerKind::Touch);
    input().feedAction(verticalAction_, axes.y, ControllerKind::Touch);
    // Half the difference in size keeps the knob inside: in a box of 200 a knob of 80 moves at
    // most 60.
    if (knob_)
        knob_->setAnchoredPosition(axes * (localBox(object()).size() - knob_->size()) * 0.5f);
}

void TouchLook::describe(Type<TouchLook>& type)
{
    type.field("HorizontalAction", &TouchLook::horizontalAction_);
    type.field("VerticalAction", &TouchLook::verticalAction_);
    type.field("Sensitivity", &TouchLook::sensitivity_);
}

void TouchLook::onDrag(const PointerEvent& pointer)
{
    // Subtracting two converted points turns the screen delta into local units, as the object's
    // position cancels out.
    const Vec2 travel = toLocal(object(), pointer.position) - toLocal(object(), pointer.position - pointer.delta);
    input().feedMotion(horizontalAction_, travel.x * sensitivity_);
    input().feedMotion(verticalAction_, travel.y * sensitivity_);
}

void TouchOnly::describe(Type<TouchOnly>& type)
{
    type.field("Controls", &TouchOnly::controls_);
}

void TouchOnly::onFrame()
{
    const bool touched = input().lastActiveKind() == ControllerKind::Touch;
    if (controls_ && controls_->activeSelf() != touched)
        controls_->setActive(touched);
}

}
