/*
 * Checks three puzzles that take objects from the inventory: a box for two amulet parts, a door
 * behind four idols and a teddy built in order. Each fixture writes a small house with the puzzle
 * and a trigger volume before it, and visitAndSettle enters that house. A press then opens the
 * inventory or, in the box and the teddy with nothing to place, a look at the puzzle. Status, game
 * state and profile follow with delays, so the tests step time between checks. What was placed
 * comes back from the profile on the next visit.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"
#include "puzzles/assembly/dissolve_teddy.hpp"
#include "puzzles/assembly/swan_box.hpp"
#include "puzzles/assembly/temple_entrance.hpp"
#include "tests/puzzles/item_puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Interaction::ObjectId;
using Status = Tarsel_Puzzle::PuzzleStatus;
using testing::Contains;

namespace {

class SwanBox : public test::ItemPuzzleTest {
protected:
    SwanBox()
    {
        // The smallest graph that shows the unlocking: the Open trigger leads from Closed to
        // Opened, which the test reads as Base.Opened.
        write("box.yaml", R"(
type: AnimatorGraph
Parameters: {Open: trigger}
Layers:
  - Name: Base
    States:
      Closed: {Transitions: [{To: Opened, When: [Open]}]}
      Opened: {}
)");
        // Both parts start inactive, so a part seen active was put in by the puzzle. The Offer
        // trigger covers the 3 units in front of the box, from -3 to 0 in its own space.
        house(R"(
  Box:
    position: [0, 0, 3]
    Tarsel_Puzzle_SwanBox: {Id: SwanBox, Part1: ./Left, Part2: ./Right, CameraPosition: ./View, BoxAnimator: ., RewardId: SwanHeart}
    Animator: {Graph: box.yaml}
    children:
      Left: {active: false}
      Right: {active: false}
      View: {position: [0, 2, -1]}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
)");
    }

    Tarsel_Puzzle_SwanBox& box() { return *find<Tarsel_Puzzle_SwanBox>("Box"); }
    bool shown(std::string_view part) { return find(std::string("Box/") + std::string(part))->activeSelf(); }
};

TEST_F(SwanBox, EachPartEntersTheBoxAndBothOpenItForItsHeart)
{
    visitAndSettle();
    press("Interact");
    EXPECT_EQ(state(), GameState::Question) << "nothing to put in: a look at the slots";
    EXPECT_TRUE(prompt().IsShowingSkip());
    prompt().GoBackCallback();
    play(0.25f);
    EXPECT_EQ(state(), GameState::Playing);

    profiles().CollectObject(ObjectId::SwanAmuletPart1, 1);
    press("Interact");
    EXPECT_EQ(state(), GameState::Inventory);
    EXPECT_FALSE(box().AddObject(ObjectId::TeddyHead));
    EXPECT_TRUE(use(box(), ObjectId::SwanAmuletPart1));
    EXPECT_FALSE(box().AddObject(ObjectId::SwanAmuletPart2)) << "one part at a time";
    play(0.1f);
    EXPECT_EQ(box().Status, Status::Waiting) << "entered 0.27 s after the hand-over";
    prompt().GoBackCallback();
    // 0.1 + 0.3 seconds pass the entry at 0.27, so the leave asked for while Waiting has had its
    // chance and changed nothing.
    play(0.3f);
    EXPECT_EQ(box().Status, Status::Running) << "no leave while the part goes in";
    play(0.5f);
    EXPECT_TRUE(shown("Left"));
    EXPECT_THAT(heardSince(), Contains("play_sx_ui_puzzle_swanbox_item_place on Left"));
    play(2.2f);
    EXPECT_EQ(box().Status, Status::Idle);
    EXPECT_EQ(state(), GameState::Playing);

    // A half-filled box keeps its part at the next visit, and is entered to look at it.
    visitAndSettle();
    EXPECT_TRUE(shown("Left"));
    EXPECT_FALSE(shown("Right"));
    press("Interact");
    play(0.25f);
    EXPECT_EQ(box().Status, Status::Running);
    press("UI-CANCEL");
    play(0.25f);
    EXPECT_EQ(box().Status, Status::Idle);

    profiles().CollectObject(ObjectId::SwanAmuletPart2, 1);
    play(0.1f);
    press("Interact");
    EXPECT_TRUE(use(box(), ObjectId::SwanAmuletPart2));
    play(0.9f);
    EXPECT_TRUE(shown("Right"));
    EXPECT_THAT(heardSince(), Contains("play_sx_env_puzzle_swanbox_unlock on Box"));
    EXPECT_TRUE(find<engine::Animator>("Box")->currentState().is("Base.Opened"));
    // Takes the same 3.1 seconds from the hand-over as the first part (0.9 + 2.2). The solve, with
    // its reward, falls between 3.1 and 3.6, and the component is gone by 4.65.
    play(2.2f);
    EXPECT_EQ(state(), GameState::Playing) << "the view is left before the solve";
    EXPECT_FALSE(box().Solved);
    play(0.5f);
    EXPECT_TRUE(profiles().IsPuzzleSolved(PuzzleId::SwanBox));
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::SwanHeart));
    play(1.05f);
    EXPECT_FALSE(find<Tarsel_Puzzle_SwanBox>("Box"));
}

class TempleDoor : public test::ItemPuzzleTest {
protected:
    TempleDoor()
    {
        // The door starts at a height of 1.5 and ends at -2, a way of 3.5 down. The idols are
        // active in the file, so it is the puzzle that hides one not yet placed.
        house(R"(
  Temple:
    position: [0, 0, 3]
    Tarsel_Puzzle_TempleEntrance:
      Id: TempleEntrance
      PuzzleUI: ./Interface
      BurningCrinsom: ./Crimson
      GoldenWomb: ./Womb
      Tellurian: ./Tellurian
      Moonchild: ./Moonchild
      UpGear: ./Up
      DownGear: ./Down
      Door: ./Door
      DoorYFinalPos: -2
    children:
      Interface: {}
      Crimson: {}
      Womb: {}
      Tellurian: {}
      Moonchild: {}
      Up: {}
      Down: {}
      Door: {position: [0, 1.5, 0]}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
)");
    }

    Tarsel_Puzzle_TempleEntrance& temple() { return *find<Tarsel_Puzzle_TempleEntrance>("Temple"); }
    float door() { return find("Temple/Door")->localPosition().y; }

    /// Three idols placed before, the fourth in the inventory.
    void placeThree()
    {
        // The profile is cleared first, as clearing it later would lose the idols. One counts as
        // placed once it was collected and then used, so the three go through both calls and the
        // fourth is only collected.
        startGame();
        profiles().ClearProfile();
        for (ObjectId id : {ObjectId::BurningCrimsonTotem, ObjectId::GoldenWombTotem, ObjectId::TellurianTotem}) {
            profiles().CollectObject(id, 1);
            profiles().UseObject(id);
        }
        profiles().CollectObject(ObjectId::MoonchildTotem, 1);
    }
};

TEST_F(TempleDoor, TheFourthIdolOpensTheDoorAndAShortFrameDoesNotJumpIt)
{
    placeThree();
    visitAndSettle();
    EXPECT_FALSE(find("Temple/Interface")->activeSelf());
    EXPECT_TRUE(find("Temple/Tellurian")->activeSelf());
    EXPECT_FALSE(find("Temple/Moonchild")->activeSelf());

    press("Interact");
    EXPECT_EQ(state(), GameState::Inventory);
    EXPECT_TRUE(use(temple(), ObjectId::MoonchildTotem));
    EXPECT_THAT(heardSince(), Contains("play_sx_player_stoneidol_place on Temple"));
    ASSERT_TRUE(playUntil([&] { return temple().Status == Status::Running; }, 1));
    // Solved is set while the door has yet to arrive; the wait below for a height under 1.4
    // catches it on its way, 0.1 down from its start.
    ASSERT_TRUE(playUntil([&] { return temple().Solved; }, 1.2f));
    EXPECT_FALSE(temple().CanInteract);
    ASSERT_TRUE(playUntil([&] { return door() < 1.4f; }, 1.5f));
    framesPerSecond = 4; // frames as long as the engine allows
    ASSERT_TRUE(playUntil([&] { return temple().Status != Status::Running; }, 3));
    // A frame now lasts 1 / 4 = 0.25 seconds, and steps of that size must still end on -2 without
    // passing it.
    EXPECT_FLOAT_EQ(door(), -2);
    play(0.5f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(find<Tarsel_Puzzle_TempleEntrance>("Temple"));
    EXPECT_FALSE(find("Temple/Interface"));

    visitAndSettle();
    EXPECT_FLOAT_EQ(door(), -2) << "restored open";
}

TEST_F(TempleDoor, LeftBeforeTheFinishTheDoorIsOpenAllTheSame)
{
    placeThree();
    visitAndSettle();
    press("Interact");
    EXPECT_TRUE(use(temple(), ObjectId::MoonchildTotem));
    ASSERT_TRUE(playUntil([&] { return temple().Status == Status::Running; }, 1));
    // Cancelling the running puzzle ends the view but not the result: the solve is still recorded
    // and the door set to its end.
    press("UI-CANCEL");
    play(2);
    EXPECT_TRUE(profiles().IsPuzzleSolved(PuzzleId::TempleEntrance));
    EXPECT_FLOAT_EQ(door(), -2);
    EXPECT_FALSE(find<Tarsel_Puzzle_TempleEntrance>("Temple"));
    EXPECT_EQ(state(), GameState::Playing);
}

class Teddy : public test::ItemPuzzleTest {
protected:
    Teddy()
    {
        // Empty materials are enough, as the test only reads the _DissolveAmount found on them.
        write("fur.yaml", "type: Material\n");
        write("card.yaml", "type: Material\n");
        house(R"(
  Teddy:
    position: [0, 0, 3]
    Tarsel_Puzzle_DissolveTeddy:
      Id: XmasDissolveTeddyBear
      TeddyHead: ./Head
      TeddyBody: ./Body
      TeddyLegs: ./Legs
      XmasCard: ./Card
      TeddyMaterial: fur.yaml
      CardMaterial: card.yaml
      CameraPos: ./View
      ObjInfo: ./Note
    children:
      Head: {}
      Body: {}
      Legs: {}
      Card: {}
      View: {position: [0, 2, -1]}
      Note: {position: [0, 0, -1.5], Tarsel_ObjectInformation: {Information: DissolvedTeddyXmasCard}}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
)");
    }

    Tarsel_Puzzle_DissolveTeddy& teddy() { return *find<Tarsel_Puzzle_DissolveTeddy>("Teddy"); }
    bool shown(std::string_view part) { return find(std::string("Teddy/") + std::string(part))->activeSelf(); }
    // 0 is whole and 1 fully dissolved. Any name other than fur reads the card.
    float dissolve(std::string_view material)
    {
        const auto& asset = material == "fur" ? teddy().TeddyMaterial : teddy().CardMaterial;
        return asset->getFloat("_DissolveAmount");
    }
};

TEST_F(Teddy, PartsGoOnInOrderAndStayOnAcrossAVisit)
{
    visitAndSettle();
    EXPECT_FALSE(shown("Legs") || shown("Body") || shown("Head") || shown("Card") || shown("Note"));
    press("Interact");
    EXPECT_EQ(state(), GameState::Question) << "no part found: a look at the stand";
    play(1.05f);
    prompt().GoBackCallback();
    frames();

    // All three are owned before the first try, so a refusal of one of them comes from the order:
    // legs, then body, then head.
    for (ObjectId id : {ObjectId::TeddyHead, ObjectId::TeddyBody, ObjectId::TeddyLegs})
        profiles().CollectObject(id, 1);
    EXPECT_FALSE(use(teddy(), ObjectId::TeddyHead)) << "the head needs body and legs";
    EXPECT_FALSE(use(teddy(), ObjectId::TeddyBody)) << "the body needs the legs";
    EXPECT_FALSE(use(teddy(), ObjectId::Sword));
    EXPECT_TRUE(use(teddy(), ObjectId::TeddyLegs));
    EXPECT_TRUE(shown("Legs"));

    // Saved with the legs on: they are still on, and the body goes on next.
    visitAndSettle();
    EXPECT_TRUE(shown("Legs"));
    EXPECT_FALSE(shown("Body"));
    press("Interact");
    EXPECT_EQ(state(), GameState::Inventory);
    EXPECT_TRUE(use(teddy(), ObjectId::TeddyBody));
    EXPECT_TRUE(use(teddy(), ObjectId::TeddyHead));
    // The head completes the teddy in the same call: it is solved and the card active before a
    // frame has run, and a further part is refused.
    EXPECT_TRUE(teddy().Solved);
    EXPECT_TRUE(shown("Card"));
    EXPECT_FALSE(teddy().AddObject(ObjectId::TeddyHead));
    play(1);
    EXPECT_EQ(state(), GameState::Puzzle);
    // A second after the head the fur is still whole. It then goes to 1, with the card still at 0,
    // and only after that does play resume.
    EXPECT_FLOAT_EQ(dissolve("fur"), 0);
    ASSERT_TRUE(playUntil([&] { return dissolve("fur") >= 1; }, 2.5f));
    EXPECT_FLOAT_EQ(dissolve("card"), 0);
    ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 1.5f));
    EXPECT_TRUE(shown("Note"));

    visitAndSettle();
    EXPECT_TRUE(shown("Card"));
    EXPECT_TRUE(shown("Note"));
    // Once solved, a visit restores the outcome, card and note, and no longer the legs that the
    // visit before had brought back.
    EXPECT_FALSE(shown("Legs"));
    EXPECT_FLOAT_EQ(dissolve("card"), 0) << "the card stands whole";
}

}
