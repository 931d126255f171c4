/*
 * Shows the game through an SDL window with an OpenGL ES 3 context, drawing at the engine's
 * Presentation stage. Opening builds video, window, context and painter in that order, and closing
 * takes them down in reverse. The painter comes last, so its presence is what counts as open.
 * Before each picture the window and the Display are matched: a requested mode goes to the window,
 * then the size it really got goes back.
 */
#include "engine/render/window.hpp"

#include "engine/render/display.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/painter.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image_write.h>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>

// Mesa keeps a little memory for the life of the process and is unloaded before the leak check runs, which then cannot
// name it. Kept loaded to the end, its leaks are named and passed over; what the engine leaks is still found. The
// desktop's message bus, which SDL opens on a desktop, keeps its connection's buffers likewise.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this function up by its exact name and reads one pattern per line.
    return "leak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\nleak:libgbm\nleak:_dri.so\nleak:libLLVM\n"
           "leak:libdbus-1\n";
}

namespace {

// RTLD_NODELETE keeps a library mapped even after its last user closes it. The results are
// ignored, since a library that is not installed merely fails to load.
void keepDriverLoaded()
{
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "libgbm.so.1",
             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}

}
#else
namespace {

void keepDriverLoaded() {}

}
#endif

namespace engine {

namespace {

constexpr const char* NoDisplayAdvice =
    "Start it from a desktop session, or give it a display (for example under Xvfb: xvfb-run -a ./run).";
constexpr const char* NoGlAdvice =
    "It needs OpenGL ES 3.0: install your graphics driver, or Mesa's (Debian: libgl1-mesa-dri libegl-mesa0), and "
    "try again.";

// Needs a current context, without which the version string is null. "OpenGL ES 3.2" yields 3 and
// passes; a desktop version such as "4.6" lacks the prefix and is refused.
bool isGlesThree()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

}

// Registered before there is anything to draw on; `present` returns at once until `open` has
// succeeded.
Window::Window()
{
    Engine::current().on(Stage::Presentation, [this] { present(); });
}

Window::~Window()
{
    close();
}

// On a window already open the new options are ignored.
void Window::open(const WindowOptions& options)
{
    if (isOpen())
        return;
    options_ = options;
    create();
}

void Window::create()
{
    keepDriverLoaded();
    // Off-screen, SDL's own driver needs no desktop; it may be missing, and then a hidden window serves.
    const bool chosenDriver = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    bool started = false;
    if (options_.offScreen && !chosenDriver) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    }
    // Reached with `started` false when the off-screen driver was not tried or did not start.
    // Either way one successful start is left, matching the one quit in `close`.
    if (!started && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            fmt::format("There is no display to show the game on ({}). {}", SDL_GetError(), NoDisplayAdvice));
    videoStarted_ = true;
    // Without a desktop SDL falls back on drivers that show nothing, which a player asked for by name alone.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options_.offScreen && !chosenDriver && (driver == "offscreen" || driver == "dummy")) {
        close();
        throw std::runtime_error(fmt::format("There is no display to show the game on. {}", NoDisplayAdvice));
    }

    // These must be set before the window is created, because SDL chooses its pixel format then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Display& screen = display();
    const bool fullScreen = screen.fullScreen() && !options_.windowed && !options_.offScreen;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options_.offScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN;
    window_ = SDL_CreateWindow(
        options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width(), screen.height(), flags);
    if (!window_) {
        // Copied before `close`, whose own SDL calls could replace the error text.
        const std::string why = SDL_GetError();
        close();
        throw std::runtime_error(fmt::format("The game cannot open a window ({}). {}", why, NoGlAdvice));
    }
    // SDL also makes the new context current, which the version check relies on.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || !isGlesThree()) {
        const std::string why = context_ ? "the driver offers no OpenGL ES 3.0" : SDL_GetError();
        close();
        throw std::runtime_error(fmt::format("The game cannot draw ({}). {}", why, NoGlAdvice));
    }
    SDL_GL_MakeCurrent(window_, context_);
    try {
        painter_ = std::make_unique<Painter>();
    } catch (const std::runtime_error& error) {
        close();
        throw std::runtime_error(fmt::format("The game cannot draw ({}). {}", error.what(), NoGlAdvice));
    }
    listResolutions();
    // The window was just created with the Display's size and full-screen wish, so a pending
    // request is dropped. `followDisplay` then only reads back the real size and sets the vertical
    // sync.
    screen.modeChanged_ = false;
    followDisplay();
}

// Also clears up a half-opened window, as each step is skipped when its part was never made. The
// painter must go first, while the context it draws with still exists. Calling it twice does no
// harm.
void Window::close()
{
    painter_.reset();
    Gpu::contextAlive = false;
    if (context_)
        SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (std::exchange(videoStarted_, false))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Modes that differ only in refresh rate become one entry with the highest: 1920 by 1080 at 60 and
// at 144 is offered once, at 144. An unreported rate counts as 60.
void Window::listResolutions()
{
    std::vector<Resolution> offered;
    const int screen = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    for (int i = 0, count = SDL_GetNumDisplayModes(screen); i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(screen, i, &mode) != 0)
            continue;
        const Resolution resolution{mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
        const auto same = std::ranges::find_if(
            offered, [&](const Resolution& known) { return known.width == mode.w && known.height == mode.h; });
        if (same == offered.end())
            offered.push_back(resolution);
        else
            same->refreshRate = std::max(same->refreshRate, resolution.refreshRate);
    }
    // Sorted by width, then height: 1280 by 720 comes before 1280 by 1024.
    std::ranges::sort(offered, {}, [](const Resolution& r) { return std::pair(r.width, r.height); });
    if (!offered.empty())
        display().offered_ = std::move(offered);
}

void Window::applyMode()
{
    Display& screen = display();
    const Resolution wanted = screen.current_;
    const bool fullScreen = screen.fullScreen_ && !options_.windowed && !options_.offScreen;
    if (fullScreen) {
        SDL_DisplayMode mode{};
        const SDL_DisplayMode asked{SDL_PIXELFORMAT_UNKNOWN, wanted.width, wanted.height, wanted.refreshRate, nullptr};
        // When no mode is large enough for the request, the window keeps the display mode it had.
        if (SDL_GetClosestDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &asked, &mode))
            SDL_SetWindowDisplayMode(window_, &mode);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, wanted.width, wanted.height);
    }
}

// The order matters: `applyMode` reads the wanted size from `current_`, which the drawable size
// then overwrites. Swapped, the request would be lost.
void Window::followDisplay()
{
    Display& screen = display();
    if (std::exchange(screen.modeChanged_, false))
        applyMode();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A drawable without area leaves the last known size in place.
    if (width > 0 && height > 0) {
        screen.current_.width = width;
        screen.current_.height = height;
    }
    // The window's real state replaces the wish, except under the `windowed` option: there the
    // window never goes full screen, and the wish is kept.
    screen.fullScreen_ =
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 || (screen.fullScreen_ && options_.windowed);
    // `verticalSync_` starts out empty, which equals neither true nor false, so the first call
    // always sets the interval.
    if (verticalSync_ != screen.verticalSync) {
        // Where the driver cannot wait for the screen, frames simply come as they are drawn.
        SDL_GL_SetSwapInterval(screen.verticalSync ? 1 : 0);
        verticalSync_ = screen.verticalSync;
    }
}

// The Display is followed even when `drawEveryFrame` is off, so mode changes still take effect
// between captures.
void Window::present()
{
    if (!isOpen())
        return;
    followDisplay();
    if (!options_.drawEveryFrame)
        return;
    painter_->paint();
    // Off-screen nothing sees the window's own picture: copying to it would cost a whole picture's worth of pixels.
    if (options_.offScreen) {
        // No buffer swap follows here to push the commands out, so they are flushed by hand.
        glFlush();
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    painter_->show(width, height);
    SDL_GL_SwapWindow(window_);
}

Screenshot Window::capture()
{
    if (!isOpen())
        throw std::runtime_error("there is no window to take a picture of");
    followDisplay();
    painter_->paint();
    return painter_->read();
}

void Window::saveScreenshot(const std::filesystem::path& file)
{
    const Screenshot shot = capture();
    // The last argument is the length of a row in bytes: 640 pixels of 4 bytes make 2560.
    if (!stbi_write_png(file.string().c_str(), shot.width, shot.height, 4, shot.pixels.data(), shot.width * 4))
        throw std::runtime_error(fmt::format("cannot write the picture \"{}\"", file.string()));
}

}
