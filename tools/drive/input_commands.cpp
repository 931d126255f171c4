/*
 * Turns script lines into input for the game and runs frames until that input has been taken in.
 * The scripted commands check their names first, feed the input service and then call
 * deliverInput, so that the next line of the script starts with nothing pending. The device chosen
 * by `device` stays in the session and goes with later presses, holds, axes and pushes. Apart from
 * these, one command plays at random and watches for a game that is stuck, and another checks
 * which sounds were posted.
 */
#include "tools/drive/input_commands.hpp"

#include "engine/input/input.hpp"
#include "tools/drive/paths.hpp"

namespace drive {
namespace {

using engine::input;

// Throws before anything is fed, so a misspelt action fails the script instead of passing
// unnoticed. It returns the reference it was given, which lives only as long as the caller's
// string.
const std::string& knownAction(const std::string& name)
{
    const std::vector<std::string> names = input().actionNames();
    if (std::ranges::count(names, name) == 0)
        throw Failure(fmt::format("unknown action \"{}\"; expected one of {}", name, fmt::join(names, ", ")));
    return name;
}

// The closing 0 lets the action go, and it is delivered at once: otherwise the next line could
// begin with the action still held.
void holdAt(Session& session, const std::string& action, double value, double seconds)
{
    input().feedAction(knownAction(action), static_cast<float>(value), session.inputDevice);
    session.run(seconds);
    input().feedAction(action, 0, session.inputDevice);
    deliverInput(session);
}

}

void deliverInput(Session& session)
{
    // The exit is tested too, because a game that has quit may leave input pending, and the loop
    // would then have no end.
    while (input().hasPending() && !engine::application().hasExited())
        session.frame();
}

void press(Session& session, const Line& line)
{
    input().feedPress(knownAction(line[0]), session.inputDevice);
    deliverInput(session);
}

// The choice lasts until the next `device` line. Keys, text and random input are fed without it.
void device(Session& session, const Line& line)
{
    static constexpr std::pair<std::string_view, engine::ControllerKind> Devices[] = {
        {"keyboard", engine::ControllerKind::Keyboard},
        {"gamepad", engine::ControllerKind::Joystick},
        {"touch", engine::ControllerKind::Touch},
    };
    const auto named = std::ranges::find(Devices, line[0], &std::pair<std::string_view, engine::ControllerKind>::first);
    if (named == std::end(Devices))
        throw Failure(fmt::format("unknown device \"{}\"; expected keyboard, gamepad or touch", line[0]));
    session.inputDevice = named->second;
}

void hold(Session& session, const Line& line)
{
    holdAt(session, line[0], 1, line.number(1));
}

void axis(Session& session, const Line& line)
{
    const double value = line.number(1);
    if (std::abs(value) > 1)
        throw Failure(fmt::format("expected a value from -1 to 1, found {}", line[1]));
    holdAt(session, line[0], value, line.number(2));
}

// Unlike `axis`, this feeds no 0 afterwards, so the script itself has to let go with another
// `push` of 0.
void push(Session& session, const Line& line)
{
    const double value = line.number(1);
    if (std::abs(value) > 1)
        throw Failure(fmt::format("expected a value from -1 to 1, found {}", line[1]));
    input().feedAction(knownAction(line[0]), static_cast<float>(value), session.inputDevice);
    deliverInput(session);
}

void key(Session& session, const Line& line)
{
    const std::optional<engine::Key> named = engine::enumFromName<engine::Key>(line[0]);
    if (!named)
        throw Failure(fmt::format("unknown key \"{}\"", line[0]));
    // Down and up are both fed before any frame runs, and deliverInput then gives the game the
    // frames it needs to take them.
    input().feedKey(*named, true);
    input().feedKey(*named, false);
    deliverInput(session);
}

void type(Session& session, const Line& line)
{
    input().feedText(line[0]);
    deliverInput(session);
}

// Each round releases what has run out, perhaps starts one new deed, runs a frame and, now and
// then, checks the state and the player's height.
void monkey(Session& session, const Line& line)
{
    constexpr int MostHeldFrames = 90;
    // Random input leaves any state that a player can leave well within this; only Playing and the main menu may last.
    constexpr double MostSecondsInOneState = 120;
    constexpr float LowestFloor = -30; ///< metres, below every floor of the game

    // About one new deed in four frames: a press, a full push or a push part of the way, either way.
    engine::Random& dice = session.monkeyDice();
    std::map<std::string, int> held; ///< frames left
    std::string lastState;
    double sameStateSeconds = 0;
    std::vector<std::string> actions; ///< of the game that runs, read again after a boot
    // At 60 frames a second this is 15. The lower bound of 1 matters below 4 frames a second,
    // where the division gives 0 and the remainder taken further down would divide by zero.
    const int lookEvery = std::max(1, session.options().framesPerSecond / 4);
    for (auto frames = std::lround(line.number(0) * session.options().framesPerSecond); frames > 0; --frames) {
        if (actions.empty())
            actions = input().actionNames();
        if (actions.empty())
            throw Failure("no action is bound");
        // The count drops before the frame runs, so an action stored with 1 is held for one frame
        // and released in the next round. Erasing already yields the next entry, so only the other
        // branch steps forward.
        for (auto action = held.begin(); action != held.end();) {
            if (--action->second > 0) {
                ++action;
                continue;
            }
            input().feedAction(action->first, 0);
            action = held.erase(action);
        }
        const std::string& action = actions[dice.range(0, static_cast<int>(actions.size()))];
        // An action still held is left alone, so that a new deed cannot cut its hold short or
        // change its count.
        if (dice.range(0, 4) == 0 && !held.contains(action)) {
            if (const int deed = dice.range(0, 3); deed == 0) {
                input().feedPress(action);
            } else {
                input().feedAction(action, deed == 1 ? 1 : dice.range(-1.0f, 1.0f));
                held[action] = dice.range(1, MostHeldFrames);
            }
        }
        session.frame();

        // Random input that quits the game boots it again and goes on.
        if (engine::application().hasExited()) {
            // What was held and the action names belong to the game that ended. With the names
            // gone, the next round reads them again from the new one.
            held.clear();
            actions.clear();
            session.boot();
            lastState.clear();
            continue;
        }
        // Looking the state up by its path is slow, so it is done four times a second.
        if (frames % lookEvery != 0)
            continue;
        const std::string state = textOf(lookUp("Tarsel_SystemStates.CurrentState")) + " in "
            + textOf(lookUp("Tarsel_SystemStates.CurrentScene"));
        // At 60 frames a second each unchanged look adds 15 / 60 = 0.25 s, and the first sight of
        // a state counts as 0. The scene is part of the text, so a change of scene also starts the
        // count again.
        sameStateSeconds =
            state == lastState ? sameStateSeconds + double(lookEvery) / session.options().framesPerSecond : 0;
        lastState = state;
        // The space after the name makes the whole state name match, not just its beginning.
        if (sameStateSeconds > MostSecondsInOneState && !state.starts_with("Playing ")
            && !state.starts_with("MainMenu "))
            throw Failure(fmt::format("random input has not left {} for {:.0f} s", state, MostSecondsInOneState));
        // The height is only judged when the lookup yields a float; with any other value the check
        // is skipped.
        const engine::Value height = lookUp("Player.position.y");
        if (const float* metres = height.as<float>(); metres && *metres < LowestFloor)
            throw Failure(fmt::format("the player has fallen out of the world, {}", state));
    }
    // Holds that outlast the time are released here, so that the script goes on with no action
    // left pushed.
    for (const auto& [action, frames] : held)
        input().feedAction(action, 0);
    deliverInput(session);
}

void heard(Session& session, const Line& line)
{
    // The set is emptied before the test, so each `heard` covers only the sounds since the one
    // before. Events that belong together must therefore stand on one line, where their order does
    // not matter.
    const auto posted = std::exchange(session.postedSounds, {});
    for (const std::string& event : line.words) {
        if (!posted.contains(event))
            throw Failure(fmt::format("\"{}\" was not posted; these were: {}", event, fmt::join(posted, " ")));
    }
}

}
