/*
 * Base for tests that use an item on a puzzle: the constructor adds achievements, prompt, hints
 * and inventory to the first scene, and use() plays the hand-over.
 */
#include "tests/puzzles/item_puzzle_test.hpp"

#include "interface/inventory/inventory.hpp"

namespace test {

namespace {
constexpr float InventoryFade = 0.2f; ///< seconds
}

ItemPuzzleTest::ItemPuzzleTest()
{
    writeFirstScene("    Tarsel_Achievements: {}\n", R"(      Prompt: {Tarsel_YesOrNoPrompt: {}}
      Hints:
        Tarsel_HelperMessage: {SubtitleText: ./Subtitle, TipText: ./Tip, InventoryHint: ./Inventory}
        children:
          Subtitle: {Text: {}}
          Tip: {Text: {}}
          Inventory: {Text: {}}
      Inventory: {Canvas: {}, CanvasGroup: {}, Tarsel_Inventory: {}}
)");
}

// Returns whether the puzzle took the item; a refused one is not spent. An open inventory is
// closed through its own hiding; otherwise the state is put back to Playing by hand after the same
// fade time.
bool ItemPuzzleTest::use(Tarsel::Tarsel_Puzzle& puzzle, Tarsel::Interaction::ObjectId id)
{
    const auto& inventory = Tarsel::IGUI::Tarsel_Inventory::Instance;
    const bool open = inventory && inventory->IsVisible;
    states().CurrentState = Tarsel::GameState::Inventory;
    const bool taken = puzzle.AddObject(id);
    if (taken)
        profiles().UseObject(id);
    if (open) {
        inventory->HideInventory();
        play(InventoryFade);
        frames();
    } else {
        play(InventoryFade);
        states().CurrentState = Tarsel::GameState::Playing;
    }
    return taken;
}

}
