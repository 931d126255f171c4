#pragma once

#include <vector>

union SDL_Event;

namespace engine {

/// The system's gamepads, which come and go as controllers of Input.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Passes over events that are not of a gamepad.
    void handle(const SDL_Event& event);
    /// Runs the motors as Input wants them; they stop by themselves soon after the last call.
    void rumble();

private:
    struct Pad {
        int instance; ///< the system's id
        int controller;
    };

    void connect(int deviceIndex);
    const Pad* find(int instance) const;

    std::vector<Pad> pads_;
    bool started_;
};

}
