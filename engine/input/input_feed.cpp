/*
 * Takes in what devices and scripts feed, without changing what the game sees yet. Keys, buttons,
 * text, positions, fingers and levels join state_->signals in the order they came, many with a
 * pointer to the level they will set. Distances and wheel notches are summed instead, and movedBy
 * notes that some are waiting.
 */
#include "engine/input/input_state.hpp"

namespace engine {

using enum ControllerKind;

void Input::feedAction(std::string_view action, float value, ControllerKind from)
{
    state_->signals.push_back({Signal::Kind::Level, from, &state_->action(action).fed, value});
}

void Input::feedPress(std::string_view action, ControllerKind from)
{
    // Both signals are queued, so the release does not overwrite the press.
    feedAction(action, 1, from);
    feedAction(action, 0, from);
}

void Input::feedMotion(std::string_view action, float amount, ControllerKind from)
{
    // Amounts add up: 3 and then 4 leave 7 waiting. An amount of 0 leaves nothing pending.
    state_->action(action).motionFed += amount;
    if (amount != 0)
        state_->movedBy = from;
}

void Input::feedKey(Key key, bool down)
{
    state_->signals.push_back(
        {Signal::Kind::Key, Keyboard, &state_->keys.of(key), down ? 1.0f : 0.0f, static_cast<int>(key)});
}

void Input::feedText(std::string_view text)
{
    state_->signals.push_back({.kind = Signal::Kind::Text, .from = Keyboard, .text = std::string(text)});
}

void Input::feedMousePosition(Vec2 position)
{
    state_->signals.push_back({.kind = Signal::Kind::Hover, .from = Mouse, .position = position});
}

void Input::feedMouse(MouseControl control, float value)
{
    // The comparison relies on MouseControl listing the three buttons before the wheel and the
    // moves.
    if (control <= MouseControl::Middle) {
        const auto kind = control == MouseControl::Left ? Signal::Kind::Click : Signal::Kind::Level;
        state_->signals.push_back({kind, Mouse, &state_->mouse.of(control), value});
    } else if (value != 0) {
        state_->mouseFed.of(control).value += value;
        state_->movedBy = Mouse;
    }
}

void Input::feedFinger(int id, Vec2 position, bool down)
{
    // The mouse's id is refused, since a finger using it would be taken for the mouse.
    if (id != Pointer::MouseId)
        state_->signals.push_back({Signal::Kind::Finger, Touch, nullptr, down ? 1.0f : 0.0f, id, position});
}

int Input::connectPad(int motorCount)
{
    const int id = addController(Joystick, motorCount);
    state_->pads[id] = {};
    return id;
}

void Input::disconnectPad(int id)
{
    if (!state_->pads.contains(id))
        return;
    // Zeros for all controls let go of whatever the pad was holding. They travel as signals that
    // point into the pad's levels, so its entry in pads stays, while the controller leaves the
    // list at once.
    for (const PadControl control : enumValues<PadControl>())
        feedPad(id, control, 0);
    std::erase_if(controllers_, [id](const Controller& controller) { return controller.id == id; });
}

void Input::feedPad(int id, PadControl control, float value)
{
    if (const auto pad = state_->pads.find(id); pad != state_->pads.end())
        state_->signals.push_back({Signal::Kind::Level, Joystick, &pad->second.of(control), value});
}

bool Input::hasPending() const
{
    // Sums never enter the queue, so movedBy has to be asked as well.
    return !state_->signals.empty() || state_->movedBy;
}

}
