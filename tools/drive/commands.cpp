/*
 * Finds a script command by its name in one constant table and holds the commands that check,
 * print, branch and wait. Each entry pairs a name and a usage text with a function that takes the
 * session and the line, whose words are numbered from the first argument. Commands that let time
 * pass do so through the session, and one that cannot be met throws Failure. Input and widget
 * commands live elsewhere and are only listed here.
 */
#include "engine/render/window.hpp"
#include "tools/drive/input_commands.hpp"
#include "tools/drive/paths.hpp"
#include "tools/drive/script.hpp"
#include "tools/drive/steer_commands.hpp"
#include "tools/drive/widget_commands.hpp"

namespace drive {
namespace {

constexpr double DefaultPatience = 30; ///< seconds

// The relation may be left out and is then "=", so the places of the later words shift. `until A >
// 3 5` has its value at 2 and its seconds at 3, while `until A 3 5` has them at 1 and 2.
void compare(Session& session, const Line& line, bool waits)
{
    const bool related = line.words.size() > 2 && isRelation(line[1]);
    const std::string relation = related ? line[1] : "=";
    const std::string& expected = line[related ? 2 : 1];
    const std::size_t rest = related ? 3 : 2;
    // A word too many means that the second one was not taken for a relation: `expect A ~ 3` has
    // three words where two are allowed, and the message names "~".
    if (line.words.size() > rest + (waits ? 1 : 0))
        throw Failure(fmt::format("unknown relation \"{}\"", line[1]));

    const double patience = waits ? line.number(rest, DefaultPatience) : 0;
    // The path is looked up anew at each test, since the value may change while frames run. The
    // message looks it up once more and so shows the value at the end of the wait.
    if (!session.runUntil([&] { return holds(lookUp(line[0]), relation, expected); }, patience))
        throw Failure(fmt::format("{} is {}", line[0], textOf(lookUp(line[0]))));
}

void print(Session&, const Line& line)
{
    fmt::print("{}: {}\n", line[0], textOf(lookUp(line[0])));
}

/// Without --render there is nothing to take a picture of, and the line is passed over.
void screenshot(Session& session, const Line& line)
{
    if (session.options().render)
        engine::service<engine::Window>().saveScreenshot(line[0]);
}

/// `include FILE if PATH [RELATION] VALUE`, or `unless`, runs the file only when the state holds, or does not: the
/// one branch of a script, for a start that the game draws at random and a player would read off the screen.
void include(Session& session, const Line& line)
{
    if (line.words.size() > 1) {
        const bool when = line[1] == "if";
        if (!when && line[1] != "unless")
            throw Failure(fmt::format("expected \"if\" or \"unless\", found \"{}\"", line[1]));
        if (line.words.size() < 4)
            throw Failure("expected: include FILE if PATH [RELATION] VALUE");
        // Five words can only be FILE, if, PATH, RELATION and VALUE; with four the relation is "="
        // and the value moves from place 4 to 3.
        const bool related = line.words.size() == 5;
        if (related && !isRelation(line[3]))
            throw Failure(fmt::format("unknown relation \"{}\"", line[3]));
        // For `unless`, `when` is false, so a state that holds differs from it and the file is
        // passed over.
        if (holds(lookUp(line[2]), related ? line[3] : "=", line[related ? 4 : 3]) != when)
            return;
    }
    // The path is taken from the folder of the line, and the file runs in the same session, so
    // what it changes stays for the lines after.
    runScript(session, line.folder / line[0]);
}

void awaitExit(Session& session, const Line& line)
{
    if (!session.runUntil([] { return engine::application().hasExited(); }, line.number(0, DefaultPatience)))
        throw Failure("the game is still running");
}

// Square brackets in the usage text mark words that may be left out. A new command needs only an
// entry here to be found.
constexpr Command Commands[] = {
    {"wait", "SECONDS", [](Session& session, const Line& line) { session.run(line.number(0)); }},
    {"until", "PATH [RELATION] VALUE [SECONDS]",
        [](Session& session, const Line& line) { compare(session, line, true); }},
    {"expect", "PATH [RELATION] VALUE", [](Session& session, const Line& line) { compare(session, line, false); }},
    {"print", "PATH", print},
    {"error", "TEXT", [](Session& session, const Line& line) { session.announceError(line[0]); }},
    {"exited", "[SECONDS]", awaitExit},
    {"restart", "", [](Session& session, const Line&) { session.boot(); }},
    {"include", "FILE [if] [PATH] [RELATION] [VALUE]", include},

    // Input and sound
    {"press", "ACTION", press},
    {"device", "KIND", device},
    {"hold", "ACTION SECONDS", hold},
    {"axis", "ACTION VALUE SECONDS", axis},
    {"push", "ACTION VALUE", push},
    {"key", "NAME", key},
    {"type", "TEXT", type},
    {"heard", "EVENT [EVENT] [EVENT] [EVENT]", heard},
    {"monkey", "SECONDS", monkey},
    {"walk", "OBJECT [SECONDS] [until] [PATH] [RELATION] [VALUE]", walk},
    {"aim", "OBJECT [SECONDS]", aim},
    {"beam", "OBJECT [SECONDS]", beam},

    // Widgets
    {"click", "OBJECT", click},
    {"tap", "OBJECT", tap},

    // Drawing
    {"screenshot", "FILE", screenshot},
};

}

// The match is exact, and an unknown name gives null, which the caller must check. The pointer
// leads into the constant table and stays valid while the program runs.
const Command* findCommand(std::string_view name)
{
    const auto command = std::ranges::find(Commands, name, &Command::name);
    return command == std::end(Commands) ? nullptr : command;
}

}
