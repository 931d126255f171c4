/*
 * Tests the stone pillars from the first look to the opened sword door. The player inserts the
 * crank, turns two blocks in steps of 45 degrees until both face their targets, and the pillar
 * then slides its lock, gives the crank back and counts as solved. With the other three pillars
 * solved beforehand, the same finish goes on to open the sword door in a cutscene. Profile changes
 * are made before the visit wherever the set-up has to see them, and the helpers keep that order.
 */
#include "engine/input/input.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/pillars/pillars.hpp"
#include "puzzles/pillars/sword_door.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;
using testing::Contains;
using testing::Not;

namespace {

constexpr std::array<PuzzleId, 4> Pillars{
    PuzzleId::TellurianPillar, PuzzleId::MoonchildPillar, PuzzleId::BurningCrinsomPillar, PuzzleId::GoldenWombPillar};

/// A pillar of two blocks in front of the player, its lock two units from the open place, and the sword door.
class StonePillars : public test::PuzzleTest {
protected:
    StonePillars()
    {
        house(R"(
  Sword door:
    Tarsel_Puzzle_SwordDoor: {Door: ./Slab, OpenDoorPosition: ./Open, CameraPosition: ./Open, DoorSpeed: 2.2, MessageTrigger: ./Remark}
    children:
      Slab: {position: [0, 1.5, 8]}
      Open: {position: [0, -1.5, 8]}
      Remark: {active: false, Tarsel_ObjectInformation: {Information: TempleSwordDoor, enabled: false}}
  Pillar:
    position: [0, 0, 3]
    Tarsel_Puzzle_Pillars:
      Id: TellurianPillar
      Blocks: [{BlockGo: ./Top, FinalLocalRotation: [0, 0, 0]}, {BlockGo: ./Bottom, FinalLocalRotation: [0, 90, 0]}]
      Crank: ./Crank
      MainDoorLock: Lock
      OpenLockPosition: Open lock
      LockSpeed: 1.7
      rotSpeed: 90
      PuzzleUI: ./Controls
    children:
      Top: {position: [0, 2, 0]}
      Bottom: {position: [0, 1, 0], rotation: [0, 90, 0]}
      Crank: {}
      Controls: {}
  Offer:
    position: [0, 1, 1.5]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Puzzle_Activator: {Puzzle: Pillar}
  Lock: {position: [-2, 1, 8]}
  Open lock: {position: [0, 1, 8]}
)");
    }

    Tarsel_Puzzle_Pillars& pillar() { return *find<Tarsel_Puzzle_Pillars>("Pillar"); }
    float yaw(std::string_view block) { return find(block)->localEuler().y; }

    /// A new game, before the house is visited.
    void newGame()
    {
        startGame();
        profiles().ClearProfile();
    }

    void haveCrank()
    {
        // A game already running is kept, because newGame() clears the profile; one is started
        // just when there is no profile manager to collect the crank into.
        if (!System::Tarsel_ProfileManager::Instance)
            newGame();
        profiles().CollectObject(ObjectId::Crank, 1);
    }

    /// The crank in hand, every pillar but the Tellurian's solved, and the temple visited: one pillar is left.
    void leaveOnlyTheLastPillar()
    {
        haveCrank();
        for (PuzzleId id : Pillars)
            if (id != PuzzleId::TellurianPillar)
                profiles().SolvePuzzle(id);
        // The visit comes after the profile is filled, so that the pillar and the door find three
        // pillars solved when they set up.
        visitAndSettle();
        play(3);
    }

    /// Interact, the inventory hands the crank over, and the pillar enters itself.
    void insertCrank()
    {
        press("Interact");
        // The crank is consumed only after the pillar accepts it. As an ASSERT in a helper returns
        // from the helper alone, the calling test runs on after a failure here.
        ASSERT_TRUE(pillar().AddObject(ObjectId::Crank));
        profiles().UseObject(ObjectId::Crank);
        ASSERT_TRUE(playUntil([&] { return pillar().Status == Status::Running; }, 1.5f));
    }

    /// Turns the selected block by the stick, one 45-degree step at a time, until it faces the target.
    void turnSelected(std::string_view block, float target)
    {
        // Eight turns of 45 degrees are a full circle, so a block that has not met its target by
        // then will not. Pushing left adds 45 each time: a block 270 degrees past its target needs
        // two pushes.
        for (int turns = 0; turns < 8 && std::abs(yaw(block) - target) >= 0.5f; ++turns) {
            engine::input().feedAction("Move Horizontal", -1);
            frames(2);
            engine::input().feedAction("Move Horizontal", 0);
            ASSERT_TRUE(playUntil(
                [&] {
                    // The solved pillar removes its component, and pillar() would then dereference
                    // nothing, so the null check has to come first. Otherwise the wait ends when
                    // CanInteract returns, which is false while a block turns.
                    return find("Pillar")->get<Tarsel_Puzzle_Pillars>() == nullptr || pillar().CanInteract
                        || pillar().Solved;
                },
                3));
        }
    }

    void selectNext()
    {
        engine::input().feedAction("Move Vertical", -1);
        frames(2);
        engine::input().feedAction("Move Vertical", 0);
        play(0.4f);
    }

    void solveByStick()
    {
        // The top block is the one selected on entry, so it is turned first and selectNext() moves
        // on to the bottom one.
        turnSelected("Pillar/Top", 0);
        selectNext();
        turnSelected("Pillar/Bottom", 90);
        frames(2);
    }
};

TEST_F(StonePillars, EveryBlockStartsTwoToSixTurnsFromItsSceneAngle)
{
    // The start angles differ from visit to visit, so several visits are checked against the same
    // limits.
    for (int visit = 0; visit < 6; ++visit) {
        visitAndSettle();
        for (const auto& [block, scene] : {std::pair{"Pillar/Top", 0.0f}, std::pair{"Pillar/Bottom", 90.0f}}) {
            // Two to six turns of 45 are 90 to 270 degrees, widened by half a degree for rounding.
            // Adding 360 before the remainder keeps it positive: a block at 0 with scene angle 90
            // gives 270, not -90.
            const float away = std::fmod(yaw(block) - scene + 360, 360);
            EXPECT_GE(away, 89.5f) << block;
            EXPECT_LE(away, 270.5f) << block;
            EXPECT_NEAR(std::fmod(away + 0.5f, 45), 0.5f, 0.1f) << block << " at " << away;
        }
    }
}

TEST_F(StonePillars, WithoutTheCrankOnlyACloseLookAndWithItTheInventory)
{
    visitAndSettle();
    press("Interact");
    EXPECT_EQ(state(), GameState::Question);
    EXPECT_THAT(heard(), Contains("play_vx_nilo_wild_ponder on Player"));
    // An object other than the crank is refused, even with the player standing at the pillar.
    EXPECT_FALSE(pillar().AddObject(ObjectId::Sword));
    play(1.1f);
    EXPECT_TRUE(IGUI::Tarsel_YesOrNoPrompt::Instance->IsVisible);
    find("Pillar")->send("ExitCamera");
    frames();
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_EQ(pillar().Status, Status::Idle);

    haveCrank();
    // The visit above already made a profile manager, so haveCrank() added the crank to the
    // running game and the house did not need a second visit.
    play(0.3f);
    insertCrank();
    EXPECT_TRUE(find("Pillar/Crank")->activeSelf());
    EXPECT_EQ(state(), GameState::Puzzle);
}

TEST_F(StonePillars, TheStickTurnsTheSelectedBlockInTwoSecondsAndMatchingTargetsOpenTheLock)
{
    haveCrank();
    visitAndSettle();
    insertCrank();
    // Drops the sounds of entering, so the rotate sound found below belongs to this turn.
    heard();
    const float before = yaw("Pillar/Top");
    engine::input().feedAction("Move Horizontal", -1);
    frames(2);
    engine::input().feedAction("Move Horizontal", 0);
    EXPECT_THAT(heard(), Contains("play_sx_env_pillar_stone_rotate on Controls"));
    play(1);
    EXPECT_FALSE(pillar().CanInteract) << "half way";
    // With the second before it this makes 2.1 s, just past the two seconds a turn takes.
    play(1.1f);
    // The remainder copes with passing 360: from 270 to 315 the sum is 405, which leaves 45.
    EXPECT_NEAR(std::fmod(yaw("Pillar/Top") - before + 360, 360), 45, 0.01f) << "stick left turns by +45";
    EXPECT_THAT(heard(), Contains("stop_sx_env_pillar_stone_rotate on Controls"));

    solveByStick();
    EXPECT_TRUE(pillar().Solved);
    EXPECT_THAT(profile().SolvedPuzzles, Contains(PuzzleId::TellurianPillar));
    // With pillars still to solve the plain music plays; the last pillar posts the solve_final
    // event in its place.
    EXPECT_THAT(heard(), Contains("play_mx_subterrain_sti_puzzle_pillar_solve on Pillar"));
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 4));
    EXPECT_NEAR(find("Lock")->position().x, 0, 1e-4f);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Crank)) << "back for the next pillar";
    EXPECT_NEAR(find("Sword door/Slab")->position().y, 1.5f, 1e-4f) << "three pillars remain";
    play(0.3f);
    EXPECT_FALSE(find("Pillar")->get<Tarsel_Puzzle_Pillars>());
}

// A block must come to rest on a whole step, or its angle could never match a target again.
// Leaving half a second into a two-second turn therefore has to finish the 45 degrees at once.
TEST_F(StonePillars, LeavingMidTurnCompletesTheTurnAndSilencesIt)
{
    haveCrank();
    visitAndSettle();
    insertCrank();
    const float before = yaw("Pillar/Top");
    engine::input().feedAction("Move Horizontal", 1);
    frames(2);
    engine::input().feedAction("Move Horizontal", 0);
    play(0.5f);
    // Empties the list before the cancel, so the stop sound found afterwards was posted by
    // leaving.
    heard();
    press("UI-CANCEL"); // the prompt's Back button answers it, though the pillar's own cancel waits for the turn
    EXPECT_NE(pillar().Status, Status::Running);
    // Pushing right lowers the angle, so the difference is taken the other way round: from 90 to
    // 45 gives 405, which leaves 45.
    EXPECT_NEAR(std::fmod(before - yaw("Pillar/Top") + 360, 360), 45, 0.01f);
    EXPECT_THAT(heard(), Contains("stop_sx_env_pillar_stone_rotate on Controls"));
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Crank));
}

TEST_F(StonePillars, TheLastPillarOpensTheSwordDoorOnceEvenOverLongFrames)
{
    leaveOnlyTheLastPillar();
    EXPECT_TRUE(find("Sword door/Remark")->activeSelf()) << "pillars remain";
    insertCrank();
    solveByStick();
    EXPECT_THAT(heard(), Contains("play_mx_subterrain_sti_puzzle_pillar_solve_final on Pillar"));
    framesPerSecond = 4; // each frame carries the lock and the door a long way
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Cutscene; }, 4));
    // The sounds are kept in a variable because heard() hands them over once. One opening here and
    // none in the later check together prove that the door was started a single time.
    std::vector<std::string> sounds = heard();
    EXPECT_EQ(std::ranges::count(sounds, "play_sx_env_puzzle_sliding_lock_door_open on Slab"), 1);
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 6)) << "the door stops however far it went";
    EXPECT_NEAR(find("Sword door/Slab")->position().y, -1.5f, 0.21f);
    // After the last pillar the crank stays with the door, unlike after the earlier ones.
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::Crank));
    EXPECT_FALSE(find("Sword door/Remark")->activeSelf());
    EXPECT_THAT(heard(), Not(Contains("play_sx_env_puzzle_sliding_lock_door_open on Slab")));
}

// The state is checked after each frame, since a return to Playing in the middle of the slide
// would be missed by looking at the end alone.
TEST_F(StonePillars, EveryFrameOfTheSwordDoorsSlideEndsInItsShot)
{
    leaveOnlyTheLastPillar();
    insertCrank();
    solveByStick();
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Cutscene; }, 4));
    const engine::Ref<engine::Object> slab = find("Sword door/Slab");
    int frame = 0;
    // The checks stop 0.2 short of the open height of -1.5, because the door may finish within
    // that distance and hand the game back. The cap of 600 frames is ten seconds at 60 a second
    // and keeps a stuck door from looping forever.
    while (slab->position().y > -1.3f && frame++ < 600) {
        frames(1);
        ASSERT_EQ(state(), GameState::Cutscene) << "at height " << slab->position().y;
    }
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 2));
    EXPECT_NEAR(slab->position().y, -1.5f, 0.21f);
}

TEST_F(StonePillars, ASolvedPillarIsRestoredAtItsTargetsAndTheDoorOpenAfterThreeSeconds)
{
    newGame();
    // All four are solved before the visit, so the set-up restores the pillar and nothing is
    // played: the blocks stand at their targets, the lock is open, and both the component and the
    // offer are gone.
    for (PuzzleId id : Pillars)
        profiles().SolvePuzzle(id);
    visitAndSettle();
    EXPECT_NEAR(yaw("Pillar/Top"), 0, 0.01f);
    EXPECT_NEAR(yaw("Pillar/Bottom"), 90, 0.01f);
    EXPECT_NEAR(find("Lock")->position().x, 0, 1e-4f);
    EXPECT_FALSE(find("Pillar")->get<Tarsel_Puzzle_Pillars>());
    EXPECT_FALSE(find("Offer"));
    play(2);
    // The tolerance is far tighter than the 0.21 allowed after a slide, so a restored door has to
    // stand exactly at its open place.
    EXPECT_NEAR(find("Sword door/Slab")->position().y, -1.5f, 1e-4f);
    EXPECT_FALSE(find("Sword door/Remark")->activeSelf());
}

}
