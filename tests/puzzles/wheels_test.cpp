/*
 * Turns the letter wheels of a box, a stash and a temple lock and checks the word they form, the
 * highlighting and the rewards. A turn changes a wheel's letter, and the box then compares the
 * whole word with its answers, so a solve can come in the middle of a run of turns. The box is
 * entered like any puzzle, while the stash and the lock are out of reach and are driven by direct
 * calls.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "puzzles/wheels/roulette_item.hpp"
#include "puzzles/wheels/wheel_puzzles.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;

namespace {

/// A box of five wheels with the default answers and letters before the player, and a sphinx stash of two wheels
/// beside it, out of his reach.
class Wheels : public test::PuzzleTest {
protected:
    static constexpr engine::Color Active = engine::Color::White;
    static constexpr engine::Color Plain{0.5f, 0.5f, 0.5f, 1};

    void build(std::string_view answers = R"(["ABCDE", "BCDAE"])")
    {
        std::string wheels;
        // Each wheel's line ends with a newline, so the text after the placeholder below starts a
        // line of its own; without it, the stash's wheels would join the last wheel's line.
        for (int k = 0; k < 5; ++k)
            wheels += fmt::format(
                "      Wheel {0}: {{Text: {{}}, Tarsel_PuzzleRouletteItem: {{TextField: ., UpImage: ./Up, DownImage: "
                "./Down}}, children: {{Up: {{Image: {{}}}}, Down: {{Image: {{}}}}}}}}\n",
                k);
        house(fmt::format(R"(
  Box:
    position: [0, 0, 4]
    Tarsel_Puzzle_Roulette: {{Id: JewelryBox, PuzzleUI: Wheels, Answers: {}, RewardId: Book4, Reward_UI3D: book.yaml,
      ActiveItemColor: white, InactiveItemColor: [0.5, 0.5, 0.5, 1],
      Items: [Wheels/Wheel 0, ~, Wheels/Wheel 1, Wheels/Wheel 2, Wheels/Wheel 3, Wheels/Wheel 4]}}
  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}
    Tarsel_Puzzle_Activator: {{Puzzle: Box}}
  Stash:
    position: [20, 0, 0]
    Tarsel_Puzzle_SphynxStaches: {{Id: SphynxStaches_Head, PuzzleUI: Stash wheels, PageId: "3", Answers: [BA],
      Items: [Stash wheels/Wheel 0, Stash wheels/Wheel 1]}}
  Wheels:
    Canvas: {{}}
    children:
{}  Stash wheels:
    Canvas: {{}}
    children:
      Wheel 0: {{Text: {{}}, Tarsel_PuzzleRouletteItem: {{TextField: .}}}}
      Wheel 1: {{Text: {{}}, Tarsel_PuzzleRouletteItem: {{TextField: .}}}}
  Temple: {{position: [-20, 0, 0], Tarsel_Puzzle_TempleEntrance: {{Options: [X, Y]}}}}
  Name lock: {{Text: {{}}, Tarsel_PuzzleRouletteItem: {{TextField: ., Temple: Temple}}}}
)",
            answers, wheels));
        write("book.yaml", "name: Book\n");
    }

    Tarsel_Puzzle_Roulette& box() { return *find<Tarsel_Puzzle_Roulette>("Box"); }
    Tarsel_PuzzleRouletteItem& wheel(int k)
    {
        return *find<Tarsel_PuzzleRouletteItem>(fmt::format("Wheels/Wheel {}", k));
    }
    /// Index in the box's list: the second entry is empty.
    static int item(int k) { return k == 0 ? 0 : k + 1; }
    bool highlighted(int k) { return find<engine::ui::Image>(fmt::format("Wheels/Wheel {}/Up", k))->enabled(); }

    void enter()
    {
        press("Interact");
        play(0.25f);
        ASSERT_EQ(box().Status, Status::Running);
    }
    /// Up, or down for a negative count.
    void turn(int k, int ups)
    {
        // Turns one option at a time, since the box tests the word after each turn and may finish
        // on any of them. A count of zero leaves the wheel alone.
        for (int n = 0; n < std::abs(ups); ++n)
            ups > 0 ? box().OnArrowUpClicked(item(k)) : box().OnArrowDownClicked(item(k));
    }
};

TEST_F(Wheels, TheWordOfTheWheelsIsTestedAfterEveryTurn)
{
    // The wheels start at A and have 13 options, so 13 turns are a full circle and 13, 14, 15, 16,
    // 4 spells ABCDE like the first row. The second row spells BCDAE, the other answer. Eight
    // turns down from A reach index 13 - 8 = 5, one past E, so the third row does not solve.
    const struct {
        std::array<int, 5> ups; ///< a wheel's turns up, or down when below 0
        bool solves;
    } cases[] = {
        {{0, 1, 2, 3, 4}, true}, {{1, 2, 3, 0, 4}, true}, {{0, 1, 2, 3, -8}, false}, {{13, 14, 15, 16, 4}, true}};
    build();
    for (const auto& row : cases) {
        visit();
        // The row before may have solved the box. Emptying the list between the two visits lets
        // the second one start it unsolved and keeps the count below to this row.
        profile().SolvedPuzzles.clear();
        visitAndSettle();
        enter();
        for (int k = 0; k < 5; ++k)
            turn(k, row.ups[static_cast<std::size_t>(k)]);
        EXPECT_EQ(box().Solved, row.solves);
        EXPECT_EQ(profile().SolvedPuzzles.size(), row.solves ? 1u : 0u);
    }
}

TEST_F(Wheels, WheelsTurnRoundTheirOptions)
{
    build();
    visitAndSettle();
    enter();
    box().OnArrowDownClicked(item(4));
    EXPECT_EQ(wheel(4).SelectedOption, "M") << "down from the first";
    box().OnArrowUpClicked(item(4));
    EXPECT_EQ(wheel(4).SelectedOption, "A") << "up from the last";
    EXPECT_EQ(find<engine::ui::Text>("Wheels/Wheel 4")->text(), "A");
}

TEST_F(Wheels, AMatchWhileTheEntryResetsTheWheelsFinishesOnce)
{
    build(R"([AAB])");
    visitAndSettle();
    enter();
    // A word of five letters cannot equal the three-letter answer, so the box stays unsolved and
    // can be left with its wheels out of place.
    turn(0, 1);
    turn(4, 1); // B A A A B
    press("UI-CANCEL");
    play(0.25f);
    ASSERT_EQ(box().Status, Status::Idle);
    heard();

    // The answer is changed while the puzzle is idle, so the wheels, still at B A A A B, can meet
    // it only during the reset on entry. The reset ends with the fifth wheel back at A, so the
    // match is a passing one that must still finish the box, and only once.
    box().Answers = {"AAAAB"};
    frames(2);
    press("Interact"); // the reset reads A A A A B after the first wheel, and again after each of the next three
    play(2);
    EXPECT_EQ(profile().SolvedPuzzles, std::vector{PuzzleId::JewelryBox});
    EXPECT_EQ(std::ranges::count(heard(), "play_sx_int_item_jewelrybox_unlock on Box"), 1);
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::Book4), 1) << "one reward";
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Book4));
}

TEST_F(Wheels, TheGamepadAndThePointerChooseTheWheel)
{
    build();
    visitAndSettle();
    enter();
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(highlighted(k)) << "all wheels start highlighted";

    // The entry starts on the first wheel, so choosing the third is what makes the first plain.
    box().OnArrowUpClicked(item(2));
    EXPECT_FALSE(highlighted(0)) << "the box turns the wheel it leaves plain";
    EXPECT_TRUE(highlighted(2));
    // The list has six entries, 0 to 5, with entry 1 empty, so 6 is the first index past the end.
    // None of these calls may turn a wheel or move the choice, which is why the third wheel still
    // shows B after its single turn.
    for (const int index : {-1, 1, 6, 99}) // the empty entry and past the ends
        box().OnArrowUpClicked(index);
    box().UI_ChangeOptionUP(1);
    box().UI_ChangeOptionDown(7);
    EXPECT_EQ(box().currentWheel(), &wheel(2));
    EXPECT_EQ(wheel(2).SelectedOption, "B");

    box().UI_ChangeOptionUP(item(3));
    EXPECT_EQ(wheel(3).SelectedOption, "B") << "turned without being chosen";
    EXPECT_EQ(box().currentWheel(), &wheel(2));
}

TEST_F(Wheels, AStashGivesItsPageAndTheStashesTipOncePerProfile)
{
    build();
    visitAndSettle();
    auto& stash = *find<Tarsel_Puzzle_SphynxStaches>("Stash");
    // One turn up and one down pass through A B and return to A A, neither of which is the answer.
    // The next call turns the first wheel and gives B A.
    stash.OnArrowUpClicked(1);
    stash.OnArrowDownClicked(1);
    EXPECT_FALSE(stash.Solved);
    stash.OnArrowUpClicked(0); // B A
    ASSERT_TRUE(stash.Solved);
    play(3);
    // The stash was solved without being entered, and it still has to record the tip, its only
    // entry in the list.
    EXPECT_TRUE(profiles().VisualizedGuide("AllTip"));
    EXPECT_EQ(profile().GuidesAndTips.size(), 1u);
    EXPECT_EQ(profile().SolvedPuzzles, std::vector{PuzzleId::SphynxStaches_Head});
    EXPECT_FALSE(find("Stash")->get<Tarsel_Puzzle_SphynxStaches>()) << "gone a second after its page";
}

TEST_F(Wheels, AWheelOfTheTemplesLockTurnsThroughTheTemplesOptions)
{
    build();
    visitAndSettle();
    auto& lock = *find<Tarsel_PuzzleRouletteItem>("Name lock");
    // Starts the lock at the first of the temple's options. They replace the wheel's own letters,
    // so with two of them the second press up already comes round to X.
    lock.ResetOption();
    EXPECT_EQ(lock.SelectedOption, "X");
    // Drops whatever the reset may have sounded, so that the list below holds one sound for each
    // of the two presses.
    heard();
    lock.PressUp();
    EXPECT_EQ(lock.SelectedOption, "Y");
    lock.PressUp();
    EXPECT_EQ(lock.SelectedOption, "X");
    EXPECT_EQ(heard(),
        (std::vector<std::string>{
            "play_sx_ui_shadowpuzzle_select on Name lock", "play_sx_ui_shadowpuzzle_select on Name lock"}));
}

}
