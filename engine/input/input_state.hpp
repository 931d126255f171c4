#pragma once

#include "engine/input/input.hpp"
#include "engine/input/input_bindings.hpp"

namespace engine {

struct Input::State {
    static constexpr float Threshold = 0.5f;

    /// Where one control stands, as far as the game has been told.
    struct Level {
        float value = 0;
        bool pressed = false;
        bool typed = false;
        bool muted = false; ///< it went down to write a character

        bool on() const { return std::abs(value) > Threshold; }
    };

    struct Action {
        std::vector<Binding> bindings;
        bool listed = false;
        Level fed;
        float motion = 0; ///< for each physics step
        float motionFed = 0;
        float axis = 0;
        bool pressed = false;
        bool released = false;

        bool held() const { return axis > Threshold; }
    };

    template <auto Last>
    struct Levels : std::array<Level, static_cast<std::size_t>(Last) + 1> {
        Level& of(decltype(Last) control) { return (*this)[static_cast<std::size_t>(control)]; }
        const Level& of(decltype(Last) control) const { return (*this)[static_cast<std::size_t>(control)]; }
    };

    using PadLevels = Levels<PadControl::Right>;

    const Action* find(std::string_view name) const;
    Action& action(std::string_view name);
    Pointer* pointer(int id);
    float padValue(const PadLevels& pad, PadControl control) const;
    void refreshActions();
    void forgetEdges();

    std::map<std::string, Action, std::less<>> actions;
    float deadZone = 0;
    float mouseSpeed = 1;
    Levels<Key::F12> keys;
    Levels<MouseControl::MoveY> mouse;
    decltype(mouse) mouseFed; ///< travel and notches, which add up and wait for nothing
    std::map<int, PadLevels> pads;
    std::vector<Pointer> pointers{Pointer{}}; ///< the mouse comes first
    std::vector<Signal> signals;
    std::optional<ControllerKind> movedBy;
    int controllerCount = 0;
    bool mouseSeen = false;
    bool edited = false; ///< a key that writes no character went down in this frame
};

/// Something fed, which waits its turn.
struct Input::Signal {
    enum class Kind { Level, Key, Text, Click, Hover, Finger };

    Kind kind;
    ControllerKind from;
    State::Level* level = nullptr;
    float value = 0;
    int code = 0; ///< of the key or the finger
    Vec2 position;
    std::string text;
};

}
