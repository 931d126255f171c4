/*
 * Plays a sliding-tile box by calling its button handler with square numbers, and checks where the
 * tiles and the empty square end up. A number stands for row * SizeOfPuzzle + column. The
 * arrangement at the start is not fixed, so the tests read the empty square first and work out
 * their clicks from it. The later tests follow the box through leaving, solving, the reward and
 * its removal.
 */
#include "engine/ui/rect.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "puzzles/slider/puzzle_slider.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Square = Tarsel_PuzzleSlider::SquareIndexes;

namespace {

/// A box of tiles before the player, its panel of side x side tiles laid out row by row, 100 units apart.
class Slider : public test::PuzzleTest {
protected:
    // The two sizes are separate so that a test can make them disagree. Tile k stands at column k
    // % side and row k / side, with y falling by row: for side 3, tile 5 is at (200, -100). The
    // tiles are listed in that same order in OptionItems.
    void build(int side, int sizeOfPuzzle)
    {
        std::string tiles;
        std::string names;
        for (int k = 0; k < side * side; ++k) {
            tiles +=
                fmt::format("          Tile {}: {{Rect: {{Anchor: Center, Position: [{}, {}], Size: [90, 90]}}}}\n", k,
                    100 * (k % side), -100 * (k / side));
            names += fmt::format("{}Panel/Grid/Tile {}", k ? ", " : "", k);
        }
        house(fmt::format(R"(
  Box:
    position: [0, 0, 4]
    Tarsel_PuzzleSlider: {{Id: SliderBox_B, PuzzleUI: Panel, SizeOfPuzzle: {}, RewardId: OrbHalf2, Reward_UI3D: orb.yaml,
      OptionItems: [{}]}}
  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}
    Tarsel_Puzzle_Activator: {{Puzzle: Box}}
  Panel:
    Canvas: {{}}
    children:
      Grid:
        Rect: {{Size: [400, 400]}}
        children:
{})",
            sizeOfPuzzle, names, tiles));
        write("orb.yaml", "name: Orb half\n");
    }

    Tarsel_PuzzleSlider& slider() { return *find<Tarsel_PuzzleSlider>("Box"); }
    engine::Vec2 placeOf(int i, int j) { return slider().tileAt(i, j)->anchoredPosition(); }

    void enter()
    {
        press("Interact");
        play(0.25f);
        ASSERT_EQ(slider().Status, Tarsel_Puzzle::PuzzleStatus::Running);
    }

    /// Clicks round a 2 x 2 grid, which walks every arrangement into order within 14 clicks.
    void clickRound(int clicks)
    {
        // Neighbours in this list share a row or a column, also from 2 back to 0, so once the
        // empty square is on the ring's last clicked square the next click always moves it.
        constexpr std::array Round{0, 1, 3, 2};
        for (int k = 0; k < clicks; ++k)
            slider().SelectId(Round[static_cast<std::size_t>(k % 4)]);
    }
};

TEST_F(Slider, AChosenSquareSlidesEveryTileBetweenItAndTheEmptyOne)
{
    build(3, 3);
    visitAndSettle();
    enter();
    const Square blank = slider().blankSquare();
    // Brings the empty square to a known column, so that the next click has two tiles to push
    // whatever the shuffle left. In row 1 the clicks are 3 and then 5.
    slider().SelectId(blank.i * 3); // the empty square to the row's first column
    ASSERT_EQ(slider().blankSquare(), (Square{blank.i, 0}));

    engine::ui::Rect* middle = slider().tileAt(blank.i, 1);
    engine::ui::Rect* last = slider().tileAt(blank.i, 2);
    // The empty square has a rect of its own, so its place can be read like a tile's and compared
    // after the slide.
    const engine::Vec2 firstPlace = placeOf(blank.i, 0);
    const engine::Vec2 middlePlace = middle->anchoredPosition();
    heard();
    slider().SelectId(blank.i * 3 + 2);
    EXPECT_EQ(slider().blankSquare(), (Square{blank.i, 2}));
    EXPECT_EQ(slider().tileAt(blank.i, 0), middle) << "both tiles slid one step";
    EXPECT_EQ(slider().tileAt(blank.i, 1), last);
    EXPECT_EQ(middle->anchoredPosition(), firstPlace);
    EXPECT_EQ(last->anchoredPosition(), middlePlace);
    EXPECT_EQ(heard(), std::vector<std::string>{"play_sx_ui_matchpuzzle_slide_tile on Box"});

    // Button 5 is row 1, column 2: along the last column from wherever the empty square now stands.
    slider().SelectId(5);
    EXPECT_EQ(slider().blankSquare(), (Square{1, 2}));
}

TEST_F(Slider, LeftAndEnteredAgainTheTilesStayAsTheyWere)
{
    build(3, 3);
    visitAndSettle();
    enter();
    const Square blank = slider().blankSquare();
    // Picks another column of the same row, so the click is sure to move something: from column 2
    // it wraps to column 0 and slides two tiles.
    slider().SelectId(blank.i * 3 + (blank.j + 1) % 3);
    const Square moved = slider().blankSquare();
    ASSERT_NE(moved, blank);
    // The tile that slid into the formerly empty square; finding the same pointer there after
    // coming back shows that nothing was shuffled or reset.
    engine::ui::Rect* tile = slider().tileAt(blank.i, blank.j);
    press("UI-CANCEL");
    play(0.45f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(find("Panel")->activeSelf());
    enter();
    EXPECT_TRUE(find("Panel")->activeSelf());
    EXPECT_EQ(slider().blankSquare(), moved);
    EXPECT_EQ(slider().tileAt(blank.i, blank.j), tile);
}

TEST_F(Slider, TheShuffleOnlyMovesTheEmptySquareSoTheTilesStayWhole)
{
    build(3, 3);
    visitAndSettle();
    // Sets drop duplicates, so nine entries in each prove that no tile is held twice and no two
    // share a place. The check in the loop ties place to index as well: row 2, column 1 must be at
    // (100, -200).
    std::set<engine::ui::Rect*> tiles;
    std::set<std::pair<float, float>> places;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            tiles.insert(slider().tileAt(i, j));
            places.insert({placeOf(i, j).x, placeOf(i, j).y});
            EXPECT_EQ(placeOf(i, j), engine::Vec2(100 * j, -100 * i)) << "each tile stands on its square";
        }
    }
    EXPECT_EQ(tiles.size(), 9u);
    EXPECT_EQ(places.size(), 9u);
    EXPECT_FALSE(find("Panel")->activeSelf());
}

TEST_F(Slider, SolvedOnceTheTilesAreHomeAndLaterClicksAreIgnored)
{
    build(2, 2);
    visitAndSettle();
    enter();
    // Stops at the solving click, because the number of clicks needed depends on the shuffle.
    for (int k = 0; k < 14 && !slider().Solved; ++k)
        slider().SelectId(std::array{0, 1, 3, 2}[static_cast<std::size_t>(k % 4)]);
    ASSERT_TRUE(slider().Solved);
    EXPECT_EQ(slider().tileAt(1, 1), find<engine::ui::Rect>("Panel/Grid/Tile 3").get()) << "the empty square last";

    // If these clicks still counted, they could disturb the finished grid or finish it again; the
    // single solved entry and single reward below rule out a second finish.
    clickRound(8); // within the 1.2 s before the view is left
    play(1.45f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(find("Panel")->activeSelf());
    // The reward comes after the view has closed: none at 1.45 s, one by 1.75 s, and the component
    // is gone by 2.85 s.
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::OrbHalf2), 0);
    play(0.3f);
    EXPECT_EQ(profile().SolvedPuzzles.size(), 1u);
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::OrbHalf2), 1) << "the reward, once";
    play(1.1f);
    EXPECT_FALSE(find("Box")->get<Tarsel_PuzzleSlider>()) << "removed a second after the reward";
}

TEST_F(Slider, ASquareOffTheGridIsIgnored)
{
    build(2, 3); // buttons numbered for three a row on a grid of two
    visitAndSettle();
    enter();
    const Square blank = slider().blankSquare();
    // With three to a row, 2, 5 and 8 all fall in column 2, which a grid of two lacks, and 100
    // falls in row 33. The empty square must stay put for each of them.
    for (const int id : {-1, 2, 5, 8, 100})
        slider().SelectId(id);
    EXPECT_EQ(slider().blankSquare(), blank);
    // 1 - j swaps columns 0 and 1, so with the empty square at row 1, column 1 this clicks 3.
    slider().SelectId(blank.i * 3 + 1 - blank.j); // the other square of its row
    EXPECT_NE(slider().blankSquare(), blank);
}

}
