#include "app/components.hpp"
#include "engine/content/content_check.hpp"
#include "tools/drive/paths.hpp"
#include "tools/drive/script.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

int checkContent(const drive::Options& options)
{
    std::set<std::string> errors;
    engine::Environment environment{options.contentFolder};
    environment.log = [&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error && errors.emplace(message).second)
            fmt::print("{}\n", message);
    };
    const engine::Registry types = Tarsel::registeredTypes();
    const engine::Engine game(environment, types);

    const std::vector<std::string> unused = engine::ContentCheck().run();
    fmt::print("unused_components: {}\n", unused.size());
    for (const std::string& name : unused)
        fmt::print("  {}\n", name);
    return errors.empty() ? 0 : 1;
}

int play(const drive::Options& options, const std::string& script)
{
    drive::Session session(options, Tarsel::registeredTypes());
    try {
        session.boot();
        if (script == "-")
            drive::runScript(session, std::cin, "standard input");
        else
            drive::runScript(session, script);
        if (options.stats)
            session.printStats();
        session.finish();
        return 0;
    } catch (const std::exception& failure) {
        const engine::Value state =
            engine::Engine::exists() ? drive::lookUp("Tarsel_SystemStates.CurrentState") : engine::Value();
        fmt::print(stderr, "{}\nat {:.2f} s of game time, in game state {}\n", failure.what(), session.gameSeconds(),
            drive::textOf(state));
        return 1;
    }
}

}

int main(int argc, char** argv)
{
    drive::Options options;
    std::string contentFolder = TARSEL_SOURCE_DIR "/content", dataFolder, script;
    bool check = false;

    CLI::App program("Plays Tarsel from a script, on a fixed clock and as fast as it goes.", "tarsel-drive");
    program.add_option("--content", contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    program.add_option("--data-dir", dataFolder, "Where settings and saves are kept; a fresh folder unless given");
    program.add_option("--scene", options.scene, "The first scene");
    program.add_option("--seed", options.seed, "The seed of the game's random numbers");
    program.add_option("--fps", options.framesPerSecond, "Frames a second")->check(CLI::Range(1, 1000));
    program.add_flag("--render", options.render, "Draw, off-screen");
    program.add_flag("--stats", options.stats, "End with what the run cost");
    program.add_flag("--check-content", check, "Load every content file and print each mistake");
    program.add_option("SCRIPT", script, "The script, or - for standard input");
    CLI11_PARSE(program, argc, argv);
    if (!check && script.empty())
        return program.exit(CLI::RequiredError("SCRIPT"));

    options.contentFolder = contentFolder;
    options.dataFolder = dataFolder;
    return check ? checkContent(options) : play(options, script);
}
