// How fast each story scene is drawn at 1280x720, off-screen, on whatever driver serves: Mesa's software one on a
// machine without a graphics card. Each scene begins a new game of its own, as a developer's start does, and is
// measured once the player is in play, while the view turns slowly round, so that every side of the entry counts.
// The game aims at 30 frames a second in each.
//
//   bench-scene-drawing [SCENE ...] [--frames N] [--level L]
//
// With no scene it measures them all. `--level` sets the quality level once play has begun (the game's settings
// start at level 0).
#include "app/components.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/measure.hpp"

#include <ctime>
#include <thread>

namespace {

using namespace engine;
using Tarsel::System::GameState;
using Tarsel::System::Tarsel_SystemStates;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int MostStartFrames = 60 * 40; ///< the loading sequence and a scene's opening, at most
constexpr int SettleFrames = 60 * 3; ///< after play begins, while the loading screen fades
constexpr int DefaultMeasuredFrames = 240;
constexpr float TurnAxis = 0.35f; ///< of the camera's horizontal axis: a slow look round
constexpr double AimedFramesPerSecond = 30;
constexpr std::array StoryScenes{"D_House", "E_Backyard", "D_House_Xmas", "F_Forest", "G_Subterrain", "H_FinalBattle"};

struct Figures {
    double framesPerSecond = 0;
    double p50 = 0;
    double p99 = 0;
    double processorMilliseconds = 0;
};

bool playing()
{
    const auto& states = Tarsel_SystemStates::Instance;
    return states && states->CurrentState == GameState::Playing;
}

std::optional<Figures> measure(const std::string& scene, int frames, std::optional<int> level)
{
    const TemporaryFolder folder;
    Environment environment{TARSEL_SOURCE_DIR "/content", folder.path()};
    environment.newGameScene = scene;
    environment.log = [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            fmt::print(stderr, "{}\n", message);
    };
    const Registry types = Tarsel::registeredTypes();
    Engine game(environment, types);
    display().setResolution({1280, 720}, false);
    service<Window>().open({.offScreen = true});
    scenes().load(std::string(Tarsel::System::StartupScene));

    int frame = 0;
    for (; frame < MostStartFrames && !(playing() && scenes().currentName() == scene); ++frame)
        game.runFrame(FrameSeconds);
    if (frame == MostStartFrames) {
        fmt::print(stderr, "{} did not come into play\n", scene);
        return std::nullopt;
    }
    if (level)
        display().setQualityLevel(*level);
    Input& input = service<Input>();
    for (int settle = 0; settle < SettleFrames; ++settle)
        game.runFrame(FrameSeconds);
    // Each frame ends by reading the picture back, so that the driver cannot queue work beyond what is timed.
    tools::FrameMeter meter;
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t processorBegan = std::clock();
    for (int measured = 0; measured < frames; ++measured) {
        input.feedAction("Camera Horizontal", TurnAxis);
        meter.runFrame(game, FrameSeconds);
        if (measured % 30 == 0)
            service<Window>().capture();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double processorSeconds = static_cast<double>(std::clock() - processorBegan) / CLOCKS_PER_SEC;
    return Figures{
        frames / seconds, meter.milliseconds(0.5), meter.milliseconds(0.99), 1000 * processorSeconds / frames};
}

double loadAverage()
{
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : -1;
}

}

int main(int argc, char** argv)
{
    std::vector<std::string> chosen;
    int frames = DefaultMeasuredFrames;
    std::optional<int> level;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--frames" && i + 1 < argc)
            frames = std::max(std::atoi(argv[++i]), 1);
        else if (argument == "--level" && i + 1 < argc)
            level = std::atoi(argv[++i]);
        else
            chosen.emplace_back(argument);
    }
    if (chosen.empty())
        chosen.assign(StoryScenes.begin(), StoryScenes.end());

    fmt::print("resolution: 1280x720, aiming at {:.0f} frames a second, {} threads\n", AimedFramesPerSecond,
        std::thread::hardware_concurrency());
    bool whole = true;
    for (const std::string& scene : chosen) {
        try {
            const double loadBefore = loadAverage();
            const std::optional<Figures> figures = measure(scene, frames, level);
            if (!figures) {
                whole = false;
                continue;
            }
            fmt::print("{}: {:.1f} fps, frame_ms_p50 {:.2f}, p99 {:.2f}, processor_ms_per_frame {:.1f}, load {:.1f}\n",
                scene, figures->framesPerSecond, figures->p50, figures->p99, figures->processorMilliseconds,
                std::max(loadBefore, loadAverage()));
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "{}: {}\n", scene, error.what());
            return 1;
        }
    }
    return whole ? 0 : 1;
}
