#pragma once

#include "engine/app/engine.hpp"
#include "engine/render/texture.hpp"

#include <filesystem>

struct SDL_Window;

namespace engine {

class Painter;

struct WindowOptions {
    std::string title = "Tarsel";
    bool windowed = false; ///< never goes full screen, whatever the Display asks
    bool offScreen = false; ///< needs no desktop and shows nothing
    bool drawEveryFrame = true; ///< when false, only `capture` and `saveScreenshot` draw
};

/// A picture of the screen, row by row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

/// Draws the cameras and the DrawList, and follows the Display. A program that wants pictures calls
/// `service<Window>().open(...)`; it closes with the engine. It reads no events and leaves the cursor alone.
class Window : public Service {
public:
    Window();
    ~Window() override;

    /// Throws a std::runtime_error that tells the player what to do when there is no display or no OpenGL ES 3.0.
    void open(const WindowOptions& options = {});
    bool isOpen() const { return painter_ != nullptr; }
    SDL_Window* handle() const { return window_; }

    /// Between frames: draws things as they are now.
    Screenshot capture();
    /// Writes a PNG file, or throws a std::runtime_error.
    void saveScreenshot(const std::filesystem::path& file);

private:
    void create();
    void close();
    void listResolutions();
    void followDisplay();
    void applyMode();
    void present();

    WindowOptions options_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<bool> verticalSync_;
    std::unique_ptr<Painter> painter_;
};

}
