#pragma once

#include "core/system/system_states.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/framework/puzzle.hpp"
#include "tests/support/game/core_test.hpp"

namespace test {

/// A house scene with a player standing at the origin looking along +Z, in Playing, on a new game, with the prompt,
/// the hints and the achievement hooks. The player reads input, so "Interact" reaches what he is offered. The scene
/// is written by the test and can be visited again, with the live profile kept.
class PuzzleTest : public CoreTest {
protected:
    PuzzleTest();

    /// The objects of the house besides the player, as under a scene's "objects".
    void house(const std::string& objects);
    /// Loads the house and lets its first frames run; the live profile stays.
    void visit();
    /// Visits and lets every puzzle's start check and every activator's first check run.
    void visitAndSettle();

    Tarsel::Player::Tarsel_PlayerControl& player();
    Tarsel::Player::PlayerStates& flags() { return player().PStates; }
    Tarsel::System::Tarsel_Profile& profile() { return *profiles().CurrentProfile; }
    Tarsel::GameState state() { return states().CurrentState; }
    /// The puzzle that the player is offered, or null.
    Tarsel::Tarsel_Puzzle* offered();
    /// The player stands there, facing the way given in degrees of yaw.
    void stand(engine::Vec3 position, float yaw = 0);
    /// A press, and the two frames that take it in.
    void press(std::string_view action);
};

}
