/*
 * Plays a shelf of twelve books in a scene written as text, and checks restoring, swapping,
 * sliding in and gamepad control. The profile carries state between visits: a test first makes it
 * live, marks found books or stores an order, then visits again so that the shelf is set up from
 * it. Moves go through SelectBook or fed input, and their outcome is read from the shelf's books,
 * the scene objects and the stored order.
 */
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/bookshelf/shelf_books.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;

namespace {

/// Twelve slots, 0.3 apart; the found books stand in slots 1, 4, 7 and 10, each book in the slot of its own number.
class Bookshelf : public test::PuzzleTest {
protected:
    static constexpr std::array<std::pair<int, ObjectId>, 4> Found{
        {{1, ObjectId::Book1}, {4, ObjectId::Book2}, {7, ObjectId::Book3}, {10, ObjectId::Book4}}};

    Bookshelf()
    {
        std::string books;
        std::string objects;
        std::string markers;
        for (int k = 0; k < 12; ++k) {
            // The projection compares k with the pair's slot: 4 finds Book2, while 5 finds
            // nothing, so that entry gets Id None and IsValidBook false.
            const auto* found = std::ranges::find(Found, k, &std::pair<int, ObjectId>::first);
            const bool valid = found != Found.end();
            books += fmt::format("        - {{Id: {}, Index: {}, OIndex: {}, IsValidBook: {}, BookGO: ./Book {}}}\n",
                valid ? engine::enumName(found->second) : "None", k, k, valid, k);
            objects += fmt::format("      Book {}: {{position: [{}, 1, 0]}}\n", k, 0.3f * k);
            markers +=
                fmt::format("      Slot {}: {{children: {{Arrow: {{Image: {{}}}}, Cursor: {{Image: {{}}}}}}}}\n", k);
        }
        std::string arrows;
        std::string cursors;
        for (int k = 0; k < 12; ++k) {
            arrows += fmt::format("{}Markers/Slot {}/Arrow", k ? ", " : "", k);
            cursors += fmt::format("{}Markers/Slot {}/Cursor", k ? ", " : "", k);
        }
        // Doubled braces come out as single ones. The books and objects blocks end in a line
        // break, so the key written after their placeholder starts a line of its own with its
        // indentation intact.
        house(fmt::format(R"(
  Shelf:
    position: [0, 0, 4]
    Tarsel_Puzzle_ShelfBooks:
      Id: ShelfBooks
      ArrowsUI: Markers
      Arrows: [{}]
      Buttons: [{}]
      Books:
{}    children:
{}  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}
    Tarsel_Puzzle_Activator: {{Puzzle: Shelf}}
  Markers:
    Canvas: {{}}
    children:
{})",
            arrows, cursors, books, objects, markers));
    }

    Tarsel_Puzzle_ShelfBooks& shelf() { return *find<Tarsel_Puzzle_ShelfBooks>("Shelf"); }
    /// The own number of the book in each slot.
    std::vector<int> slots()
    {
        std::vector<int> numbers;
        for (const BookItem& item : shelf().Books)
            numbers.push_back(item.OIndex);
        return numbers;
    }
    bool arrowShown(int slot) { return find<engine::ui::Image>(fmt::format("Markers/Slot {}/Arrow", slot))->enabled(); }
    bool cursorShown(int slot)
    {
        return find<engine::ui::Image>(fmt::format("Markers/Slot {}/Cursor", slot))->enabled();
    }

    /// Collected and put on the shelf, or still in the inventory.
    void holdBook(ObjectId id, bool onShelf)
    {
        profiles().CollectObject(id, 1);
        if (onShelf)
            profiles().UseObject(id);
    }
    void allBooksOnShelf()
    {
        visit(); // a live profile
        for (const auto& [slot, id] : Found)
            holdBook(id, true);
    }
    void enter()
    {
        // 0.25 s covers the wait between the key press and Running. A failed ASSERT here returns
        // from enter() alone; the calling test goes on.
        press("Interact");
        play(0.25f);
        ASSERT_EQ(shelf().Status, Status::Running);
    }
    void swap(int a, int b)
    {
        // The first click picks a book, the second exchanges it with the other slot's. Slot a must
        // not be marked already, as a click on the marked slot un-chooses it.
        shelf().SelectBook(a);
        shelf().SelectBook(b);
    }
};

TEST_F(Bookshelf, AStoredArrangementIsRestoredOnlyWhenItHoldsEachOfTheShelfsBooksOnce)
{
    // Slot 1 holds book 7, slot 7 book 4 and slot 4 book 1. Unlike a plain swap this is not its
    // own inverse: read backwards, it would put book 4 in slot 1.
    const std::vector<int> rotated{0, 7, 2, 3, 1, 5, 6, 4, 8, 9, 10, 11}; // a three-way rotation
    const std::vector<int> scene{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const struct {
        std::vector<int> stored;
        std::vector<int> expected;
    } cases[] = {
        {rotated, rotated}, {{0, 7, 7, 3, 1, 5, 6, 4, 8, 9, 10, 11}, scene}, // a book twice, one lost
        {{0, 7, 2, 3, 1, 5, 6, 4, 8, 9, 10}, scene}, // a slot short
        {{0, 7, 2, 3, 1, 5, 6, 4, 8, 9, 10, 12}, scene}, // a book the shelf lacks
    };
    allBooksOnShelf();
    for (const auto& row : cases) {
        profiles().SetShelfBooksPosition(row.stored);
        visitAndSettle();
        EXPECT_EQ(slots(), row.expected);
        // OIndex travels with the book, while Index must match the slot again after a restore. The
        // object must move too: in the rotated order, book 7 stands in slot 1 at x 0.3.
        for (int slot = 0; slot < 12; ++slot) {
            EXPECT_EQ(shelf().Books[static_cast<std::size_t>(slot)].Index, slot);
            EXPECT_FLOAT_EQ(shelf().Books[static_cast<std::size_t>(slot)].BookGO->localPosition().x, 0.3f * slot)
                << "each book stands in its slot";
        }
    }
}

TEST_F(Bookshelf, TheSecondThirdFourthAndFirstSideBySideSolveIt)
{
    // In the first row, 5 with 7 and 6 with 10 put books 7 and 10 after book 4, and 7 with 1
    // brings book 1 to slot 7: slots 4 to 7 hold 4, 7, 10, 1. In the last row book 5 stays in slot
    // 7, between 10 and 1.
    const struct {
        std::vector<std::pair<int, int>> swaps;
        bool solves;
    } cases[] = {
        {{{5, 7}, {6, 10}, {7, 1}}, true}, // in slots 4 to 7
        {{{4, 8}, {7, 9}, {1, 11}}, true}, // in the last four slots
        {{{0, 4}, {1, 7}, {2, 10}, {3, 7}}, true}, // in the first four
        {{{2, 4}, {3, 7}, {4, 10}}, false}, // first to fourth
        {{{5, 7}, {6, 10}, {8, 1}}, false}, // a fixed book between
    };
    allBooksOnShelf();
    for (const auto& row : cases) {
        // The row before may have left its order and its solve in the profile. Both are reset
        // before the visit, or the shelf would start rearranged or already solved.
        profiles().SetShelfBooksPosition({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        profile().SolvedPuzzles.clear();
        visitAndSettle();
        enter();
        for (const auto& [a, b] : row.swaps)
            swap(a, b);
        EXPECT_EQ(shelf().Solved, row.solves);
        EXPECT_EQ(profile().SolvedPuzzles.size(), row.solves ? 1u : 0u);
        if (row.solves) {
            play(0.25f);
            EXPECT_EQ(state(), GameState::Playing) << "the shelf is left at the solve";
            EXPECT_EQ(profile().ShelfBooksPosition, std::optional(slots())) << "and its order stored";
            shelf().SelectBook(1);
            shelf().SelectBook(2);
            EXPECT_EQ(profile().ShelfBooksPosition, std::optional(slots())) << "nothing moves after the solve";
        }
    }
}

TEST_F(Bookshelf, NoSwapWhileABookSlidesIn)
{
    visit();
    holdBook(ObjectId::Book1, true);
    holdBook(ObjectId::Book2, true);
    holdBook(ObjectId::Book3, true);
    holdBook(ObjectId::Book4, false);
    visitAndSettle();
    EXPECT_FALSE(find("Book 10")->activeSelf());
    EXPECT_FALSE(shelf().AddObject(ObjectId::LightDisc1));
    ASSERT_TRUE(shelf().AddObject(ObjectId::Book4));
    profiles().UseObject(ObjectId::Book4); // as the inventory does
    EXPECT_FALSE(shelf().AddObject(ObjectId::Book3)) << "one book at a time";
    // At 0.3 s the book is still sliding. By 0.7 s the puzzle runs but the slide goes on, so the
    // swap meets a Running shelf and is refused for the slide alone. By 2.3 s the shelf is idle
    // again.
    play(0.3f);
    ASSERT_EQ(shelf().BookSt, Tarsel_Puzzle_ShelfBooks::BooksStatus::AddingBook);
    play(0.4f);
    ASSERT_EQ(shelf().Status, Status::Running) << "the fourth book opens the shelf";
    swap(1, 4);
    play(1.6f);
    EXPECT_TRUE(find("Book 10")->activeSelf());
    EXPECT_EQ(slots(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "the swap was refused";
    EXPECT_FLOAT_EQ(find("Book 10")->localPosition().x, 3) << "the book slid exactly into its slot";
    EXPECT_EQ(shelf().BookSt, Tarsel_Puzzle_ShelfBooks::BooksStatus::Idle);
    EXPECT_EQ(state(), GameState::Puzzle);
    swap(1, 4);
    EXPECT_EQ(shelf().Books[1].OIndex, 4);
}

TEST_F(Bookshelf, TheGamepadsDestinationNeverLandsOnTheChosenBook)
{
    allBooksOnShelf();
    visitAndSettle();
    enter();
    IGUI::Tarsel_YesOrNoPrompt::Instance->HideQuestion(); // its accept would leave; here only the shelf's is seen
    // One push of the stick: short enough for a single step, then back to 0 so that the next push
    // counts anew.
    const auto hold = [&](float axis) {
        engine::input().feedAction("UI-HORIZONTAL", axis);
        play(0.1f); // within one cool-down
        engine::input().feedAction("UI-HORIZONTAL", 0);
        frames(2);
    };

    shelf().SelectBook(0);
    EXPECT_FALSE(shelf().bookChosen()) << "the first click on slot 0 only un-chooses";
    shelf().SelectBook(0);
    ASSERT_TRUE(shelf().bookChosen());
    // The first accept opens the choice of a destination beside the chosen book: 1 for slot 0, 10
    // for slot 11, which has no slot after it. The second accept makes the exchange.
    press("UI-ACCEPT");
    EXPECT_EQ(shelf().destination(), 1);
    EXPECT_TRUE(cursorShown(1));
    // A positive axis steps to lower slots, a negative one to higher: from 1, a push of 1 would
    // reach the chosen slot 0 and is refused, while -1 reaches 2.
    hold(1);
    EXPECT_EQ(shelf().destination(), 1) << "slot 0 is the chosen book's";
    hold(-1);
    EXPECT_EQ(shelf().destination(), 2);
    press("UI-ACCEPT");
    EXPECT_EQ(shelf().Books[0].OIndex, 2);
    EXPECT_EQ(shelf().chosen(), 2) << "the marker follows the moved book";
    EXPECT_TRUE(arrowShown(2));

    shelf().SelectBook(2);
    EXPECT_FALSE(shelf().bookChosen());
    shelf().SelectBook(11);
    ASSERT_EQ(shelf().chosen(), 11);
    press("UI-ACCEPT");
    EXPECT_EQ(shelf().destination(), 10);
    hold(-1);
    EXPECT_EQ(shelf().destination(), 10) << "nothing beyond the chosen last slot";
    hold(1);
    EXPECT_EQ(shelf().destination(), 9);
}

}
