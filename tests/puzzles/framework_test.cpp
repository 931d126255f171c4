/*
 * Drives the common puzzle base through a small probe class, offered to the player by a trigger
 * volume in front of it. The tests follow the status from Idle over Waiting to Running and back,
 * and a solve from the profile into the next visit. Fed keys, played seconds and the player's
 * place and facing decide what is offered and started.
 */
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;
using testing::ElementsAre;

namespace {

/// A puzzle that is solved when told, and remembers how it was set up.
class Tarsel_PuzzleProbe : public Tarsel_Puzzle {
public:
    int setups = 0;
    bool solvedAtSetup = false;

    static void describe(engine::Type<Tarsel_PuzzleProbe>& type)
    {
        type.base<Tarsel_Puzzle>();
        type.method("Solve", &Tarsel_PuzzleProbe::Solve);
    }

    // This and the next three pass on to the base's own calls, so a test can solve the puzzle or
    // open a close-up without playing it.
    void Solve() { solvePuzzle(); }
    void CloseUp() { showCloseUp(object(), "Too dark to see.", 2, 1.5f, 10, true); }
    bool offeredAsProbe() const { return checkPlayerPuzzleObject<Tarsel_PuzzleProbe>(); }
    bool offeredAsBase() const { return checkPlayerPuzzleObject<Tarsel_Puzzle>(); }

private:
    void setupPuzzle() override
    {
        ++setups;
        // Copied because Solved can change later; the copy tells a solve restored from the profile
        // from one made during the visit.
        solvedAtSetup = Solved;
    }
};

class Framework : public test::PuzzleTest {
protected:
    // The scene text names this class, so it is registered before build() hands that text over.
    Framework() { types.add<Tarsel_PuzzleProbe>(); }

    void build(std::string_view id)
    {
        house(fmt::format(R"(
  Box:
    position: [0, 0, 4]
    Tarsel_PuzzleProbe: {{Id: {}}}
  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}
    Tarsel_Puzzle_Activator: {{Puzzle: Box}}
)",
            id));
    }

    Tarsel_PuzzleProbe& probe() { return *find<Tarsel_PuzzleProbe>("Box"); }
    IGUI::Tarsel_YesOrNoPrompt& prompt() { return *IGUI::Tarsel_YesOrNoPrompt::Instance; }
};

TEST_F(Framework, APuzzleIsOfferedEnteredLeftAndEnteredAgainByInput)
{
    build("JewelryBox");
    visitAndSettle();
    EXPECT_EQ(offered(), &probe());
    EXPECT_TRUE(flags().CanStartPuzzle);
    EXPECT_TRUE(probe().offeredAsProbe());
    EXPECT_FALSE(probe().offeredAsBase()) << "the exact class only";

    press("Interact");
    EXPECT_EQ(probe().Status, Status::Waiting);
    EXPECT_EQ(state(), GameState::Puzzle);
    EXPECT_EQ(offered(), nullptr) << "a busy puzzle is not offered";
    // Entering is over after 0.2 s, and so is leaving below; the Back button shows 0.55 s after
    // the press. The second round waits 0.6 s before UI-ACCEPT, so that the button is there to
    // take it.
    play(0.2f);
    EXPECT_EQ(probe().Status, Status::Running);
    play(0.35f);
    EXPECT_TRUE(prompt().IsShowingSkip()) << "the Back button";

    press("UI-CANCEL");
    EXPECT_EQ(probe().Status, Status::Waiting);
    play(0.2f);
    EXPECT_EQ(probe().Status, Status::Idle);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(prompt().IsShowingSkip());

    frames(2);
    EXPECT_EQ(offered(), &probe()) << "offered again";
    press("Interact");
    play(0.25f);
    EXPECT_EQ(probe().Status, Status::Running);
    play(0.35f);
    press("UI-ACCEPT");
    play(0.25f);
    EXPECT_EQ(probe().Status, Status::Idle) << "the Back button leaves on a confirm press too";
    EXPECT_EQ(probe().setups, 1);
}

TEST_F(Framework, AClosedUpViewEndsByItsBackButton)
{
    build("JewelryBox");
    visitAndSettle();
    // The second round expects no ponder voice, so heard() must not carry sounds over from the
    // first. In both, the Back button is absent at 0.9 s and there at 1.4 s.
    for (const bool first : {true, false}) {
        probe().CloseUp();
        EXPECT_EQ(state(), GameState::Question);
        EXPECT_EQ(probe().Status, Status::Idle);
        EXPECT_EQ(first, testing::Value(heard(), testing::Contains("play_vx_nilo_wild_ponder on Player")))
            << "pondered the first time only";
        play(0.9f);
        EXPECT_FALSE(prompt().IsShowing());
        play(0.5f);
        ASSERT_TRUE(prompt().IsShowing()) << "the Back button a second later";
        press("UI-CANCEL");
        EXPECT_EQ(state(), GameState::Playing) << "ExitCamera";
    }
}

TEST_F(Framework, ThePlayerMustFaceTheVolumeAndBePlaying)
{
    build("JewelryBox");
    visitAndSettle();
    stand({0, 0, 0}, 180);
    frames(2);
    EXPECT_FALSE(flags().CanStartPuzzle);
    EXPECT_EQ(offered(), nullptr);
    press("Interact");
    EXPECT_EQ(probe().Status, Status::Idle);

    stand({0, 0, 0}, 80);
    frames(2);
    EXPECT_TRUE(flags().CanStartPuzzle) << "within 95 degrees";

    states().CurrentState = GameState::Inventory;
    press("Interact");
    EXPECT_EQ(probe().Status, Status::Idle) << "only from Playing";
    probe().StartPuzzle();
    EXPECT_EQ(probe().Status, Status::Idle);

    states().CurrentState = GameState::Playing;
    find<Tarsel_Puzzle_Activator>("Offer")->setEnabled(false);
    // Cleared by hand once the volume is off: if the flag were up again two frames later, the
    // volume would have raised it.
    flags().CanStartPuzzle = false;
    frames(2);
    EXPECT_FALSE(flags().CanStartPuzzle) << "a switched-off volume offers nothing";
    find<Tarsel_Puzzle_Activator>("Offer")->setEnabled(true);

    // The volume reaches from z 0 to 3, so z -5 is well outside.
    stand({0, 0, -5});
    frames(3);
    EXPECT_FALSE(flags().CanStartPuzzle) << "out of the volume";
    EXPECT_EQ(offered(), nullptr);
}

TEST_F(Framework, NothingStartsBeforeTheSetUp)
{
    build("JewelryBox");
    // Without settling, the visit stops short of the puzzle's set-up, which is the moment tested
    // here.
    visit();
    ASSERT_FALSE(probe().IsSetUp());
    probe().StartPuzzle();
    EXPECT_EQ(probe().Status, Status::Idle);
    EXPECT_EQ(state(), GameState::Playing);
    ASSERT_TRUE(playUntil([&] { return probe().IsSetUp(); }, 1));
    probe().StartPuzzle();
    EXPECT_EQ(probe().Status, Status::Waiting);
}

TEST_F(Framework, ASolveIsRecordedAndRestoredAtTheNextVisit)
{
    build("JewelryBox");
    visitAndSettle();
    EXPECT_FALSE(probe().solvedAtSetup);
    probe().Solve();
    EXPECT_TRUE(probe().Solved);
    EXPECT_FALSE(flags().CanStartPuzzle);
    EXPECT_EQ(offered(), nullptr);
    // A repeated solve is recorded again, so the list can hold an id twice.
    probe().Solve();
    EXPECT_THAT(profile().SolvedPuzzles, ElementsAre(PuzzleId::JewelryBox, PuzzleId::JewelryBox));
    frames(2);
    EXPECT_FALSE(find("Offer")) << "the volume of a solved puzzle goes at its first contact";

    visit();
    // The visit brings a new probe: its count of set-ups starts at 0 again, and its solve can come
    // from the profile alone.
    ASSERT_TRUE(playUntil([&] { return probe().IsSetUp(); }, 1));
    EXPECT_TRUE(probe().solvedAtSetup);
    EXPECT_EQ(probe().setups, 1);
    probe().StartPuzzle();
    EXPECT_EQ(probe().Status, Status::Idle) << "a solved puzzle is not entered";
}

TEST_F(Framework, TheVolumeOfASolvedPuzzleGoesAfterItsFirstCheck)
{
    build("JewelryBox");
    visit();
    profiles().SolvePuzzle(PuzzleId::JewelryBox);
    // Kept out of the volume before and after the visit, so contact cannot be what removes it: it
    // is there at 0.9 s and gone by 1.2 s.
    stand({0, 0, -5});
    visit();
    stand({0, 0, -5});
    play(0.9f);
    EXPECT_TRUE(find("Offer"));
    play(0.3f);
    EXPECT_FALSE(find("Offer"));
}

TEST_F(Framework, APuzzleWithoutIdIsNeverRestored)
{
    build("None");
    visitAndSettle();
    // The solve is written down under None, yet the next visit does not take that entry for this
    // puzzle's: it starts unsolved and is offered again.
    probe().Solve();
    EXPECT_THAT(profile().SolvedPuzzles, ElementsAre(PuzzleId::None));
    visitAndSettle();
    EXPECT_FALSE(probe().solvedAtSetup);
    EXPECT_TRUE(find("Offer"));
    EXPECT_EQ(offered(), &probe());
}

TEST_F(Framework, AVolumeWithoutPuzzleRemovesItselfAndClearsTheSlot)
{
    house(R"(
  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Puzzle_Activator: {}
)");
    visit();
    EXPECT_FALSE(flags().CanStartPuzzle);
    EXPECT_EQ(offered(), nullptr);
    EXPECT_FALSE(find("Offer")) << "at its first contact";
}

}
