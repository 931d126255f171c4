#pragma once

#include "devtools/console/console.hpp"
#include "engine/input/input.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"

namespace test {

/// The game started, a new game in play with the shipped player on a floor, and the shipped console, which is
/// worked by typing as a developer would.
class DevtoolsTest : public CoreTest {
protected:
    DevtoolsTest();

    /// With a live profile of a new game unless told not to, and the state Playing.
    void startPlaying(bool withProfile = true);

    Tarsel::System::Tarsel_Console& console() { return *console_; }
    Tarsel::Player::Tarsel_PlayerControl& hub() { return *Tarsel::Player::Tarsel_PlayerControl::Instance; }
    Tarsel::Player::PlayerStates& flags() { return hub().PStates; }
    std::string log();
    std::string line();

    /// A press, and the frames until the game has seen it.
    void press(std::string_view action);
    void key(engine::Key key);
    /// Types the text and Return, and waits for the focus to come back to the line.
    void enter(std::string_view text);
    /// Opens the console, unlocks it with a code of its template and forgets the log so far.
    void openUnlocked();
    /// What the log gained since the last call.
    std::string logged();

private:
    engine::Ref<Tarsel::System::Tarsel_Console> console_;
    std::size_t seen_ = 0;
};

}
