#pragma once

#include "engine/app/engine.hpp"
#include "engine/input/gamepads.hpp"
#include "engine/math/vector.hpp"

#include <optional>

struct SDL_Window;

namespace engine {

/// Reads the system's events at the start of each frame: input goes to Input, and focus, pause and quit to
/// Application. It also follows their wishes for the cursor, the screen saver and rumble.
class Devices : public Service {
public:
    Devices();
    ~Devices() override;

    /// The window that the mouse is in. Without one there are still gamepads and touches.
    void attach(SDL_Window* window) { window_ = window; }

private:
    void poll();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void followWishes();

    SDL_Window* window_ = nullptr;
    Gamepads gamepads_;
    std::vector<std::optional<std::int64_t>> fingers_; ///< the system's ids, at ours
};

}
