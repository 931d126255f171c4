/*
 * Runs an elevator between its stops, by a ride the player agrees to or by a call from a floor,
 * and checks the question asked at a staircase. The solved generator puzzle powers the elevator,
 * and without it neither a question nor a direct order has any effect. A ride holds the game state
 * at Action and puts the player under the platform until arrival, whereas a floor call leaves both
 * alone.
 */
#include "engine/physics/collider.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "tests/world/world_test.hpp"
#include "world/levels/elevator.hpp"
#include "world/levels/stairs_trigger.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using Stop = Tarsel_Elevator::ELPositions;
using testing::ElementsAre;

namespace {

class Elevators : public test::WorldTest {
protected:
    void SetUp() override
    {
        // The platform starts level with Bottom at -0.5, which is the third floor; the first floor
        // is the highest at 9.5. The lift's trigger is a child of the platform and travels with
        // it, and CallMiddle stands 20 units away so that a test has to go there to set it off.
        house(R"(
  Platform:
    position: [0, -0.5, 0]
    children:
      Rider: {position: [0, 0.5, 0]}
      Lift:
        position: [0, 0.5, 1]
        BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
        Tarsel_Elevator:
          Elevator: Platform
          FirstFloorPosition: Top
          SecondFloorPosition: Middle
          ThirdFloorPosition: Bottom
          NiloPosition: Platform/Rider
          FirstFloorBlocker: TopGate
          ThirdFloorBlocker: BottomGate
          PuzzleId: GeneratorOne
          PowerDownGO: Dark
          PowerUpGO: Lit
  Top: {position: [0, 9.5, 0]}
  Middle: {position: [0, 4.5, 0]}
  Bottom: {position: [0, -0.5, 0]}
  TopGate: {BoxCollider: {}}
  BottomGate: {BoxCollider: {}}
  Dark: {}
  Lit: {}
  CallMiddle: {position: [0, 0, -20], BoxCollider: {IsTrigger: true}, Tarsel_ElevatorTriggers: {Elevator: Platform/Lift, ElevatorFloor: Second}}
)");
        visit();
    }

    Tarsel_Elevator& lift() { return *find<Tarsel_Elevator>("Platform/Lift"); }
    float platform() { return find("Platform")->position().y; }

    // Needs power and a player who stands in the lift's trigger and faces it. A failed ASSERT
    // leaves just this helper and not the calling test, so later checks still run.
    void ride()
    {
        press("Interact");
        ASSERT_EQ(states().CurrentState, GameState::Question);
        IGUI::Tarsel_YesOrNoPrompt::Instance->AnswerYes();
        frames();
    }
};

TEST_F(Elevators, WithoutPowerItNeitherAsksNorMoves)
{
    play(0.1f);
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    // A direct order skips the question, so the power has to be checked by the movement as well.
    lift().GoFirstFloor();
    play(0.5f);
    EXPECT_FLOAT_EQ(platform(), -0.5f);
    EXPECT_TRUE(find("Dark")->activeSelf());
}

TEST_F(Elevators, ARideCarriesThePlayerToEachStopInTurn)
{
    profiles().SolvePuzzle(Puzzles::PuzzleId::GeneratorOne);
    play(1.05f);
    EXPECT_TRUE(find("Lit")->activeSelf());
    EXPECT_FALSE(find("Dark")->activeSelf());

    ride();
    EXPECT_EQ(states().CurrentState, GameState::Action);
    EXPECT_TRUE(player().object().isUnder(*find("Platform")));
    EXPECT_THAT(heard(), ElementsAre("play_sx_int_elevator on Lift"));
    // Ten units up within 2.05 s, against five units within 1.1 s for the later stops. A shorter
    // wait would find the platform between floors.
    play(2.05f);
    EXPECT_FLOAT_EQ(platform(), 9.5f) << "the first stop is the highest";
    EXPECT_EQ(lift().ElevatorPos, Stop::FirstFloor);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_FALSE(player().object().isUnder(*find("Platform")));
    // The gate opens at the stop that has been reached and stays solid at the other.
    EXPECT_FALSE(find<engine::BoxCollider>("TopGate")->enabled());
    EXPECT_TRUE(find<engine::BoxCollider>("BottomGate")->enabled());
    EXPECT_THAT(heard(), ElementsAre("stop_sx_int_elevator on Lift"));

    // From the lowest stop the ride went to the first; from there it goes on to the second and
    // third, so the order is a cycle and not up and down.
    for (const auto& [next, height] : {std::pair{Stop::SecondFloor, 4.5f}, std::pair{Stop::ThirdFloor, -0.5f}}) {
        ride();
        play(1.1f);
        EXPECT_EQ(lift().ElevatorPos, next);
        EXPECT_FLOAT_EQ(platform(), height);
    }
}

TEST_F(Elevators, NoToTheRideLeavesThePlayerWhereHeIs)
{
    profiles().SolvePuzzle(Puzzles::PuzzleId::GeneratorOne);
    play(0.1f);
    press("Interact");
    IGUI::Tarsel_YesOrNoPrompt::Instance->AnswerNo();
    frames();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    play(0.5f);
    EXPECT_FLOAT_EQ(platform(), -0.5f);
}

TEST_F(Elevators, ACallToTheStopWhereItStandsArrivesAtOnce)
{
    profiles().SolvePuzzle(Puzzles::PuzzleId::GeneratorOne);
    // The platform already stands here, so there is no distance to cover. Arrival must still be
    // handled, or the elevator would stay busy and the next order would leave targetPos unchanged.
    lift().GoThirdFloor();
    frames(2);
    EXPECT_FLOAT_EQ(platform(), -0.5f);
    lift().GoSecondFloor();
    EXPECT_EQ(lift().targetPos, Stop::SecondFloor) << "no longer busy";
}

TEST_F(Elevators, AFloorCallBringsThePlatform)
{
    profiles().SolvePuzzle(Puzzles::PuzzleId::GeneratorOne);
    stand({0, 0, -20});
    play(1.1f);
    EXPECT_FLOAT_EQ(platform(), 4.5f);
    EXPECT_EQ(states().CurrentState, GameState::Playing) << "no ride";
}

TEST_F(Elevators, AfterARideAFloorCallLeavesTheGameAlone)
{
    profiles().SolvePuzzle(Puzzles::PuzzleId::GeneratorOne);
    play(0.1f);
    ride();
    play(2.05f);
    ASSERT_EQ(lift().ElevatorPos, Stop::FirstFloor);
    // Set by hand as a marker. If the finished ride still had its ending pending, the arrival of
    // this call would turn the state back to Playing.
    states().CurrentState = GameState::Cutscene;
    stand({0, 0, -20});
    play(1.1f);
    EXPECT_FLOAT_EQ(platform(), 4.5f);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene) << "the ride ended at its own stop";
}

TEST_F(Elevators, ATwoStopElevatorGoesBackAndForth)
{
    profiles().SolvePuzzle(Puzzles::PuzzleId::GeneratorOne);
    // Taking away the top position leaves two stops, so a ride from the third floor goes to the
    // second and the next one returns.
    lift().FirstFloorPosition = nullptr;
    play(0.1f);
    ride();
    play(1.1f);
    EXPECT_EQ(lift().ElevatorPos, Stop::SecondFloor);
    ride();
    play(1.1f);
    EXPECT_EQ(lift().ElevatorPos, Stop::ThirdFloor);
}

class Stairs : public test::WorldTest {
protected:
    void SetUp() override
    {
        house(R"(
  Steps:
    position: [0, 0, 1]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_StairsTrigger: {AskQuestion: true, QuestionDir: Down}
)");
        visit();
        play(0.1f);
    }
};

TEST_F(Stairs, AnsweringEitherWayWithoutAShotReturnsToPlay)
{
    // Refuses first and agrees second, with a different button each time. The second pass also
    // shows that a refusal does not keep the question from being asked again.
    for (const bool yes : {false, true}) {
        press(yes ? "UI-ACCEPT" : "Interact");
        ASSERT_EQ(states().CurrentState, GameState::Question);
        yes ? IGUI::Tarsel_YesOrNoPrompt::Instance->AnswerYes() : IGUI::Tarsel_YesOrNoPrompt::Instance->AnswerNo();
        frames();
        EXPECT_EQ(states().CurrentState, GameState::Playing) << yes;
    }
}

TEST_F(Stairs, FacingAwayAsksNothing)
{
    stand({}, 180);
    // Gives the trigger time to take in the new facing before the key is pressed.
    play(0.05f);
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

}
