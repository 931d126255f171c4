/*
 * Checks the hints given to a player who makes no progress. Each step counts its own time in play
 * and shows its tip through the message component; the profile holds the index of the current
 * step. The fixture writes the two tip texts, starts a game with both components and enters play.
 */
#include "engine/ui/text.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/progression/progression_tip.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using Interaction::ObjectId;

namespace {

class Progression : public test::CoreTest {
protected:
    void SetUp() override
    {
        framesPerSecond = 10;
        // Written before startGame(), so that the game finds these tip texts when it starts.
        write("lang/EN.xml", R"(<Tarsel_LanguageDefinition><Language>EN</Language>
  <Game_Tips><ProgressionI>Find a light</ProgressionI><ProgressionII>Find the amulet</ProgressionII></Game_Tips>
</Tarsel_LanguageDefinition>)");
        startGame();
        add("Hints: {Tarsel_HelperMessage: {TipText: ./Tip}, children: {Tip: {active: false, Text: {}}}}");
        add("Steps: {Tarsel_ProgressionTip: {Progression: [{Tip: ProgressionI}, {Tip: ProgressionII}]}}");
        profiles().ClearProfile();
        states().SetPlayingState();
        play(8.1f);
    }

    std::string tip() { return find<engine::ui::Text>("Hints/Tip")->text(); }
};

TEST_F(Progression, AStepHintsAfterAQuarterOfAnHourOfPlayOnlyAndMovesOnAtItsNextTickOnceDone)
{
    // 600 s of play, 600 s in the inventory and 280 s of play make 880 s that count. The next 20 s
    // reach 900 s, a quarter of an hour.
    play(20 * 30);
    states().SetState(GameState::Inventory);
    play(20 * 30);
    states().SetPlayingState();
    play(20 * 14);
    EXPECT_EQ(tip(), "") << "time out of play does not count";
    play(20);
    frames(3);
    EXPECT_EQ(tip(), "Find a light");
    EXPECT_EQ(liveProfile()->Progression, 0);

    // Holding the flashlight completes the first step, but the index moves only at a later tick,
    // hence the wait. Showing the hint alone did not move it.
    profiles().CollectObject(ObjectId::Flashlight, 1);
    play(20);
    frames(3);
    EXPECT_EQ(liveProfile()->Progression, 1);
    play(20);
    EXPECT_NE(tip(), "Find the amulet") << "the next step counts its own time";
}

TEST_F(Progression, AfterTheLastStepTheHintsStopAndANewGameStartsThemAgainFromNothing)
{
    // The two steps have indexes 0 and 1, so 2 is past the end. Each wait is 920 s, longer than a
    // hint needs.
    liveProfile()->Progression = 2;
    play(20 * 46);
    liveProfile()->Progression = -1;
    play(20 * 46);
    EXPECT_EQ(tip(), "") << "a negative step shows nothing";
    // Clearing the profile must also reset the steps kept in the component, or a new game would
    // take over old times.
    profiles().ClearProfile();
    EXPECT_FALSE(Tarsel_ProgressionTip::Instance->Progression[0].Displayed);
    EXPECT_EQ(Tarsel_ProgressionTip::Instance->Progression[0].Timer, 0);
}

}
