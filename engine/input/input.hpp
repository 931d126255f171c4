#pragma once

#include "engine/app/engine.hpp"
#include "engine/input/controls.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/event.hpp"

#include <optional>
#include <span>
#include <string>

namespace engine {

/// The mouse or a finger, in pixels from the window's bottom left corner.
struct Pointer {
    static constexpr int MouseId = -1;

    int id = MouseId; ///< a finger keeps its own, 0 or more, from landing to lifting
    Vec2 position;
    Vec2 delta; ///< since the last frame
    bool held = false;
    bool pressed = false; ///< in this frame, and at `position`; never together with `released`
    bool released = false;

    bool isMouse() const { return id == MouseId; }
};

struct Controller {
    struct Motor {
        float level = 0;
        float secondsLeft = 0;
    };

    int id = 0;
    ControllerKind kind = ControllerKind::Keyboard;
    std::vector<Motor> motors;
};

struct ActionEvent {
    std::string_view action;
    float axis;
    bool pressed;
    bool released;
};

/// The player's input. What is fed waits for a frame that has a physics step (at time scale 0, for the next frame).
/// There a press is seen by the first physics step and by every reader outside the physics steps; none consumes it.
class Input : public Service {
public:
    /// The manifest's resource that binds controls to actions.
    static constexpr std::string_view BindingsResource = "InputBindings";

    Input();
    ~Input() override;

    // An action is an axis, and counts as held above one half. One that nothing binds or feeds is at rest.
    bool pressed(std::string_view action) const;
    bool held(std::string_view action) const;
    bool released(std::string_view action) const;
    float axis(std::string_view action) const;
    /// Those that the bindings list, in the order of their names.
    std::vector<std::string> actionNames() const;

    /// Every frame, for each action that is off centre or was just let go.
    Event<const ActionEvent&> onAction;

    bool keyPressed(Key key) const;
    bool keyHeld(Key key) const;
    /// Pressed, or repeated by being held down.
    bool keyTyped(Key key) const;
    /// This frame's, in UTF-8. It never shares a frame with the press of a key that edits it or ends it.
    const std::string& typedText() const { return text_; }
    /// While a line of text is being edited, the keys that write characters work no action.
    void setTyping(bool typing) { typing_ = typing; }
    bool typing() const { return typing_; }

    /// The mouse, once it has been seen and unless it is captured; then the fingers, up to the frame they lift in.
    std::span<const Pointer> pointers() const;
    /// The left mouse button, captured or not, or a finger went down in this frame.
    bool pointerPressed() const;
    /// Notches that the wheel turned in this frame, positive away from the player.
    float scroll() const { return scroll_; }
    /// A captured mouse is hidden, stays in the window and points at nothing.
    void setMouseCaptured(bool captured) { mouseCaptured_ = captured; }
    bool mouseCaptured() const { return mouseCaptured_; }

    /// The keyboard and the mouse, the gamepads that are plugged in, and the touch screen once it was touched.
    std::span<const Controller> controllers() const { return controllers_; }
    bool hasController(ControllerKind kind) const;
    /// Empty before any input.
    std::optional<ControllerKind> lastActiveKind() const { return lastActive_; }

    /// On every controller that has this motor: 0 is the left, heavy one and 1 the right. The seconds are real.
    void rumble(int motor, float level, float seconds = Infinity);
    void stopRumble();

    // The feeding side, for devices, on-screen controls, scripts and tests.

    /// Holds an action at a value, on top of its bindings, until it is fed 0.
    void feedAction(std::string_view action, float value, ControllerKind from = ControllerKind::Keyboard);
    /// A press and its release.
    void feedPress(std::string_view action, ControllerKind from = ControllerKind::Keyboard);
    /// A distance, as of a finger that drags the view. The axis, summed over the physics steps, comes to the amount.
    void feedMotion(std::string_view action, float amount, ControllerKind from = ControllerKind::Touch);
    /// Down again while it is down is a repeat.
    void feedKey(Key key, bool down);
    void feedText(std::string_view text);
    void feedMousePosition(Vec2 position);
    /// 1 or 0 for a button, pixels for a move, notches for the wheel.
    void feedMouse(MouseControl control, float value);
    /// Lands, moves or lifts a finger.
    void feedFinger(int id, Vec2 position, bool down);
    /// Gives the new controller's id.
    int connectPad(int motorCount);
    void disconnectPad(int id);
    /// The value as the device gives it, before the dead zone.
    void feedPad(int id, PadControl control, float value);
    /// True until all that was fed has been shown to the game.
    bool hasPending() const;

private:
    struct Signal;
    struct State;

    int addController(ControllerKind kind, int motorCount);
    void update();
    void runMotors();
    void deliverMotion();
    bool isMereMove(const Signal& signal) const;
    bool mustWait(const Signal& signal) const;
    void deliver(const Signal& signal);
    void deliverToPointer(const Signal& signal);
    void markActive(ControllerKind kind);

    std::unique_ptr<State> state_;
    std::vector<Controller> controllers_;
    std::optional<ControllerKind> lastActive_;
    std::string text_;
    float scroll_ = 0;
    bool typing_ = false;
    bool mouseCaptured_ = false;
};

Input& input();

}
