/*
 * Gives the puzzle tests their common ground: a few interface texts, an input component, a visit
 * that waits for the start checks, and a look at the offered puzzle.
 */
#include "tests/puzzles/puzzle_test.hpp"

namespace test {

PuzzleTest::PuzzleTest()
    : HouseTest(R"(  <Game_Options><Press>Press</Press><Back>Back</Back></Game_Options>
  <Game_Instructions><Inventory>to open the inventory.</Inventory></Game_Instructions>
  <Game_Tips><CombatTip>Strike when they stagger</CombatTip></Game_Tips>
  <Game_Interactions><wild_hello_01>Hello there.</wild_hello_01></Game_Interactions>
)",
        "    Tarsel_PlayerInput: {}\n")
{
}

void PuzzleTest::visitAndSettle()
{
    visit();
    play(1.2f);
    // Reading empties the sound log, so a test hears only what follows its own actions.
    heard();
}

Tarsel::Tarsel_Puzzle* PuzzleTest::offered()
{
    return player().PActions ? player().PActions->GetPuzzleObj().get() : nullptr;
}

}
