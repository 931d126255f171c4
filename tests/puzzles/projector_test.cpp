/*
 * Drives the light-disk puzzle and the blinking light code through built scenes and checks what a
 * player would see and hear. The disk tests share one order: build the scene, put the discs in,
 * enter, then act and let game time pass before reading the result. The sound log empties when it
 * is read, so a bare read before an action limits the next check to what that action causes.
 */
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/image.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/framework/puzzle_activator.hpp"
#include "puzzles/projector/light_code.hpp"
#include "puzzles/projector/light_disks.hpp"
#include "tests/puzzles/puzzle_test.hpp"
#include "world/information/object_information.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Status = Tarsel_Puzzle::PuzzleStatus;
using Disk = Tarsel_Puzzle_LightDisks::Disk;

namespace {

/// The projector before the player, its disks at whole steps from their goals: one step left for the first two and
/// two for the third.
class Projector : public test::PuzzleTest {
protected:
    void build()
    {
        house(R"(
  Projector:
    position: [0, 0, 4]
    Tarsel_Puzzle_LightDisks: {Id: ProjectorDisks, ProjectorLight: ./Lamp, Disk1: ./Disk 1, Disk2: ./Disk 2,
      Disk3: ./Disk 3, SelectionCanvas: Controls, SelectionOne: Controls/One, SelectionTwo: Controls/Two,
      SelectionThree: Controls/Three}
    children:
      Lamp: {Light: {}}
      Disk 1: {rotation: [290.8, 0, 0]}
      Disk 2: {rotation: [290.66, 0, 0]}
      Disk 3: {rotation: [315.4, 0, 0]}
  Offer:
    position: [0, 0, 1.5]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Puzzle_Activator: {Puzzle: Projector}
  Controls:
    Canvas: {}
    children: {One: {Image: {}}, Two: {Image: {}}, Three: {Image: {}}}
)");
    }

    Tarsel_Puzzle_LightDisks& projector() { return *find<Tarsel_Puzzle_LightDisks>("Projector"); }
    float angleOf(int disk) { return find(fmt::format("Projector/Disk {}", disk))->euler().x; }
    // The solved list is emptied first, so a solve in an earlier table row cannot count in the
    // next one. The second visit then starts the projector with both discs already used.
    void discsIn()
    {
        visit();
        profile().SolvedPuzzles.clear();
        for (const ObjectId disc : {ObjectId::LightDisc1, ObjectId::LightDisc2}) {
            profiles().CollectObject(disc, 1);
            profiles().UseObject(disc);
        }
        visitAndSettle();
    }
    // Callers rely on the puzzle running on return. A failed assertion here ends only this helper,
    // not the test that called it.
    void enter()
    {
        press("Interact");
        play(0.6f); // and the Back button's fade-in
        ASSERT_EQ(projector().Status, Status::Running);
    }
    void stepLeft()
    {
        engine::input().feedAction("Move Horizontal", -1);
        frames(2);
        engine::input().feedAction("Move Horizontal", 0);
        play(1.3f);
    }
};

TEST_F(Projector, AcceptChangesTheDiskAndTheOtherWaysLeave)
{
    build();
    discsIn();
    EXPECT_TRUE(find("Projector/Disk 1")->activeSelf());
    enter();
    EXPECT_EQ(projector().SelectedDisk, Disk::D3);
    // The selection goes round D3, D1, D2, D3, starting from the disk chosen on entry. Only the
    // return to D3 is expected to make a sound.
    const struct {
        Disk disk;
        bool sound;
    } changes[] = {{Disk::D1, false}, {Disk::D2, false}, {Disk::D3, true}};
    for (const auto& change : changes) {
        heard();
        press("UI-ACCEPT");
        play(0.3f);
        EXPECT_EQ(projector().Status, Status::Running) << "accept does not leave";
        EXPECT_EQ(projector().SelectedDisk, change.disk);
        EXPECT_EQ(!heard().empty(), change.sound);
    }
    EXPECT_TRUE(find<engine::ui::Image>("Controls/Three")->enabled());
    EXPECT_FALSE(find<engine::ui::Image>("Controls/One")->enabled());

    for (const std::string_view leave : {"UI-ACCEPT-SECONDARY", "UI-CANCEL"}) {
        press(leave);
        play(0.25f);
        EXPECT_EQ(projector().Status, Status::Idle) << leave;
        EXPECT_EQ(state(), GameState::Playing);
        frames(2);
        // The second way out can only be tested from a running puzzle, so each pass ends inside it
        // again.
        enter();
    }
}

TEST_F(Projector, AStepTurnsTheSelectedDiskTwentyDegreesAboutTheWorldsXAxis)
{
    build();
    discsIn();
    enter();
    heard();
    engine::input().feedAction("Move Horizontal", -1); // held
    frames(2);
    EXPECT_FALSE(projector().CanInteract);
    play(0.6f);
    EXPECT_GT(angleOf(3), 295.4f);
    EXPECT_LT(angleOf(3), 315.4f);
    std::vector<std::string> sounds = heard();
    EXPECT_EQ(std::ranges::count(sounds, "play_sx_int_shadowpuzzle_rotate on Projector"), 1) << "one step at a time";
    // About 1.4 s have now passed with the input held, so the first step has ended at 295.4 and a
    // second is under way, which takes the angle below that.
    play(0.8f);
    sounds = heard();
    EXPECT_EQ(sounds,
        (std::vector<std::string>{
            "stop_sx_int_shadowpuzzle_rotate on Projector", "play_sx_int_shadowpuzzle_rotate on Projector"}))
        << "the next step begins once the first has ended";
    EXPECT_LT(angleOf(3), 295.4f);
    // Letting go in mid-step does not cut the step short: it runs on to 315.4 - 2 * 20 = 275.4,
    // and no third step follows.
    engine::input().feedAction("Move Horizontal", 0);
    play(1.3f);
    EXPECT_NEAR(angleOf(3), 275.4f, 0.01f);
    EXPECT_TRUE(projector().CanInteract);
    EXPECT_EQ(heard(), std::vector<std::string>{"stop_sx_int_shadowpuzzle_rotate on Projector"});
    EXPECT_FALSE(projector().Solved) << "the first two disks are a step away";
}

TEST_F(Projector, LeftInMidStepTheDiskStillArrivesAndItsSoundStops)
{
    build();
    discsIn();
    enter();
    projector().RotateLeft();
    play(0.4f);
    heard();
    find("Projector")->send("beforeLeavePuzzle"); // the Back button, clicked
    // No time is played between the message and this check, so the disk must be put at the step's
    // end at once, not turned there over the following frames.
    EXPECT_NEAR(angleOf(3), 295.4f, 0.01f);
    EXPECT_EQ(heard(), std::vector<std::string>{"stop_sx_int_shadowpuzzle_rotate on Projector"});
    play(0.25f);
    EXPECT_EQ(projector().Status, Status::Idle);
    EXPECT_TRUE(projector().CanInteract);
    frames(2);
    enter();
    projector().RotateLeft();
    EXPECT_EQ(projector().Status, Status::Running);
    EXPECT_FALSE(projector().CanInteract) << "a new step begins";
}

TEST_F(Projector, SolvedWhenEveryDiskIsWithinTwoDegreesOfItsGoalReadWithoutWrap)
{
    // Disk 1 is turned one step, 20 degrees down, before it is compared. 19 ends at -1, which
    // reads as 359 and is 358 away from 1; 23.5 ends at 3.5, which is 2.5 off and too far; 22.5
    // ends at 2.5, which is 1.5 off and near enough.
    const struct {
        float disk1;
        float goal1;
        bool solves;
    } cases[] = {{290.8f, 270.8f, true}, {19, 1, false}, {23.5f, 1, false}, {22.5f, 1, true}}; // 359 is far from 1
    build();
    for (const auto& row : cases) {
        discsIn();
        projector().Disk1FinalRotation = row.goal1;
        find("Projector/Disk 1")->setEuler({row.disk1, 0, 0});
        enter();
        // Disks 2 and 3 reach their goals in each row, at 290.66 - 20 = 270.66 and 315.4 - 40 =
        // 275.4, so disk 1 alone decides the result.
        for (const bool change : {false, false, true, true}) { // the third disk twice, then the first and the second
            if (change)
                press("UI-ACCEPT");
            projector().RotateLeft();
            play(1.3f);
        }
        EXPECT_EQ(projector().Solved, row.solves) << row.disk1 << " against " << row.goal1;
        if (!row.solves)
            continue;
        EXPECT_EQ(profile().SolvedPuzzles, std::vector{PuzzleId::ProjectorDisks});
        play(1.8f);
        EXPECT_EQ(projector().Status, Status::Idle) << "left after the shrine and the remark";
        EXPECT_EQ(profile().SolvedPuzzles.size(), 1u);
    }
}

TEST_F(Projector, TheLightCodeBlinksUntilItsPuzzleIsSolved)
{
    house(R"(
  Lamp:
    Tarsel_LightLoop: {LightObj: ./Bulb, PauseTime: 1, ShortTime: 0.2, LongTime: 0.5, IntervalTime: 0.1, Digits: [0, 3],
      PuzzleId: LightCodeBoxOne, ObjInfo: Remark}
    children: {Bulb: {Light: {}}}
  Remark: {Tarsel_ObjectInformation: {}}
  Source: {rotation: [30, 0, 0], children: {Inner: {}}}
  Follower: {}
  Copier: {PuzzleLightFakeVisual: {m_TransformToCopy: Source/Inner, m_FakeVisual: Follower}}
)");
    visit();
    const auto bulb = find<engine::Light>("Lamp/Bulb");
    // Moves the clock on by the given seconds and then reads the bulb, so the arguments add up:
    // the readings fall at 0.9, 1.05, 1.25, 1.35, 1.75, 1.9 and 3.0 s.
    const auto lit = [&](float at) {
        play(at);
        return bulb->enabled();
    };
    EXPECT_FALSE(bulb->enabled());
    // After the pause of 1 s come a flash from 1.0 to 1.2 s, a gap of 0.1 s and a flash from 1.3
    // to 1.8 s. The readings keep clear of these edges, so a frame more or less does not matter.
    EXPECT_FALSE(lit(0.9f));
    EXPECT_TRUE(lit(0.15f)) << "the short flash";
    EXPECT_FALSE(lit(0.2f));
    EXPECT_TRUE(lit(0.1f)) << "the long flash";
    EXPECT_TRUE(lit(0.4f));
    EXPECT_FALSE(lit(0.15f));
    EXPECT_TRUE(lit(1.1f)) << "again after the pause";
    EXPECT_EQ(std::ranges::count(heard(), "play_sx_env_lights_flicker on Bulb"), 3);

    profiles().SolvePuzzle(PuzzleId::LightCodeBoxOne);
    play(0.3f);
    EXPECT_FALSE(find("Remark")->get<Interaction::Tarsel_ObjectInformation>()) << "the remark goes with the code";
    // Five seconds would hold more than one whole round of the code, so darkness and silence
    // together show that the loop has ended.
    EXPECT_FALSE(lit(5));
    EXPECT_TRUE(heard().empty());

    EXPECT_NEAR(find("Follower")->euler().x, 30, 0.01f) << "the follower turns as its source";
    find("Source")->setActive(false);
    frames(2);
    EXPECT_FALSE(find("Follower")->activeSelf()) << "and shows only with it";
    find("Source")->setActive(true);
    frames(2);
    EXPECT_TRUE(find("Follower")->activeSelf());
}

}
