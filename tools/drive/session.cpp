/*
 * Runs the game in steps of fixed length and turns the errors it logs into Failures. boot builds
 * an engine on the data folder that the constructor prepared, frame advances it, and finish ends
 * it. Time is counted in frames and goes on across boots, so a restarted game continues on the
 * same clock. Errors reach onLog from inside the engine, are gathered there and are thrown by
 * failOnErrors once the engine has returned. What the statistics need from an engine is added up
 * by tally before that engine goes.
 */
#include "tools/drive/session.hpp"

#include "core/system/system_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/content.hpp"
#include "engine/render/display.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/drive/paths.hpp"

#include <csignal>

#include <sys/resource.h>

namespace drive {
namespace {

/// The date at which every run begins, so that saves are the same from run to run.
constexpr std::chrono::sys_days FirstDay = std::chrono::year(2020) / 1 / 1;

// A scene asked for by name wins, even when a new game begins.
std::string firstScene(const Options& options, bool newGame)
{
    if (!options.scene.empty())
        return options.scene;
    return newGame ? std::string(Tarsel::System::StartupScene) : engine::content().manifest().firstScene;
}

/// The files of a folder, writable by their owner in the copy, as a game's own files are.
void copyFiles(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to);
    // Only the files directly in the folder are copied; subfolders are passed over.
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path copy = to / entry.path().filename();
        std::filesystem::copy_file(entry.path(), copy, std::filesystem::copy_options::overwrite_existing);
        // The copy takes over the original's mode, so a read-only original would otherwise leave a
        // file that the game cannot save to.
        std::filesystem::permissions(copy, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

/// No file in the folder can be made or changed. The owner of a file, and root, may write whatever its mode says, so
/// beside the folder's mode no file this process writes may hold a byte: a write fails as on a full disk.
void forbidWrites(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    using std::filesystem::perms;
    std::filesystem::permissions(
        folder, perms::owner_write | perms::group_write | perms::others_write, std::filesystem::perm_options::remove);
    // Writing past the size limit raises this signal, which would end the process. Ignored, it
    // lets the write return an error that the game can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is zero. It holds for the whole process from here on, but for regular
    // files alone, so output to a terminal or pipe still works.
    const rlimit none{0, RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot forbid writes");
}

}

Session::Session(Options options, engine::Registry types)
    : options_(std::move(options))
    , types_(std::move(types))
    , monkeyDice_(options_.seed)
{
    // The order matters: the folder must be settled before files are copied into it, and the
    // copying must be done before writing is forbidden.
    if (options_.dataFolder.empty())
        options_.dataFolder = scratch_.path();
    if (!options_.dataFrom.empty())
        copyFiles(options_.dataFrom, options_.dataFolder);
    if (options_.unwritableData)
        forbidWrites(options_.dataFolder);
}

Session::~Session()
{
    // The folder is emptied by whoever made it, which takes a folder it may write in.
    std::error_code ignored;
    // The members are destroyed after this body, so the folder is writable again by the time
    // scratch_ goes. An error is dropped, as a destructor must not throw.
    if (options_.unwritableData)
        std::filesystem::permissions(
            options_.dataFolder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ignored);
}

void Session::boot()
{
    // Has to come before the reset, since the times and the scene history belong to the engine
    // that is about to go.
    tally();
    // The old engine must end first: assigning the new one directly would construct it while the
    // old one still lived.
    engine_.reset();
    std::filesystem::create_directories(options_.dataFolder);

    engine::Environment environment{options_.contentFolder, options_.dataFolder, options_.seed};
    // The game's date follows the frames and not the real clock: after 90 frames at 60 a second it
    // is 1.5 s, rounded to 2, past the first day's midnight.
    environment.now = [this] { return FirstDay + std::chrono::seconds(std::lround(gameSeconds())); };
    environment.log = [this](engine::LogLevel level, std::string_view message) { onLog(level, message); };
    // The count rises only when a new game was asked for, and only its first boot finds 0. A later
    // boot therefore starts as a player would, with the saves already there.
    const bool newGame = !options_.newGame.empty() && boots_++ == 0;
    if (newGame)
        environment.newGameScene = options_.newGame;
    engine_ = std::make_unique<engine::Engine>(std::move(environment), types_);
    engine_->measureStages(options_.stats);
    if (options_.render)
        engine::service<engine::Window>().open({.offScreen = true});
    keepSize();
    engine::audio().onCall.connect([this](const engine::SoundCall& call) {
        if (call.kind == engine::SoundCall::Kind::Post && !postedSounds.contains(call.name))
            postedSounds.emplace(call.name);
    });
    // The scene is loaded last, so that the log, the screen size and the sound listener are in
    // place for whatever it does.
    engine::scenes().load(firstScene(options_, newGame));
    failOnErrors();
}

void Session::finish()
{
    // Closing the game may log errors too, or the announced one, so both checks wait until the
    // engine is gone.
    engine_.reset();
    failOnErrors();
    if (!announced_.empty())
        throw Failure(fmt::format("no error said \"{}\"", announced_.front()));
}

void Session::frame()
{
    // Tested before the frame, so a script may end with the game's exit and fails only if it asks
    // for another frame.
    if (engine::application().hasExited())
        throw Failure("the game has exited");
    // Counted before the frame runs, so the date and log times within it are those of its end.
    ++frames_;
    // Repeated each frame, because the game may have applied the size from its settings since the
    // last one.
    keepSize();
    const double seconds = 1.0 / options_.framesPerSecond;
    if (options_.stats)
        meter_.runFrame(*engine_, seconds);
    else
        engine_->runFrame(seconds);
    failOnErrors();
}

void Session::keepSize()
{
    engine::Display& screen = engine::display();
    if (options_.width > 0 && options_.height > 0
        && (screen.width() != options_.width || screen.height() != options_.height))
        screen.setResolution({options_.width, options_.height}, false);
}

void Session::run(double seconds)
{
    runUntil([] { return false; }, seconds);
}

bool Session::runUntil(const std::function<bool()>& condition, double mostSeconds)
{
    // The condition is tested before the first frame and again after the last. Half a second at 60
    // frames starts at 29.999 and runs exactly 30 frames; without the small margin a rounding
    // error just above 30 would add one more.
    for (double left = mostSeconds * options_.framesPerSecond - 1e-3; !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void Session::announceError(std::string text)
{
    announced_.push_back(std::move(text));
}

void Session::onLog(engine::LogLevel level, std::string_view message)
{
    // An announcement matches any error that contains its text, and is used up by it: the same
    // error twice needs two announcements. Messages of other levels are printed and leave the
    // announcements alone.
    const auto announcement =
        std::ranges::find_if(announced_, [&](const std::string& text) { return message.find(text) != message.npos; });
    if (level != engine::LogLevel::Error)
        fmt::print(stderr, "{:.2f} s {}: {}\n", gameSeconds(), engine::enumName(level), message);
    else if (announcement != announced_.end())
        announced_.erase(announcement);
    else
        errors_.emplace_back(message);
}

void Session::failOnErrors()
{
    // The list is emptied as it is thrown, so a later check does not report the same errors again.
    if (!errors_.empty())
        throw Failure(fmt::format("an error was logged: {}", fmt::join(std::exchange(errors_, {}), "\n")));
}

void Session::tally()
{
    if (!engine_)
        return;
    // Adds the engine's whole totals, so it must run once per engine: a second call would count
    // the same time twice.
    std::ranges::transform(stageSeconds_, engine_->stageSeconds(), stageSeconds_.begin(), std::plus());
    for (const std::string& scene : engine::scenes().history()) {
        if (std::ranges::find(scenesVisited_, scene) == scenesVisited_.end())
            scenesVisited_.push_back(scene);
    }
}

void Session::printStats()
{
    // Brings in the engine still running; boot has already added those before it.
    tally();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began_;
    fmt::print("game_seconds: {:.2f}\nwall_seconds: {:.3f}\n", gameSeconds(), wall.count());
    fmt::print("frame_ms_p50: {:.4f}\nframe_ms_p99: {:.4f}\nframe_ms_max: {:.4f}\n", meter_.milliseconds(0.5),
        meter_.milliseconds(0.99), meter_.milliseconds(1));
    fmt::print("allocations_per_frame_p50: {}\n", meter_.allocations(0.5));
    fmt::print("peak_rss_mb: {:.1f}\n", tools::peakMemoryMegabytes());
    fmt::print("scenes_visited: {}\n", fmt::join(scenesVisited_, " "));
    fmt::print("state_hash: {:016x}\n", stateHash());
    for (const engine::Stage stage : engine::enumValues<engine::Stage>()) {
        std::string name;
        // Each capital becomes an underscore and its small letter, so a stage named FooBar would
        // print as "stage_foo_bar_seconds".
        for (const char letter : engine::enumName(stage))
            name +=
                std::isupper(letter) ? std::string{'_', static_cast<char>(std::tolower(letter))} : std::string{letter};
        fmt::print("stage{}_seconds: {:.4f}\n", name, stageSeconds_[static_cast<std::size_t>(stage)]);
    }
}

std::uint64_t stateHash()
{
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](const void* bytes, std::size_t size) {
        for (unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), size))
            hash = (hash ^ byte) * 0x100000001b3;
    };
    // Returning false takes the search through every object, inactive ones included. The raw bytes
    // of the matrices are mixed in, so a difference in the last bit of one number changes the
    // hash.
    engine::scenes().search(engine::Inactive::Include, [&](engine::Object& object) {
        mix(&object.matrix(), sizeof(engine::Mat4));
        return false;
    });
    // The profile goes in as text, where references stand as names, so the addresses of the
    // entities, which can differ between runs, stay out of the hash.
    const std::string profile = textOf(lookUp("Tarsel_ProfileManager.CurrentProfile"));
    mix(profile.data(), profile.size());
    return hash;
}

}
