/*
 * Runs a whole job, a script or a content check, and turns its outcome into an exit code. play
 * boots a Session, runs the script in it and finishes it, and a failure in any of these steps ends
 * in the one handler.
 */
#include "tools/drive/program.hpp"

#include "engine/content/content_check.hpp"
#include "tools/drive/paths.hpp"
#include "tools/drive/script.hpp"

#include <iostream>

namespace drive {

int play(const Options& options, engine::Registry types, const std::string& script)
{
    Session session(options, std::move(types));
    try {
        session.boot();
        if (script == "-")
            runScript(session, std::cin, "standard input");
        else
            runScript(session, script);
        if (options.stats)
            session.printStats();
        // Must follow printStats, which reads the scenes of the engine that this ends. It can
        // still fail the run, over an error logged while the game closes or an announced one that
        // never came.
        session.finish();
        return 0;
    } catch (const std::exception& failure) {
        // The failure may come from a boot before there is an engine or from finish after it is
        // gone. There are no scenes to search then, and the state prints as "absent".
        const engine::Value state =
            engine::Engine::exists() ? lookUp("Tarsel_SystemStates.CurrentState") : engine::Value();
        fmt::print(stderr, "{}\nat {:.2f} s of game time, in game state {}\n", failure.what(), session.gameSeconds(),
            textOf(state));
        return 1;
    }
}

int checkContent(const Options& options, const engine::Registry& types)
{
    std::set<std::string> errors;
    engine::Environment environment{options.contentFolder};
    environment.log = [&](engine::LogLevel level, std::string_view message) {
        // The set keeps a mistake that is logged repeatedly from being printed more than once.
        if (level == engine::LogLevel::Error && errors.emplace(message).second)
            fmt::print("{}\n", message);
    };
    const engine::Engine game(environment, types);

    const std::vector<std::string> unused = engine::ContentCheck().run();
    fmt::print("unused_components: {}\n", unused.size());
    for (const std::string& name : unused)
        fmt::print("  {}\n", name);
    // Only logged errors decide the code; unused components are merely listed.
    return errors.empty() ? 0 : 1;
}

}
