/*
 * Plays the notice, the splash, the credits and the cutscene borders for set times and checks
 * their fades and scene changes. The fixture writes a manifest with the scene names that the tests
 * expect to reach. A test adds the screen's component, plays to just before or after a deadline,
 * and reads the alpha, the current scene or the events heard.
 */
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;

namespace {

class FrontScreens : public test::CoreTest {
protected:
    FrontScreens()
    {
        write("manifest.yaml", R"(
firstScene: 00_START
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, Next: empty.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
    }

    void press(std::string_view action)
    {
        engine::input().feedPress(action);
        frames(2);
    }

    float alpha(std::string_view object) { return find<engine::ui::CanvasGroup>(object)->alpha(); }
};

TEST_F(FrontScreens, TheNoticeSpeaksPortugueseOnlyToAPortugueseDeviceAndThenStartsTheGame)
{
    for (const auto& [device, start] : {std::pair{"pt", "Tarsel e tudo"}, std::pair{"fr", "Tarsel and everything"}}) {
        environment.deviceLanguage = device;
        boot();
        add("Notice: {CanvasGroup: {}, Tarsel_CompanyLogo: {Cvg: ., Message: ./Message}, children: {Message: {Text: "
            "{}}}}");
        frames();
        EXPECT_TRUE(find<engine::ui::Text>("Notice/Message")->text().starts_with(start)) << device;
        EXPECT_EQ(alpha("Notice"), 0);
    }
    // The notice from the last round, with the device set to fr, is the one that plays on.
    play(1.5f);
    EXPECT_GT(alpha("Notice"), 0.3f);
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "00_START"; }, 3));
}

TEST_F(FrontScreens, TheSplashGoesOnAtOnceWithoutPicturesAndNowhereWithoutATarget)
{
    boot();
    add("Splash: {Tarsel_Sponsors: {LevelAfterSponsors: ''}}");
    play(0.5f);
    EXPECT_TRUE(find("Splash"));
    add("Other: {Tarsel_Sponsors: {LevelAfterSponsors: Next}}");
    frames(3);
    EXPECT_EQ(running().scenes().currentName(), "Next");
}

TEST_F(FrontScreens, TheCreditsIgnorePressesForFiveAndAHalfSecondsAndThenLeaveOnce)
{
    startGame();
    states().CurrentScene = Scenes::O_Credits;
    add("Credits: {Canvas: {}, CanvasGroup: {Alpha: 0}, Tarsel_Credits: {}}");
    frames();
    play(5.3f);
    // 5.3 s lies before the limit of 5.5 s; the 0.3 s below carry the time past it.
    press("UI-ACCEPT");
    EXPECT_EQ(alpha("Credits"), 1) << "not yet";
    play(0.3f);
    // Empties the log, so that the check below sees just what the two presses cause.
    heard();
    press("UI-CANCEL");
    press("UI-ACCEPT");
    EXPECT_EQ(heard(), std::vector<std::string>{"stop_mx_menu_credits on Credits"}) << "once";
    // 1.45 s is still short of the 1.6 s wait, and the 0.2 s below end it.
    play(1.45f);
    EXPECT_EQ(states().CurrentScene, Scenes::O_Credits);
    play(0.2f);
    EXPECT_EQ(states().CurrentScene, Scenes::A_Menu) << "1.6 s after the press";
}

TEST_F(FrontScreens, TheBordersFollowTheCutsceneStateFromFullyHiddenOrFullyShownOnly)
{
    startGame();
    add("Borders: {Canvas: {}, CanvasGroup: {Alpha: 0}, Tarsel_BlackBorders: {}}");
    frames();
    states().SetCutsceneState();
    play(0.25f);
    states().SetPlayingState();
    play(0.2f);
    // The fade in is 0.45 s old here; had SetPlayingState() turned it round at 0.25 s, alpha would
    // be falling.
    EXPECT_GT(alpha("Borders"), 0.5f) << "a running fade ends first";
    play(0.8f);
    EXPECT_EQ(alpha("Borders"), 0);
    EXPECT_FALSE(find<engine::ui::CanvasGroup>("Borders")->interactable());
}

}
