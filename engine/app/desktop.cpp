/*
 * Connects the engine to a desktop machine through SDL. It finds the folders, fills an
 * Environment, opens the window and devices, and then drives frames in a loop until the
 * application has exited.
 */
#include "engine/app/desktop.hpp"

#include "engine/audio/audio.hpp"
#include "engine/input/devices.hpp"

#include <SDL.h>
#include <random>
#include <thread>

namespace engine {

namespace {

// With no vertical sync to wait for, these keep the loop from spinning.
constexpr int HighestFrameRate = 300;
constexpr int BackgroundFrameRate = 20;

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

int frameRate(const Application& wishes)
{
    // A wish can lower the rate but not lift it past the limit: 60 gives 60 in focus and 20
    // without, while 0 gives 300 or 20.
    const int highest = wishes.focused() ? HighestFrameRate : BackgroundFrameRate;
    return wishes.targetFrameRate > 0 ? std::min(wishes.targetFrameRate, highest) : highest;
}

}

std::filesystem::path installedContentFolder()
{
    const SdlOwned<char> programFolder(SDL_GetBasePath(), SDL_free);
    return (std::filesystem::path(programFolder ? programFolder.get() : ".") / ".." / "content").lexically_normal();
}

std::filesystem::path userDataFolder(const std::string& program)
{
    const SdlOwned<char> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!folder)
        throw std::runtime_error(
            fmt::format("no folder for saved games ({}); name one with --data-dir", SDL_GetError()));
    return folder.get();
}

Environment desktopEnvironment()
{
    Environment environment;
    environment.seed = std::random_device()();
    environment.memoryMegabytes = SDL_GetSystemRAM();
    // Takes the first locale, which SDL lists as the most preferred; with none, the Environment's
    // default language stays.
    if (const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free); locales && locales->language)
        environment.deviceLanguage = locales->language;
    return environment;
}

void openDesktop(const WindowOptions& options)
{
    Window& window = service<Window>();
    // The window must be open before its handle can be given to the devices.
    window.open(options);
    service<Devices>().attach(window.handle());
    if (!audio().openDevice())
        logWarning("there is no sound device; the game will be silent");
}

void runInRealTime(Engine& running)
{
    using WallClock = std::chrono::steady_clock;
    WallClock::time_point last = WallClock::now();
    WallClock::time_point due = last;
    while (!running.application().hasExited()) {
        // Counting on from the last due time, not from waking, keeps small oversleeps from adding
        // up. The rate is asked anew each time, so a change of focus takes effect at once.
        due += std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate(running.application());
        // After a slow frame the schedule restarts from now, instead of rushing through frames to
        // catch up.
        due = std::max(due, WallClock::now());
        std::this_thread::sleep_until(due);
        const WallClock::time_point now = WallClock::now();
        running.runFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}
