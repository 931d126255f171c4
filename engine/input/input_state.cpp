/*
 * Holds the lookups and the per-frame upkeep of Input's state. refreshActions works out each
 * action's axis from its bindings and from what was fed, and marks the moments it crosses into or
 * out of being held. Those marks pile up until forgetEdges clears them, which leaves levels and
 * axes as they are.
 */
#include "engine/input/input_state.hpp"

namespace engine {

const Input::State::Action* Input::State::find(std::string_view name) const
{
    const auto found = actions.find(name);
    return found == actions.end() ? nullptr : &found->second;
}

// Unlike find, this adds a missing action, at rest and unlisted.
Input::State::Action& Input::State::action(std::string_view name)
{
    const auto found = actions.find(name);
    return found == actions.end() ? actions[std::string(name)] : found->second;
}

Pointer* Input::State::pointer(int id)
{
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

/// A stick's dead zone is round, so that it keeps the direction it is pushed in.
float Input::State::padValue(const PadLevels& pad, PadControl control) const
{
    const float value = pad.of(control).value;
    float travel = std::abs(value);
    // Flipping the lowest bit gives the stick's other axis, 0 with 1 and 2 with 3, so the sticks
    // must stay first in PadControl, in pairs.
    if (control <= PadControl::RightStickY)
        travel = std::hypot(value, pad[static_cast<std::size_t>(control) ^ 1].value);
    // With a dead zone of 0.2, a stick at (0.36, 0.48) has travelled 0.6, halfway from 0.2 to 1,
    // and gives (0.3, 0.4). Travel above the dead zone is above 0, so the division holds.
    return travel > deadZone ? value / travel * inverseLerp(deadZone, 1, travel) : 0;
}

void Input::State::refreshActions()
{
    for (auto& [name, action] : actions) {
        float deflection = 0;
        float travel = action.motion;
        for (const auto& [control, sign] : action.bindings) {
            if (const Key* key = std::get_if<Key>(&control)) {
                deflection += keys.of(*key).muted ? 0 : sign * keys.of(*key).value;
            } else if (const MouseControl* part = std::get_if<MouseControl>(&control)) {
                (*part >= MouseControl::MoveX ? travel : deflection) += sign * mouse.of(*part).value;
            } else {
                for (const auto& [id, pad] : pads)
                    deflection += sign * padValue(pad, std::get<PadControl>(control));
            }
        }
        // Read before the axis changes, since the two edges below compare the states before and
        // after.
        const bool wasHeld = action.held();
        // Deflections are limited together, so a key and a stick pushed the same way give 1 and
        // not 2. Distances and fed values are added unlimited.
        action.axis = std::clamp(deflection, -1.0f, 1.0f) + travel + action.fed.value;
        // Or-ing keeps an edge from an earlier refresh that a later one would otherwise wipe out.
        action.pressed |= !wasHeld && action.held();
        action.released |= wasHeld && !action.held();
    }
}

void Input::State::forgetEdges()
{
    const auto forget = [](std::span<Level> levels) {
        for (Level& level : levels)
            level.pressed = level.typed = false;
    };
    forget(keys);
    forget(mouse);
    for (auto& [id, pad] : pads)
        forget(pad);
    for (auto& [name, action] : actions)
        action.pressed = action.released = action.fed.pressed = false;

    // A lifted finger stays listed until here so that its release can be seen. The mouse stays
    // even when no button is down, as pointers() counts on it being first.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.isMouse() && !pointer.held; });
    for (Pointer& pointer : pointers) {
        pointer.pressed = pointer.released = false;
        pointer.delta = {};
    }
    edited = false;
}

}
