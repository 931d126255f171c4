// What fifty changes of scene through the loader leave behind in the process's memory.
#include "app/components.hpp"
#include "core/identifiers.hpp"
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/scene/scenes.hpp"
#include "scenes/loader/scene_loader.hpp"

#include <fstream>

namespace {

using namespace engine;

constexpr int Changes = 50;
constexpr int Settled = 5; ///< changes after which the caches are warm
constexpr double MostGrowth = 0.05; ///< of the memory after the settled changes
constexpr double FrameSeconds = 1.0 / 60;
/// The playable scenes, visited in turn: each change replaces one whole scene by another.
constexpr Tarsel::Scenes Round[] = {
    Tarsel::Scenes::D_House, Tarsel::Scenes::E_Backyard, Tarsel::Scenes::F_Forest, Tarsel::Scenes::G_Subterrain};

/// Resident memory now, from the kernel's table of the process.
double residentMegabytes()
{
    // The file counts in pages, total size first and resident size second: 25600 resident pages of
    // 4096 bytes give 100 MB. If it cannot be read, both stay 0 and so does the result.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Steps the game until the condition holds and tells whether it did. The limit is game time, not
// clock time: 30 s is about 1800 frames however long they take. The condition is asked once more
// after the last frame.
bool runUntil(Engine& game, const std::function<bool()>& condition, double mostSeconds)
{
    for (double time = 0; time < mostSeconds; time += FrameSeconds) {
        if (condition())
            return true;
        game.runFrame(FrameSeconds);
    }
    return condition();
}

}

int main()
{
    const TemporaryFolder data;
    Environment environment{std::filesystem::path(TARSEL_SOURCE_DIR) / "content", data.path()};
    environment.log = [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            fmt::print(stderr, "{}\n", message);
    };
    const Registry types = Tarsel::registeredTypes();
    Engine game(environment, types);
    scenes().load("00_START");
    if (!runUntil(
            game, [] { return scenes().currentName() == "A_Menu"; }, 60)) {
        fmt::print(stderr, "the menu never came\n");
        return 1;
    }
    double settled = 0;
    for (int change = 1; change <= Changes; ++change) {
        // Neighbouring changes never pick the same scene, otherwise the wait below would succeed
        // at once without a change.
        const Tarsel::Scenes target = Round[change % std::size(Round)];
        const std::string name = engine::enumName(target);
        Tarsel::Scene::Tarsel_SceneLoader::Instance->LoadScene(target, nullptr, "");
        if (!runUntil(
                game, [&] { return scenes().currentName() == name; }, 30)) {
            fmt::print(stderr, "change {} never reached {}\n", change, name);
            return 1;
        }
        // A condition that never holds simply plays one second, so the new scene runs before
        // memory is read.
        runUntil(
            game, [] { return false; }, 1);
        if (change == Settled)
            settled = residentMegabytes();
    }
    const double last = residentMegabytes();
    const double growth = last / settled - 1;
    fmt::print("resident_mb after {} changes: {:.1f}\n", Settled, settled);
    fmt::print("resident_mb after {} changes: {:.1f}\n", Changes, last);
    fmt::print("growth: {:.2f} % (at most {:.0f} %)\n", growth * 100, MostGrowth * 100);
    // The exit code carries the verdict: from 400 MB, 410 is a growth of 0.025 and passes, while
    // 430 is 0.075 and fails.
    return growth <= MostGrowth ? 0 : 1;
}
