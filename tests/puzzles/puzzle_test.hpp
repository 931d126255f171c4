#pragma once

#include "puzzles/framework/puzzle.hpp"
#include "tests/support/game/house_test.hpp"

namespace test {

/// The house of the puzzles' tests. The player reads input, so "Interact" reaches what he is offered.
class PuzzleTest : public HouseTest {
protected:
    PuzzleTest();

    /// Visits and lets every puzzle's start check and every activator's first check run.
    void visitAndSettle();

    Tarsel::GameState state() { return states().CurrentState; }
    /// The puzzle that the player is offered, or null.
    Tarsel::Tarsel_Puzzle* offered();
};

}
