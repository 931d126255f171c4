/*
 * Exercises the pillar kinds that differ from the stone pillars in how they turn, how they are
 * entered and whether they open the sword door. build() writes the house for the chosen kind,
 * gives the player a crank and solves the other three pillars before the visit, so the pillar
 * under test is the last one. The tests then hand over the crank, turn each block to its target by
 * the sideways axis and watch the lock, the door and the crank's return.
 */
#include "core/system/system_manager.hpp"
#include "engine/input/input.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/pillars/pillar_tellurium.hpp"
#include "puzzles/pillars/pillar_twenty.hpp"
#include "puzzles/pillars/sword_door.hpp"
#include "tests/puzzles/puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;
using testing::Contains;
using testing::Not;

namespace {

/// One variant pillar of two blocks before the player, with its lock and the sword door; the other three pillars are
/// already solved.
class PillarVariants : public test::PuzzleTest {
protected:
    // The placeholders are filled in order: kind, the target field twice, the extra fields and the
    // lock's x. extra is pasted in at the start of a line, so it must bring its own six spaces of
    // indent. The crimson pillar's lock starts at x -1 and the others' at 1, and both slide to 0.
    void build(std::string_view kind, std::string_view extra = "")
    {
        house(fmt::format(R"(
  Sword door:
    Tarsel_Puzzle_SwordDoor: {{Door: ./Slab, OpenDoorPosition: ./Open, CameraPosition: ./Open, DoorSpeed: 3}}
    children: {{Slab: {{position: [0, 1.5, 8]}}, Open: {{position: [0, -1.5, 8]}}}}
  Pillar:
    position: [0, 0, 3]
    {}:
      Id: TellurianPillar
      Blocks: [{{BlockGo: ./Top, {}: [0, 0, 0]}}, {{BlockGo: ./Bottom, {}: [0, 80, 0]}}]
      Crank: ./Crank
      MainDoorLock: Lock
      OpenLockPosition: Open lock
      LockSpeed: 2
      rotSpeed: 40
{}
    children:
      Top: {{position: [0, 2, 0]}}
      Bottom: {{position: [0, 1, 0], rotation: [0, 80, 0]}}
      Crank: {{}}
  Offer:
    position: [0, 1, 1.5]
    BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}
    Tarsel_Puzzle_Activator: {{Puzzle: Pillar}}
  Lock: {{position: [{}, 1, 8]}}
  Open lock: {{position: [0, 1, 8]}}
)",
            kind, target(kind), target(kind), extra, kind == "Tarsel_Puzzle_PillarCrimson" ? -1 : 1));
        startGame();
        profiles().ClearProfile();
        profiles().CollectObject(ObjectId::Crank, 1);
        for (PuzzleId id : {PuzzleId::MoonchildPillar, PuzzleId::BurningCrinsomPillar, PuzzleId::GoldenWombPillar})
            profiles().SolvePuzzle(id);
        visitAndSettle();
    }

    // The Tellurian's pillar names its targets by another field than the rest; with the wrong name
    // the blocks would not get the angles written here.
    static std::string_view target(std::string_view kind)
    {
        return kind == "Tarsel_Puzzle_PillarTellurium" ? "FinalLocalRotation" : "FinalRotation";
    }

    Tarsel_Puzzle& pillar() { return *find<Tarsel_Puzzle>("Pillar"); }
    float yaw(std::string_view block) { return find(block)->euler().y; }

    /// The crank handed over where the player stands.
    bool giveCrank()
    {
        press("Interact");
        // A refused crank is left in the inventory; it is used up only after the pillar has taken
        // it, in the same order as the inventory screen.
        if (!pillar().AddObject(ObjectId::Crank))
            return false;
        profiles().UseObject(ObjectId::Crank);
        return true;
    }

    void push(std::string_view axis, float value)
    {
        // The axis is held for two frames and then released, so that one push gives one turn.
        engine::input().feedAction(axis, value);
        frames(2);
        engine::input().feedAction(axis, 0);
    }

    /// Turns the selected block by the sideways axis until it faces the target.
    void turnTo(std::string_view block, float target, float stepSeconds)
    {
        // Eighteen turns of 20 degrees make a full circle, which bounds the loop. If the target is
        // never met it simply ends, and a later assertion has to catch it.
        for (int turns = 0; turns < 18 && std::abs(yaw(block) - target) >= 0.5f; ++turns) {
            push("Move Horizontal", 1);
            play(stepSeconds);
        }
    }
};

TEST_F(PillarVariants, ATwentyDegreePillarTakesTheCrankThenTurnsAtASteadySpeedAndSolvesWithoutTheSwordDoor)
{
    build("Tarsel_Puzzle_PillarCrimson");
    for (const char* block : {"Pillar/Top", "Pillar/Bottom"}) {
        const float scene = std::string_view(block) == "Pillar/Top" ? 0 : 80;
        const float away = std::fmod(yaw(block) - scene + 360, 360);
        // The added half degree keeps an angle just below a multiple from reading as nearly 20:
        // 39.95 becomes 40.45, which leaves 0.45, close to the 0.5 expected.
        EXPECT_NEAR(std::fmod(away + 0.5f, 20), 0.5f, 0.1f) << block << " starts whole turns away";
    }
    ASSERT_TRUE(giveCrank());
    EXPECT_TRUE(find("Pillar/Crank")->activeSelf());
    play(1);
    EXPECT_EQ(pillar().Status, Status::Idle) << "the player interacts again to begin";
    press("Interact");
    ASSERT_TRUE(playUntil([&] { return pillar().Status == Status::Running; }, 1));

    const float before = yaw("Pillar/Top");
    push("Move Horizontal", 1);
    play(0.25f);
    // 40 degrees a second for 0.25 s is 10; the two frames of the push can add about 1.3 more,
    // which the tolerance of 1.5 allows.
    EXPECT_NEAR(std::fmod(yaw("Pillar/Top") - before + 360, 360), 10, 1.5f) << "40 degrees a second";
    framesPerSecond = 4; // a frame of 10 degrees lands past the one-degree window and still ends the turn
    play(0.5f);
    framesPerSecond = 60;
    EXPECT_NEAR(std::fmod(yaw("Pillar/Top") - before + 360, 360), 20, 0.01f);

    // A turn of 20 degrees at 40 a second takes 0.5 s, so 0.6 s lets each one finish before the
    // next push.
    turnTo("Pillar/Top", 0, 0.6f);
    press("UI-ACCEPT"); // also the Back button's accept: the next block is selected as the pillar is left
    EXPECT_NE(pillar().Status, Status::Running);
    // The index counts from 0, so 1 is the bottom block. The selection is kept while the pillar is
    // left, and the second entry goes on from there.
    EXPECT_EQ(find("Pillar")->get<Tarsel_Puzzle_PillarCrimson>()->currentBlock(), 1);
    play(0.3f);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Crank));
    ASSERT_TRUE(giveCrank());
    press("Interact");
    ASSERT_TRUE(playUntil([&] { return pillar().Status == Status::Running; }, 1));
    turnTo("Pillar/Bottom", 80, 0.6f);
    ASSERT_TRUE(playUntil([&] { return std::abs(find("Lock")->position().x) < 1e-4f; }, 2));
    EXPECT_FALSE(pillar().Solved) << "the finish waits three seconds";
    ASSERT_TRUE(playUntil([&] { return pillar().Solved; }, 3.2f));
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 1));
    // The Tellurian's pillar starts the same door within 3.2 s of its lock coming to rest, so by
    // now a door that had been told would have moved.
    play(3.5f);
    EXPECT_NEAR(find("Sword door/Slab")->position().y, 1.5f, 1e-4f) << "the sword door is not told";
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Crank));
    EXPECT_FALSE(find("Pillar")->get<Tarsel_Puzzle>());
}

TEST_F(PillarVariants, AnotherPillarsCrankIsRefused)
{
    build("Tarsel_Puzzle_PillarGoldenWoomb");
    // The offer box covers z 0 to 3, so at -5 the pillar is not the one offered and must refuse
    // the crank.
    stand({0, 0, -5});
    frames(3);
    EXPECT_FALSE(pillar().AddObject(ObjectId::Crank)) << "the player stands at no pillar";
}

TEST_F(PillarVariants, TheTelluriansPillarShowsNoBackButtonAndOpensTheSwordDoorThreeSecondsAfterItsLock)
{
    build("Tarsel_Puzzle_PillarTellurium",
        "      rotationAngle: 20\n      mainDoorLockDirection: -1\n      mainDoorGearDirection: 1");
    ASSERT_TRUE(giveCrank());
    ASSERT_TRUE(playUntil([&] { return pillar().Status == Status::Running; }, 1)) << "it enters itself";
    EXPECT_FALSE(IGUI::Tarsel_YesOrNoPrompt::Instance->IsVisible);
    turnTo("Pillar/Top", 0, 0.6f);
    // Pushing down selects the next block without leaving the pillar, whereas accept in the
    // crimson test also leaves it.
    push("Move Vertical", -1);
    play(0.3f);
    turnTo("Pillar/Bottom", 80, 0.6f);
    ASSERT_TRUE(playUntil([&] { return std::abs(find("Lock")->position().x) < 1e-4f; }, 2));
    EXPECT_FALSE(pillar().Solved);
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Cutscene; }, 3.2f)) << "the sword door slides";
    EXPECT_TRUE(pillar().Solved);
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 3));
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Crank)) << "its leave gives back what the door took";
}

}
