#pragma once

#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/registry.hpp"
#include "engine/input/controls.hpp"
#include "engine/math/random.hpp"
#include "tools/measure.hpp"

#include <set>

namespace drive {

struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder; ///< a fresh temporary one when empty
    std::filesystem::path dataFrom; ///< a folder whose files the data folder starts with
    std::string scene; ///< the manifest's first when empty
    std::string newGame; ///< a scene to begin a new game in, at the first boot only
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    bool render = false;
    bool stats = false;
    int width = 0; ///< with `height`, the size the screen keeps, whatever the settings ask; 0: theirs
    int height = 0;
    bool unwritableData = false; ///< the data folder can be read but nothing in it written
};

/// A line of a script did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game on a fixed clock.
class Session {
public:
    Session(Options options, engine::Registry types);
    ~Session();

    const Options& options() const { return options_; }
    double gameSeconds() const { return static_cast<double>(frames_) / options_.framesPerSecond; }

    /// Ends the running game, if any, and starts it on the same data folder.
    void boot();
    /// Ends the game. Fails when an error that was announced never came.
    void finish();

    /// Fails when an error was logged that was not announced, or when the game has exited.
    void frame();
    void run(double seconds);
    /// False when the time runs out first.
    bool runUntil(const std::function<bool()>& condition, double mostSeconds);

    /// An error with this text in it is to come.
    void announceError(std::string text);
    void printStats();

    /// Seeded as the game is, but apart from it, so that random input leaves the game's numbers alone.
    engine::Random& monkeyDice() { return monkeyDice_; }

    int scriptDepth = 0;
    engine::ControllerKind inputDevice = engine::ControllerKind::Keyboard; ///< where pressed and held actions come from
    std::set<std::string, std::less<>> postedSounds; ///< since they were last asked about

private:
    void onLog(engine::LogLevel level, std::string_view message);
    void failOnErrors();
    void tally();
    void keepSize();

    Options options_;
    engine::Registry types_;
    engine::TemporaryFolder scratch_;
    std::vector<std::string> announced_;
    std::vector<std::string> errors_;

    std::uint64_t frames_ = 0;
    int boots_ = 0;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    tools::FrameMeter meter_;
    std::array<double, engine::StageCount> stageSeconds_{};
    std::vector<std::string> scenesVisited_;

    engine::Random monkeyDice_;
    std::unique_ptr<engine::Engine> engine_;
};

/// FNV-1a over every object's world pose, in the order of the hierarchy, and over the live profile.
std::uint64_t stateHash();

}
