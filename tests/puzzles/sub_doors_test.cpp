/*
 * Plays the bar door: the player swings a bar aside, stops it and releases a stake, which opens
 * the door if nothing blocks its way up. Generators must be marked solved before the scene is
 * visited, since they decide whether the puzzle starts. Most waits run until a state is reached,
 * with a time limit, because the stake's travel depends on physics. The tests cover refusal, a
 * blocked and a clear release, leaving in mid-swing and restoring a solved door.
 */
#include "engine/input/input.hpp"
#include "interface/hints/helper_message.hpp"
#include "puzzles/doors/sub_doors.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;
using DoorStates = Tarsel_Puzzle_SubDoors::DoorStates;
using testing::Contains;
using testing::Not;

namespace {

/// A bar door ahead of the player: one bar across the stake's way, which a quarter of its swing takes aside.
class BarDoors : public test::PuzzleTest {
protected:
    // The sizes decide the outcomes. The stake is 0.8 tall and the bar's underside is at 1.6 -
    // 0.05 = 1.55, so a blocked stake stops with its centre near 1.55 - 0.4 = 1.15. Sideways, the
    // bar clears the stake once it is more than 0.3 + 0.05 = 0.35 from the middle. Changing a
    // collider or position here means working out the tests' limits again.
    void build(std::string_view id)
    {
        // The text passes through fmt, so literal braces are doubled. The door is turned by 180
        // degrees, which puts the offer's trigger at z = 4 - 2.5 = 1.5, on the player's side.
        house(fmt::format(R"(
  Bar door:
    position: [0, 0, 4]
    rotation: [0, 180, 0]
    children:
      Door: {{position: [0, 1.5, 0]}}
      Door open: {{position: [0, 4.5, 0]}}
      Stake:
        position: [0, 0.6, 0.4]
        RigidBody: {{UseGravity: false, Drag: 50, FreezePosition: {{X: true, Z: true}}, FreezeRotation: {{X: true, Y: true, Z: true}}}}
        BoxCollider: {{Size: [0.1, 0.8, 0.1]}}
        Tarsel_Puzzle_SubDoors:
          Id: {}
          Bar: [{{BarTransform: ../Bar, BarSpeed: 1.5708, InitPhase: 0}}]
          Door: ../Door
          DoorStake: .
          DoorRb: .
          InitDoorPositionTransf: ../Rest
          FinalDoorStakePositionTransf: ../Top
          FinalDooorPosition: ../Door open
          PuzzleUI: ../Controls
          UIActivate: ../Controls/Release
          PowerUpGO: ../Power
      Rest: {{position: [0, 0.6, 0.4]}}
      Top: {{position: [0, 2.6, 0.4]}}
      Bar: {{position: [0, 1.6, 0.4], BoxCollider: {{Size: [0.6, 0.1, 0.1]}}}}
      Controls: {{children: {{Release: {{}}}}}}
      Power: {{active: false}}
      Offer:
        position: [0, 1, 2.5]
        BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}
        Tarsel_Puzzle_Activator: {{Puzzle: ../Stake}}
)",
            id));
    }

    Tarsel_Puzzle_SubDoors& door() { return *find<Tarsel_Puzzle_SubDoors>("Bar door/Stake"); }
    float stakeHeight() { return find("Bar door/Stake")->position().y; }

    // Clears the profile before solving the given puzzles, so exactly those count. Call it after
    // build and before the visit that should see them.
    void powered(std::initializer_list<PuzzleId> generators)
    {
        startGame();
        profiles().ClearProfile();
        for (PuzzleId id : generators)
            profiles().SolvePuzzle(id);
    }

    void enter()
    {
        visitAndSettle();
        press("Interact");
        ASSERT_TRUE(playUntil([&] { return door().Status == Status::Running; }, 1));
        heard();
    }

    // The first press starts the swing and the second stops it. The time between them is chosen to
    // leave the bar well beyond the stake's way.
    void swingAside()
    {
        press("Symbol");
        play(0.95f);
        press("Symbol");
    }
};

TEST_F(BarDoors, TheCrimsonDoorNeedsOneGeneratorAndTheOthersBoth)
{
    for (const auto& [id, starts] : {std::pair{"MagneticDoorBurningCrimson", true},
             std::pair{"MagneticDoorMain", false}, std::pair{"MagneticDoorMoonchild", false}}) {
        // Each row needs a house built with its own id, so the previous one is shut down first.
        shutDown();
        build(id);
        powered({PuzzleId::GeneratorOne});
        visitAndSettle();
        press("Interact");
        play(0.3f);
        EXPECT_EQ(door().Status == Status::Running, starts) << id;
        EXPECT_EQ(state(), starts ? GameState::Puzzle : GameState::Playing) << id;
        // A refusal is heard as one remark from the player, and the game stays in normal play.
        EXPECT_EQ(std::ranges::count(heard(), "play_vx_nilo_wild_ponder on Player"), starts ? 0 : 1) << id;
    }
}

TEST_F(BarDoors, AStakeThatTouchesABarDropsBackAndOneWithAClearWayOpensTheDoor)
{
    build("MagneticDoorMain");
    powered({PuzzleId::GeneratorOne, PuzzleId::GeneratorTwo});
    enter();
    EXPECT_TRUE(find("Bar door/Controls/Release")->activeSelf());
    press("Interact");
    EXPECT_EQ(door().stakeState(), DoorStates::waiting);
    // The waiting state occurs twice, before the rise and again after the bar has stopped the
    // stake. Without first seeing GoingUp, the next wait would be met at once by the earlier one.
    ASSERT_TRUE(playUntil([&] { return door().stakeState() == DoorStates::GoingUp; }, 1));
    EXPECT_THAT(heard(), Contains("play_sx_env_puzzle_door_lock_slide on Stake"));
    ASSERT_TRUE(playUntil([&] { return door().stakeState() == DoorStates::waiting; }, 2)) << "the bar stops it";
    EXPECT_LT(stakeHeight(), 1.2f) << "stopped where its top meets the bar";
    EXPECT_THAT(heard(), Contains("play_sx_env_puzzle_door_lock_slide_fail on Stake"));
    ASSERT_TRUE(playUntil([&] { return door().stakeState() == DoorStates::GoingDown; }, 1.1f));
    ASSERT_TRUE(playUntil([&] { return door().stakeState() == DoorStates::Idle; }, 2));
    // The stake must come back to the height of Rest, or a second release would start from the
    // wrong place.
    EXPECT_NEAR(stakeHeight(), 0.6f, 1e-4f);

    swingAside();
    EXPECT_FALSE(door().swinging());
    // Anything above 0.35 is clear of the stake; 0.45 leaves a margin.
    EXPECT_GT(std::abs(find("Bar door/Bar")->position().x), 0.45f);
    press("Interact");
    ASSERT_TRUE(playUntil([&] { return door().stakeState() == DoorStates::Finished; }, 3)) << "past the bar";
    EXPECT_THAT(heard(), Contains("play_sx_env_puzzle_door_lock_slide_success on Stake"));
    ASSERT_TRUE(playUntil([&] { return door().Solved; }, 4));
    EXPECT_NEAR(find("Bar door/Door")->position().y, 4.5f, 1e-4f);
    EXPECT_THAT(profile().SolvedPuzzles, Contains(PuzzleId::MagneticDoorMain));
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 1));
    play(0.3f);
    EXPECT_FALSE(find("Bar door/Stake")->get<Tarsel_Puzzle_SubDoors>());
    EXPECT_FALSE(find("Bar door/Controls"));
}

TEST_F(BarDoors, ABarThatReturnsSwingsAgainFromItsStart)
{
    build("MagneticDoorMain");
    powered({PuzzleId::GeneratorOne, PuzzleId::GeneratorTwo});
    enter();
    press("Symbol");
    play(0.3f);
    EXPECT_FALSE(find("Bar door/Controls/Release")->activeSelf()) << "no release while a bar swings";
    // Pressing while the bar swings must do nothing, so the stake is still idle afterwards.
    press("Interact");
    EXPECT_EQ(door().stakeState(), DoorStates::Idle);
    press("Symbol");
    const float stopped = find("Bar door/Bar")->position().x;
    EXPECT_GT(std::abs(stopped), 0.05f);
    EXPECT_LT(std::abs(stopped), 0.35f) << "still in the stake's way";
    press("Interact");
    // The release press has already taken the stake out of Idle, so this waits for the whole
    // failed try: up, against the bar and down again.
    ASSERT_TRUE(playUntil([&] { return door().stakeState() == DoorStates::Idle; }, 5));
    EXPECT_NEAR(find("Bar door/Bar")->position().x, 0, 0.011f) << "back at its start";
    // The position is allowed a small error, but the time must be exactly zero, so that the next
    // swing begins from the start of its path.
    EXPECT_EQ(door().Bar[0].time, 0);
}

TEST_F(BarDoors, LeavingMidSwingSilencesTheBarUntilThePlayerComesBack)
{
    build("MagneticDoorMain");
    powered({PuzzleId::GeneratorOne, PuzzleId::GeneratorTwo});
    enter();
    press("Symbol");
    play(0.3f);
    EXPECT_THAT(heard(), Contains("play_sx_env_puzzle_door_metal_slide on Bar"));
    press("UI-CANCEL");
    EXPECT_THAT(heard(), Contains("stop_sx_env_puzzle_door_metal_slide on Bar"));
    // The position is kept and compared exactly after a second of play: a bar that only went
    // silent but kept moving would fail.
    const float left = find("Bar door/Bar")->position().x;
    play(1);
    EXPECT_EQ(find("Bar door/Bar")->position().x, left) << "still while nobody watches";
    press("Interact");
    ASSERT_TRUE(playUntil([&] { return door().Status == Status::Running; }, 1));
    // The swing goes on without another press of Symbol. The log was emptied by the check for the
    // stop sound, so this start is a new one.
    EXPECT_THAT(heard(), Contains("play_sx_env_puzzle_door_metal_slide on Bar"));
}

TEST_F(BarDoors, ASolvedDoorIsRestoredOpenAndPowered)
{
    build("MagneticDoorMain");
    // The door counts as solved before the scene is first visited, so this exercises the restoring
    // at the start and plays no part of the puzzle.
    powered({PuzzleId::GeneratorOne, PuzzleId::GeneratorTwo, PuzzleId::MagneticDoorMain});
    visitAndSettle();
    EXPECT_NEAR(find("Bar door/Door")->position().y, 4.5f, 1e-4f);
    EXPECT_NEAR(stakeHeight(), find("Bar door/Top")->position().y, 1e-4f) << "up out of the doorway";
    EXPECT_TRUE(find("Bar door/Power")->activeSelf());
    EXPECT_FALSE(find("Bar door/Stake")->get<Tarsel_Puzzle_SubDoors>());
    EXPECT_FALSE(find("Bar door/Offer"));
}

}
