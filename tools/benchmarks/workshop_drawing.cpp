// How fast the drawing workshop is drawn at 1280x720, off-screen, on whatever driver serves: Mesa's software one on a
// machine without a graphics card. It aims at 30 frames a second. A first argument measures that many frames in place
// of 300: few enough for an instruction counter, whose figure a busy machine does not change (measured frames only:
// `valgrind --tool=callgrind --smc-check=all --collect-atstart=no --toggle-collect='tools::FrameMeter::runFrame*'`).
#include "app/components.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/render/display.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/measure.hpp"

#include <ctime>
#include <thread>

namespace {

using namespace engine;

constexpr int WarmFrames = 30;
constexpr int DefaultMeasuredFrames = 300;
constexpr double AimedFramesPerSecond = 30;

}

int main(int argc, char** argv)
{
    const int measuredFrames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : DefaultMeasuredFrames;
    const TemporaryFolder folder;
    Environment environment{TARSEL_SOURCE_DIR "/content", folder.path()};
    environment.log = [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            fmt::print(stderr, "{}\n", message);
    };
    const Registry types = Tarsel::registeredTypes();
    Engine game(environment, types);
    display().setResolution({1280, 720}, false);
    try {
        service<Window>().open({.offScreen = true});
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    scenes().load("workshop_drawing");

    for (int frame = 0; frame < WarmFrames; ++frame)
        game.runFrame(1.0 / 60);
    // Each frame ends by reading the picture back, so that the driver cannot queue work beyond what is timed.
    tools::FrameMeter meter;
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t processorBegan = std::clock();
    for (int frame = 0; frame < measuredFrames; ++frame) {
        meter.runFrame(game, 1.0 / 60);
        if (frame % 30 == 0)
            service<Window>().capture();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const double processorSeconds = static_cast<double>(std::clock() - processorBegan) / CLOCKS_PER_SEC;
    const double framesPerSecond = measuredFrames / seconds;
    fmt::print("resolution: {}x{}\n", display().width(), display().height());
    fmt::print("frames_per_second: {:.1f} (aiming at {:.0f})\n", framesPerSecond, AimedFramesPerSecond);
    fmt::print("frame_ms_p50: {:.2f}\nframe_ms_p99: {:.2f}\n", meter.milliseconds(0.5), meter.milliseconds(0.99));
    // The software driver draws on every core: a busy machine slows the frames, not the work that they take.
    fmt::print("processor_ms_per_frame: {:.1f} on {} threads\n", 1000 * processorSeconds / measuredFrames,
        std::thread::hardware_concurrency());
    return 0;
}
