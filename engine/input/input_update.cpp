/*
 * Brings the queued signals into the state the game reads for one frame, oldest first. Edges and
 * text of the frame before are cleared, collected motion is handed out, and then signals are
 * delivered until one would hide something that still has to be seen. That one and those behind it
 * stay queued for a later frame. Delivery changes a control's level, the text or a pointer, and a
 * changed level recomputes the actions, so listeners are told of actions last.
 */
#include "engine/input/input_state.hpp"

namespace engine {

void Input::update()
{
    state_->forgetEdges();
    text_.clear();
    scroll_ = 0;
    runMotors();

    // Without a physics step a press stays queued, or its edge could be gone before physics ran. A
    // frame in which no time passes counts as due too, since it will not get a step.
    const bool due = clock().physicsStepsThisFrame() > 0 || clock().deltaTime() == 0;
    if (due)
        deliverMotion();

    std::vector<Signal>& signals = state_->signals;
    auto next = signals.begin();
    // The loop stops at the first signal that has to wait instead of skipping it, which keeps the
    // order: a hover queued behind a waiting key waits as well.
    for (; next != signals.end() && (due || isMereMove(*next)) && !mustWait(*next); ++next)
        deliver(*next);
    signals.erase(signals.begin(), next);

    // A queued signal holds a raw pointer to its level, which may lie in one of these pads, so
    // pads of absent controllers go only once the queue is empty.
    if (signals.empty()) {
        std::erase_if(state_->pads,
            [&](const auto& pad) { return std::ranges::count(controllers_, pad.first, &Controller::id) == 0; });
    }

    for (const auto& [name, action] : state_->actions) {
        if (action.axis != 0 || action.pressed || action.released)
            onAction({name, action.axis, action.pressed, action.released});
    }
}

void Input::runMotors()
{
    for (Controller& controller : controllers_) {
        for (Controller::Motor& motor : controller.motors) {
            motor.secondsLeft -= clock().realDeltaTime();
            if (motor.secondsLeft <= 0)
                motor = {};
        }
    }
}

/// Travel is shared out over the frame's physics steps, so the view turns as far at any frame rate.
void Input::deliverMotion()
{
    using enum MouseControl;
    // At least 1, as a frame without passing time can have no steps. With 3 steps and a speed of
    // 1, a travel of 12 becomes 4 for each step.
    const float share = 1.0f / static_cast<float>(std::max(clock().physicsStepsThisFrame(), 1));
    for (auto& [name, action] : state_->actions)
        action.motion = std::exchange(action.motionFed, 0) * share;

    const auto fed = std::exchange(state_->mouseFed, {});
    for (const MouseControl move : {MoveX, MoveY})
        state_->mouse.of(move).value = fed.of(move).value * state_->mouseSpeed * share;
    // As controls the wheel directions are just on or off, while scroll_ keeps the net count: 3
    // notches up and 1 down set both to 1 and scroll_ to 2.
    for (const MouseControl turn : {WheelUp, WheelDown})
        state_->mouse.of(turn).value = fed.of(turn).value > 0 ? 1 : 0;
    scroll_ = fed.of(WheelUp).value - fed.of(WheelDown).value;

    if (const auto from = std::exchange(state_->movedBy, std::nullopt))
        markActive(*from);
    state_->refreshActions();
}

/// A pointer that only moves need not wait for a physics step.
bool Input::isMereMove(const Signal& signal) const
{
    // A finger's first touch has no pointer yet and its lift has the value 0; both are edges and
    // not mere moves.
    if (signal.kind == Signal::Kind::Finger)
        return signal.value != 0 && state_->pointer(signal.code);
    return signal.kind == Signal::Kind::Hover;
}

/// Whether the signal would hide something else that this frame has to show.
bool Input::mustWait(const Signal& signal) const
{
    const auto changed = [](const Pointer* pointer) { return pointer && (pointer->pressed || pointer->released); };
    switch (signal.kind) {
    case Signal::Kind::Text:
        // Text and editing keys reach the game without their order, so each waits for the next
        // frame if the other came first.
        return state_->edited;
    case Signal::Kind::Click:
    case Signal::Kind::Hover:
        return changed(state_->pointer(Pointer::MouseId));
    case Signal::Kind::Finger:
        return changed(state_->pointer(signal.code));
    case Signal::Kind::Key:
        if (signal.value != 0 && static_cast<Key>(signal.code) >= Key::Return && !text_.empty())
            return true;
        [[fallthrough]];
    case Signal::Kind::Level:
        // A release waits while its press is still news, so a quick tap spans two frames.
        return signal.level->pressed && std::abs(signal.value) <= State::Threshold;
    }
    return false;
}

void Input::deliver(const Signal& signal)
{
    const bool down = std::abs(signal.value) > State::Threshold;
    if (signal.kind == Signal::Kind::Key && down) {
        const bool writes = static_cast<Key>(signal.code) < Key::Return;
        signal.level->typed = true;
        state_->edited |= !writes;
        // Only a fresh press decides on muting. A repeat finds the level already on and leaves it
        // as it was.
        if (!signal.level->on())
            signal.level->muted = writes && typing_;
    }
    if (State::Level* level = signal.level) {
        // Needs the old value, so it comes before the assignment: 0.3 to 0.8 is a press, 0.8 to
        // 0.9 is not.
        level->pressed |= down && !level->on();
        level->value = signal.value;
        state_->refreshActions();
    }
    // A stick at rest trembles, and must not take the prompts away from the keyboard.
    if (std::abs(signal.value) > (signal.from == ControllerKind::Joystick ? state_->deadZone : 0))
        markActive(signal.from);

    text_ += signal.text;
    if (signal.kind == Signal::Kind::Click || signal.kind == Signal::Kind::Hover || signal.kind == Signal::Kind::Finger)
        deliverToPointer(signal);
}

void Input::deliverToPointer(const Signal& signal)
{
    const bool down = signal.value != 0;
    Pointer* pointer = state_->pointer(signal.kind == Signal::Kind::Finger ? signal.code : Pointer::MouseId);
    if (!pointer && !down)
        return;
    if (!pointer)
        pointer = &state_->pointers.emplace_back(Pointer{signal.code, signal.position});
    // The first hover places the mouse without travel; otherwise delta would hold the jump from
    // its initial position.
    if (signal.kind == Signal::Kind::Hover && !std::exchange(state_->mouseSeen, true))
        pointer->position = signal.position;

    if (signal.kind != Signal::Kind::Click) {
        pointer->delta += signal.position - pointer->position;
        pointer->position = signal.position;
    }
    // A finger that moves while down matches held and so raises no new edge.
    if (signal.kind != Signal::Kind::Hover && pointer->held != down) {
        pointer->held = pointer->pressed = down;
        pointer->released = !down;
    }
}

void Input::markActive(ControllerKind kind)
{
    lastActive_ = kind;
    if (kind == ControllerKind::Touch && !hasController(kind))
        addController(kind, 0);
}

}
