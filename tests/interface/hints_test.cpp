/*
 * Checks the tips and usage panels of the message component in a small scene built from YAML. The
 * fixture starts a game, adds the panels and enters the Playing state. Each test then shows
 * messages, lets game time run with play() and reads back the tip's alpha, its text or whether a
 * panel is active. The waits matter, since a tip fades in and out and a second tip is held back
 * while one is up.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/hints/helper_message.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using IGUI::Tarsel_HelperMessage;

namespace {

class Hints : public test::CoreTest {
protected:
    Hints()
    {
        startGame();
        // Heal repeats the Flashlight panel through the YAML anchor, so both have Action, Key and
        // Text children.
        add(R"(
Hints:
  Canvas: {}
  CanvasGroup: {}
  Tarsel_HelperMessage: {TipHelperCanvas: ./Tip, _MSG_UsoLanterna: ./Flashlight, _MSG_UsoMovement: ./Movement,
    _MSG_UsoHeal: ./Heal}
  children:
    Tip: {CanvasGroup: {}, children: {Bar: {}, Text: {Text: {}}}}
    Flashlight: &panel {children: {Action: {Text: {}}, Key: {}, Text: {Text: {}}}}
    Movement: {children: {Key: {}, Text: {Text: {}}}}
    Heal: *panel
)");
        frames();
        setGameState(GameState::Playing);
    }

    Tarsel_HelperMessage& hints() { return *Tarsel_HelperMessage::Instance; }
    float tip() { return find<engine::ui::CanvasGroup>("Hints/Tip")->alpha(); }
    std::string tipText() { return find<engine::ui::Text>("Hints/Tip/Text")->text(); }
    bool shown(std::string_view panel) { return find(std::string("Hints/") + std::string(panel))->activeSelf(); }
};

TEST_F(Hints, ATipOfOneCharacterIsNoneAndATipFadesInStaysAndFadesOut)
{
    hints().ShowTipText("!", 2);
    frames();
    EXPECT_EQ(tip(), 0);
    add("Camera: {Tarsel_PlayerCamera: {}}");
    add("Player: {Tarsel_PlayerControl: {}}");
    frames();
    // heard() hands over the recorded sounds and empties the record, so the next call sees only
    // what this tip plays.
    heard();
    // The 0.2 s run out while the tip is still fading in, so its timed end has no effect; only the
    // KillTip() below takes it down.
    hints().ShowTipText("Go", 0.2f);
    EXPECT_THAT(heard(), testing::Contains("play_sx_ui_tip on Camera")) << "on the player's camera";
    play(0.3f);
    EXPECT_GT(tip(), 0);
    EXPECT_LT(tip(), 1) << "a kill during the fade-in leaves the tip up";
    play(1.5f);
    EXPECT_EQ(tip(), 1);
    hints().KillTip();
    play(0.6f);
    EXPECT_EQ(tip(), 0);
    EXPECT_FALSE(shown("Tip"));
}

TEST_F(Hints, OnlyTheLatestTipHeldBackShowsAndOnlyOnce)
{
    hints().ShowTipText("First", 5);
    play(0.1f);
    // Both calls come while First is up, and Third replaces Second as the held tip. At 6.1 s the
    // text is still First; by 10.6 s it is Third.
    hints().ShowTipText("Second", 5);
    hints().ShowTipText("Third", 5);
    play(6);
    EXPECT_EQ(tipText(), "First");
    play(4.5f);
    EXPECT_EQ(tipText(), "Third");
    EXPECT_GT(tip(), 0);
    play(6);
    EXPECT_EQ(tip(), 0) << "the second retry finds nothing held";
}

TEST_F(Hints, AUsagePanelShowsItsWordsForItsTimeAndKillAllLeavesMovementAndHeal)
{
    // Sent by method name to the object, with the seconds to show as the argument.
    hints().object().send("ShowFlashLight", 1.0f);
    EXPECT_TRUE(shown("Flashlight"));
    EXPECT_EQ(find<engine::ui::Text>("Hints/Flashlight/Action")->text(), texts().Game_Options.Press);
    EXPECT_EQ(find<engine::ui::Text>("Hints/Flashlight/Text")->text(), texts().Game_Instructions.FlashLigth);
    play(1.1f);
    EXPECT_FALSE(shown("Flashlight"));

    hints().ShowMovement();
    hints().ShowHeal(10);
    hints().ShowFlashLight(10);
    hints().KillAllMessages();
    EXPECT_TRUE(shown("Movement"));
    EXPECT_TRUE(shown("Heal"));
    EXPECT_FALSE(shown("Flashlight"));
}

TEST_F(Hints, TheMainMenuHidesATipAtOnce)
{
    // With 15 s asked for and 1 s played, only the change of state can take the tip down.
    hints().ShowTipText("Look up", 15);
    play(1);
    setGameState(GameState::MainMenu);
    frames();
    EXPECT_EQ(tip(), 0);
    EXPECT_FALSE(shown("Tip"));
}

}
