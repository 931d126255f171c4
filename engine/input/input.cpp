/*
 * Answers questions about actions, keys and pointers from state_, and keeps the list of
 * controllers with their motors. Presses, releases and typed keys also have to pass edgesShow,
 * while held states and axes read the same in every physics step. The constructor loads the
 * bindings and registers update for the Input stage.
 */
#include "engine/content/content.hpp"
#include "engine/input/input_state.hpp"

namespace engine {

namespace {

/// Inside the physics steps, only the first sees what happened in this frame.
bool edgesShow()
{
    // Step 0 is the first; without this test, a frame with three physics steps would show one
    // press three times.
    return clock().physicsStepIndex() <= 0;
}

}

Input::Input()
    : state_(std::make_unique<State>())
{
    addController(ControllerKind::Keyboard, 0);
    addController(ControllerKind::Mouse, 0);
    // Without the resource no action is listed, but actions can still come into being by being
    // fed.
    if (const Ref<InputBindings> bindings = content().resource<InputBindings>(BindingsResource)) {
        state_->deadZone = bindings->DeadZone;
        state_->mouseSpeed = bindings->MouseSpeed;
        for (const auto& [name, controls] : bindings->Actions)
            state_->actions[name] = {.bindings = controls, .listed = true};
    }
    Engine::current().on(Stage::Input, [this] { update(); });
}

Input::~Input() = default;

bool Input::pressed(std::string_view action) const
{
    // The lookup does not create an entry, so asking for an unknown name gives false and leaves no
    // trace.
    const State::Action* found = state_->find(action);
    return found && found->pressed && edgesShow();
}

bool Input::held(std::string_view action) const
{
    const State::Action* found = state_->find(action);
    return found && found->held();
}

bool Input::released(std::string_view action) const
{
    const State::Action* found = state_->find(action);
    return found && found->released && edgesShow();
}

float Input::axis(std::string_view action) const
{
    const State::Action* found = state_->find(action);
    return found ? found->axis : 0;
}

std::vector<std::string> Input::actionNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, action] : state_->actions) {
        // Feeding an unbound name creates an action too; such actions are left out.
        if (action.listed)
            names.push_back(name);
    }
    return names;
}

bool Input::keyPressed(Key key) const
{
    return state_->keys.of(key).pressed && edgesShow();
}

bool Input::keyHeld(Key key) const
{
    return state_->keys.of(key).on();
}

bool Input::keyTyped(Key key) const
{
    return state_->keys.of(key).typed && edgesShow();
}

std::span<const Pointer> Input::pointers() const
{
    // The mouse must stay the first entry of the list, which is thus never empty; the offset of 1
    // skips it while it is unseen or captured.
    return std::span(state_->pointers).subspan(state_->mouseSeen && !mouseCaptured_ ? 0 : 1);
}

bool Input::pointerPressed() const
{
    // This searches the whole list rather than pointers(), so a captured mouse still counts.
    return std::ranges::any_of(state_->pointers, &Pointer::pressed) && edgesShow();
}

bool Input::hasController(ControllerKind kind) const
{
    return std::ranges::find(controllers_, kind, &Controller::kind) != controllers_.end();
}

int Input::addController(ControllerKind kind, int motorCount)
{
    // Ids come from a running count and not from the position in the list, so unplugging a
    // controller does not change the others'.
    controllers_.push_back({state_->controllerCount++, kind, std::vector<Controller::Motor>(std::max(motorCount, 0))});
    return controllers_.back().id;
}

void Input::rumble(int motor, float level, float seconds)
{
    for (Controller& controller : controllers_) {
        // Controllers without this motor are skipped. A new call replaces the motor's level and
        // time and does not add to them.
        if (motor >= 0 && motor < std::ssize(controller.motors))
            controller.motors[motor] = {clamp01(level), seconds};
    }
}

void Input::stopRumble()
{
    for (Controller& controller : controllers_)
        std::ranges::fill(controller.motors, Controller::Motor{});
}

Input& input()
{
    return service<Input>();
}

}
