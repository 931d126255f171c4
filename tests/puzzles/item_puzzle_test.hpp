#pragma once

#include "interface/prompt/yes_or_no_prompt.hpp"
#include "tests/puzzles/puzzle_test.hpp"

namespace test {

/// The puzzle house with an inventory screen and the remarks of the item puzzles.
class ItemPuzzleTest : public PuzzleTest {
protected:
    ItemPuzzleTest();

    Tarsel::IGUI::Tarsel_YesOrNoPrompt& prompt() { return *Tarsel::IGUI::Tarsel_YesOrNoPrompt::Instance; }
    /// The item used from the inventory as the screen does it: offered to the puzzle, one count consumed when taken,
    /// and Playing at the end of the screen's 0.2 s fade.
    bool use(Tarsel::Tarsel_Puzzle& puzzle, Tarsel::Interaction::ObjectId id);
    /// The sounds posted since the last call, as "event on object".
    std::vector<std::string> heardSince() { return heard(); }
};

}
