/*
 * Checks the main menu, the pause and game-over menus, the save picker and the older profile menu,
 * each in a game started from scene files that the fixtures write. The tests call menu methods or
 * feed input actions, then let time run, because menus open after a delay and ignore input until
 * their fade-in is over. Results are read from the game state, the profiles and the scenes loaded.
 * The fixtures only write files, so each test has to start the game itself.
 */
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/input_line.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "interface/menus/game_over_menu.hpp"
#include "interface/menus/ingame_menu.hpp"
#include "interface/menus/main_menu.hpp"
#include "interface/menus/profile_menu.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using Menu::Tarsel_MainMenuNew;
using testing::Contains;

namespace {

/// The game from its first scene, with a main menu of buttons and the in-game menus under "_UI".
class Menus : public test::CoreTest {
protected:
    Menus()
    {
        // Has to be written before startGame(), which goes through these scenes. A scene that a
        // test expects to reach, such as D_House, needs an entry here and a file.
        write("manifest.yaml", R"(
firstScene: 00_START
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, D_House: house.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
        write("house.yaml", "objects: {House: {}}");
        // The five main entries and the brightness button share one YAML anchor, so they differ
        // only in name. The brightness panel starts inactive, and the menu has to switch it on.
        write("menu.yaml", R"(
objects:
  Menu:
    Canvas: {}
    CanvasGroup: {}
    Tarsel_MainMenuNew:
      MainMenuPanel: ./Main
      BrightnessPanel: ./Brightness
      NewGameButton: ./Main/New
      ContinueButton: ./Main/Continue
      SettingsButton: ./Main/Settings
      CreditsButton: ./Main/Credits
      QuitButton: ./Main/Quit
      BrightnessButton: ./Brightness/Confirm
    children:
      Main:
        children:
          New: &entry {Rect: {Size: [100, 40]}, Image: {}, Button: {}}
          Continue: *entry
          Settings: *entry
          Credits: *entry
          Quit: *entry
      Brightness:
        active: false
        children: {Confirm: *entry}
)");
    }

    Tarsel_MainMenuNew& menu() { return *find<Tarsel_MainMenuNew>("Menu"); }
    bool interactable(std::string_view entry)
    {
        return find<engine::ui::Button>(std::string("Menu/Main/") + std::string(entry))->interactable();
    }

    /// The in-game menus, and a player whose hub lets the pause menu hand play back.
    void addInGameMenus()
    {
        add(R"(
Pause:
  Canvas: {}
  CanvasGroup: {}
  Tarsel_InGameMenu: {ContinueButton: ./Continue}
  children: {Continue: {Rect: {Size: [100, 40]}, Image: {}, Button: {}}}
)");
        add("GameOver: {Canvas: {}, CanvasGroup: {}, Tarsel_GameOverMenu: {}}");
        add("Player: {Tarsel_PlayerControl: {}}");
        addPicker();
    }

    // Kept apart from addInGameMenus() because the main menu's Continue test needs the picker
    // without a pause or game-over menu in the scene.
    void addPicker()
    {
        add("Slots: {Tarsel_SaveSlots: {}}");
        frames();
    }

    // The two frames give the menus time to see the press and act on it before the test looks.
    void press(std::string_view action)
    {
        engine::input().feedPress(action);
        frames(2);
    }
};

TEST_F(Menus, AFirstRunAsksForTheBrightnessAndConfirmingItOpensTheMenuFromThenOn)
{
    startGame();
    // The menu opens between 1.4 s and 1.6 s after the start: the first check still finds None,
    // the second finds the panel open.
    play(1.4f);
    EXPECT_EQ(menu().State, Tarsel_MainMenuNew::MainMenuState::None);
    play(0.2f);
    EXPECT_EQ(menu().State, Tarsel_MainMenuNew::MainMenuState::Brightness);
    EXPECT_TRUE(find("Menu/Brightness")->activeSelf());
    EXPECT_FALSE(find("Menu/Main/Quit")->activeSelf()) << "never offered";
    EXPECT_THAT(heard(), Contains("play_mx_menu_theme on Menu"));

    // A push on the vertical axis must put the selection on Confirm, so the panel can be used
    // without a pointer.
    engine::input().feedAction("UI-VERTICAL", 1);
    frames(2);
    EXPECT_EQ(engine::ui::selected(), find("Menu/Brightness/Confirm"));
    engine::input().feedAction("UI-VERTICAL", 0);
    menu().SaveBrightness();
    // Changed is what marks the brightness as chosen, and the second start below depends on it.
    EXPECT_TRUE(profiles().CurrentProfileCfg->Changed);

    // Goes through the start again as a second run would. A new menu begins in None, so the wait
    // is for the menu to exist and to have left that state.
    boot();
    running().scenes().load("00_START");
    ASSERT_TRUE(playUntil([&] { return find("Menu") && menu().State != Tarsel_MainMenuNew::MainMenuState::None; }));
    EXPECT_EQ(menu().State, Tarsel_MainMenuNew::MainMenuState::Main);
}

TEST_F(Menus, ContinueIsOfferedOnlyWithASaveAndBackingOutOfThePickerOffersEverythingAgain)
{
    for (const int saves : {0, 1}) {
        startGame();
        // Slot 3 is used so that Continue has to look past the first slots. The count is set
        // before the wait, as the menu opens during it.
        profiles().ProfileSaveData.Data[3]->TotalSaves = saves;
        play(1.6f);
        EXPECT_EQ(interactable("Continue"), saves > 0) << saves;
    }
    // The last pass of the loop left one save, so Continue is on and the picker has something to
    // offer.
    addPicker();
    menu().OpenContinue();
    // While the picker is up the entries behind it are off, so input meant for the picker cannot
    // start a new game.
    EXPECT_FALSE(interactable("New"));
    EXPECT_TRUE(Menu::Tarsel_SaveSlots::Instance->IsShowing());
    Menu::Tarsel_SaveSlots::Instance->Cancel();
    frames(2);
    for (const char* entry : {"New", "Continue", "Settings", "Credits"})
        EXPECT_TRUE(interactable(entry)) << entry;
    // The selection goes back to the entry that opened the picker, not to the first one.
    EXPECT_EQ(engine::ui::selected(), find("Menu/Main/Continue"));
    EXPECT_EQ(menu().State, Tarsel_MainMenuNew::MainMenuState::Main);
}

TEST_F(Menus, ThePauseMenuTakesCancelOnlyOnceItIsUpAndAResumeIsNotUndoneByTheOptionsClosing)
{
    startGame();
    addInGameMenus();
    auto& pause = *Menu::Tarsel_InGameMenu::Instance;
    states().SetPlayingState();
    pause.ShowMenu();
    EXPECT_EQ(gameState(), GameState::PauseMenu);
    // The state is PauseMenu from the first call, but CanControll turns true only when the fade-in
    // ends, so this cancel is dropped and the menu stays.
    press("UI-CANCEL");
    EXPECT_FALSE(pause.CanControll) << "still fading in";
    play(0.4f);
    ASSERT_TRUE(pause.CanControll);

    // While the options are open the pause menu must leave cancel alone; otherwise one press would
    // close both.
    pause.Options();
    press("UI-CANCEL");
    EXPECT_TRUE(pause.CanControll) << "the options screen has the cancel";
    // The return from the options and the resume come in the same frame. The return must not show
    // the menu again or put the state back to PauseMenu after HideMenu().
    pause.BackToMenuIngame();
    pause.HideMenu();
    play(0.6f);
    EXPECT_EQ(gameState(), GameState::Playing);
    EXPECT_FALSE(find("Pause")->get<engine::ui::Canvas>()->enabled());
}

TEST_F(Menus, LeavingFromThePauseMenuReadsTheSavesAgainAndAsksForTheMainMenuOnce)
{
    startGame();
    addInGameMenus();
    auto& pause = *Menu::Tarsel_InGameMenu::Instance;
    pause.ShowMenu();
    play(0.4f);
    // This 7 exists in memory only. Leaving reads the slots from the file again, which has no save
    // in slot 2, so the count ends at 0.
    profiles().ProfileSaveData.Data[2]->TotalSaves = 7;
    // Counts the loads of A_Menu in the scene history. The starting count is kept because the
    // game's own start may have added to it.
    const auto visits = [&] { return std::ranges::count(running().scenes().history(), std::string("A_Menu")); };
    const auto before = visits();
    pause.QuitGame();
    ASSERT_TRUE(playUntil([&] { return visits() > before; }, 6));
    // Runs on after the menu has loaded, so that a second request made late would still be
    // counted.
    play(5);
    EXPECT_EQ(visits(), before + 1);
    EXPECT_EQ(profiles().ProfileSaveData.Data[2]->TotalSaves, 0) << "what the file holds";
}

TEST_F(Menus, GameOverWithoutASaveStartsANewGameInTheHouseAsIfFromTheMenu)
{
    startGame();
    addInGameMenus();
    auto& gameOver = *Menu::Tarsel_GameOverMenu::Instance;
    gameOver.ShowMenu();
    EXPECT_EQ(gameState(), GameState::GameOverMenu);
    // Lets the fade-in finish, as the press that follows would be ignored before that.
    play(0.4f);
    press("UI-ACCEPT");
    EXPECT_EQ(find<engine::ui::CanvasGroup>("GameOver")->alpha(), 0) << "hidden at once";
    // No slot has a save, so accepting starts a new game and does not open the picker.
    ASSERT_TRUE(playUntil([&] { return states().CurrentScene == Scenes::D_House; }));
    // LastScene names the main menu although play came from game over, so the house scene sees the
    // same way in as for a game begun there.
    EXPECT_EQ(states().LastScene, Scenes::A_Menu);
    // The death is counted on the live profile and is still there after the new game has started.
    EXPECT_EQ(liveProfile()->TotalDeath, 1);
}

TEST_F(Menus, CancellingThePickerFromGameOverBringsTheMenuBackAtOnce)
{
    startGame();
    addInGameMenus();
    // With a save in slot 0, ReloadGame() opens the picker; without one it would start a new game
    // as in the test above.
    profiles().ProfileSaveData.Data[0]->TotalSaves = 2;
    auto& gameOver = *Menu::Tarsel_GameOverMenu::Instance;
    gameOver.ShowMenu();
    play(0.4f);
    gameOver.ReloadGame();
    // The game-over menu has to fade out first. The picker then runs under the MainMenu state, and
    // cancelling has to restore GameOverMenu.
    play(0.6f);
    ASSERT_TRUE(Menu::Tarsel_SaveSlots::Instance->IsShowing());
    EXPECT_EQ(gameState(), GameState::MainMenu);
    Menu::Tarsel_SaveSlots::Instance->Cancel();
    frames(2);
    // Full alpha after only two frames means that the menu returns without a fade-in, and the
    // cancel pressed next is taken at once.
    EXPECT_EQ(find<engine::ui::CanvasGroup>("GameOver")->alpha(), 1);
    EXPECT_EQ(gameState(), GameState::GameOverMenu);
    press("UI-CANCEL");
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "Empty"; }, 3));
}

}

namespace {

TEST(ProfileMenu, NamesKeepTenCapitalLettersDigitsSpacesAndHyphens)
{
    // The first case shows the order of the steps. Outer spaces are trimmed and "!" is dropped,
    // giving "ANA-MARIA X"; the cut to ten characters comes last and leaves a space at the end. A
    // name without a usable character becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"  ana-maria x!  ", "ANA-MARIA "},
        {"ab cd", "AB CD"},
        {"abcdefghijkl", "ABCDEFGHIJ"},
        {"$%&", ""},
        {"nilo 2", "NILO 2"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(Menu::Tarsel_MainMenu::cleanProfileName(typed), kept) << typed;
}

}

namespace {

/// The older main menu in the menu scene, with its main panel, new-game question and continue entry.
class ProfileMenus : public test::CoreTest {
protected:
    ProfileMenus()
    {
        write("manifest.yaml", R"(
firstScene: 00_START
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, B_TheStrand: strand.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
        write("strand.yaml", "objects: {Beach: {}}");
        // The menu finds its panels by these paths. Confirm starts at alpha 0, so its alpha tells
        // whether the question was asked.
        write("menu.yaml", R"(
objects:
  Menu:
    Canvas: {}
    CanvasGroup: {}
    Tarsel_MainMenu:
      MenuCanvas: .
      MainMenuCanvas: ./Main
      ConfirmNewGameCanvas: ./Confirm
      NewGameBtn: ./Main/NewGame
      ContinueBtn: ./Main/Continue
      NewProfileCanvas: ./Form
      ProfileInput: ./Form/Name
      MenuAudioGO: .
    children:
      Form:
        CanvasGroup: {}
        children: {Name: {Rect: {Size: [200, 40]}, InputLine: {}}}
      Main:
        CanvasGroup: {}
        children:
          NewGame: {Rect: {Size: [100, 40]}, Image: {}, Button: {}}
          Continue:
            Rect: {Size: [100, 40]}
            Image: {}
            Button: {}
            children: {Label: {Text: {Text: Continue}}}
      Confirm: {CanvasGroup: {Alpha: 0}}
)");
    }

    Menu::Tarsel_MainMenu& menu() { return *find<Menu::Tarsel_MainMenu>("Menu"); }
    float confirmation() { return find<engine::ui::CanvasGroup>("Menu/Confirm")->alpha(); }

    /// A live profile with `saves` saves, and a death count that a new game puts back to 0.
    void liveProfileWith(int saves)
    {
        // Comes first because it makes a fresh profile, also when there was none, and would wipe
        // the values set after it.
        profiles().ClearProfile();
        profiles().CurrentProfile->TotalSaves = saves;
        profiles().CurrentProfile->TotalDeath = 7;
        // Left empty so that a test can tell whether the menu has stamped it.
        profiles().CurrentProfile->LastTimeSaved = {};
    }

    void accept()
    {
        engine::input().feedPress("UI-ACCEPT-SECONDARY");
        frames(2);
    }
};

TEST_F(ProfileMenus, ANewGameWithSavesAsksAndTakesTheAnswerOnlyOnceTheQuestionIsUp)
{
    startGame();
    liveProfileWith(2);
    menu().NewGameMenu();
    // Partway through the fade-in of the question: it is visible, but an answer must not count
    // yet.
    play(0.3f);
    EXPECT_GT(confirmation(), 0);
    accept();
    EXPECT_EQ(profiles().CurrentProfile->TotalDeath, 7) << "the question is not up yet";
    EXPECT_NE(profiles().CurrentProfile->LastTimeSaved, System::DateTime{}) << "stamped when asked";

    play(0.4f);
    EXPECT_EQ(confirmation(), 1);
    accept();
    // The 7 deaths set by the fixture show which profile is live: 7 is the old one, 0 the new one.
    EXPECT_EQ(profiles().CurrentProfile->TotalDeath, 0) << "a fresh profile";
    heard();
    // Accepting resets the profile at once, but the menu's ambience must still run 1.9 s later;
    // the scene change follows after that.
    play(1.9f);
    EXPECT_THAT(heard(), testing::Not(Contains("stop_sx_amb_menu_a on Menu")));
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "B_TheStrand"; }, 3));
}

TEST_F(ProfileMenus, ANewGameWithoutSavesStartsAtOnce)
{
    startGame();
    liveProfileWith(0);
    menu().NewGameMenu();
    frames(2);
    EXPECT_EQ(profiles().CurrentProfile->TotalDeath, 0);
    // Long enough for a question to have become visible, had one been asked: above it shows after
    // 0.3 s.
    play(0.6f);
    EXPECT_EQ(confirmation(), 0) << "nothing asked";
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "B_TheStrand"; }, 3));
}

TEST_F(ProfileMenus, ContinueIsGreyedAndOffWithoutALiveProfileOrASave)
{
    startGame();
    const auto button = find<engine::ui::Button>("Menu/Main/Continue");
    const auto label = find<engine::ui::Text>("Menu/Main/Continue/Label");
    const engine::Color shown{0.8f, 0.8f, 0.8f, 1}, greyed{0.36f, 0.36f, 0.36f, 1};
    // -1 stands for no live profile, 0 for a profile without saves and 1 for one that can be
    // continued.
    for (const int saves : {-1, 0, 1}) {
        if (saves < 0)
            profiles().CurrentProfile.reset();
        else
            liveProfileWith(saves);
        menu().CheckProfileSave();
        // Reads the component's own enabled flag, not interactable as in the newer menu's tests.
        EXPECT_EQ(button->enabled(), saves > 0) << saves;
        EXPECT_EQ(label->color(), saves > 0 ? shown : greyed) << saves;
    }
    // The loop ended with a profile that can be continued, so it is taken away before
    // ContinueGameMenu() is called directly, past the disabled button.
    profiles().CurrentProfile.reset();
    menu().ContinueGameMenu();
    play(2.5f);
    EXPECT_EQ(running().scenes().currentName(), "A_Menu") << "no profile, nothing to continue";
}

TEST_F(ProfileMenus, ANameOfOneCharacterIsRefusedEvenWhenItTakesSeveralBytes)
{
    startGame();
    const auto name = find<engine::ui::InputLine>("Menu/Form/Name");
    // In UTF-8 "é" is one character of two bytes, so a count of bytes would let it through. "éa"
    // has two characters and is taken.
    for (const auto& [typed, taken] : {std::pair{"é", false}, std::pair{"a", false}, std::pair{"éa", true}}) {
        // A name that is taken turns the field off, which is how the check below tells. Each try
        // has to turn it on again first.
        name->setInteractable(true);
        name->setText(typed);
        menu().CreateNewProfile();
        EXPECT_EQ(!name->interactable(), taken) << typed;
        play(1.3f);
    }
}

}
