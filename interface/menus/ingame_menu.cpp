/*
 * Opens and closes the pause menu by fading a canvas group, and moves the game state along with
 * it. ShowMenu sets PauseMenu at once, while play resumes only at the end of the closing fade.
 * FadeObject serves both directions: it holds inTransition while alpha moves and then writes
 * CanControll, which onFrame needs before it looks at the keys. The options screen answers by name
 * through BackToMenuIngame, and m_inOptions keeps cancel from closing the menu in the meantime.
 */
#include "interface/menus/ingame_menu.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/messages.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/options/game_options.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Menu {
namespace {

constexpr float FadeIn = 0.3f;
constexpr float FadeOut = 0.4f;
constexpr float OptionsRelease = 0.5f; ///< seconds after the options screen hands back
constexpr float QuitDelay = 1;

void setState(GameState state)
{
    if (const auto& states = System::Tarsel_SystemStates::Instance)
        states->SetState(state);
}

}

void Tarsel_InGameMenu::describe(engine::Type<Tarsel_InGameMenu>& type)
{
    type.field("ContinueText", &Tarsel_InGameMenu::ContinueText);
    type.field("OptionsText", &Tarsel_InGameMenu::OptionsText);
    type.field("QuitText", &Tarsel_InGameMenu::QuitText);
    type.field("ContinueButton", &Tarsel_InGameMenu::ContinueButton);
    type.field("CheatContainer", &Tarsel_InGameMenu::CheatContainer);
    type.field("TeleportContainer", &Tarsel_InGameMenu::TeleportContainer);
    type.field("CheatButton", &Tarsel_InGameMenu::CheatButton);
    type.field("IsVisible", &Tarsel_InGameMenu::IsVisible);
    type.readable("CanControll", &Tarsel_InGameMenu::CanControll);
    type.method("ShowMenu", &Tarsel_InGameMenu::ShowMenu);
    type.method("HideMenu", &Tarsel_InGameMenu::HideMenu);
    type.method("Options", &Tarsel_InGameMenu::Options);
    type.method("BackToMenuIngame", &Tarsel_InGameMenu::BackToMenuIngame);
    type.method("QuitGame", &Tarsel_InGameMenu::QuitGame);
    type.method("PlayeSelectSound", &Tarsel_InGameMenu::PlayeSelectSound);
    // Private, but registered because BackToMenuIngame has callLater reach it by this name.
    type.method("releaseOptions", &Tarsel_InGameMenu::releaseOptions);
}

void Tarsel_InGameMenu::onFirstFrame()
{
    if (!Instance)
        Instance = *this;
    // Assigns and tests in one step. Without a canvas group on the object MenuCanvas stays null,
    // and the fades are skipped wherever they would be started.
    if ((MenuCanvas = get<engine::ui::CanvasGroup>())) {
        MenuCanvas->setAlpha(0);
        MenuCanvas->setResponsive(false);
    }
    IGUI::enableCanvas(object(), false);
    destroy(CheatContainer);
    destroy(TeleportContainer);
}

void Tarsel_InGameMenu::setLanguageText()
{
    if (!System::Tarsel_SystemManager::Instance)
        return;
    const auto& options = texts().Game_Options;
    // The list holds addresses, so neither references nor strings are copied, and a label the
    // scene left unset is passed over.
    for (const auto& [label, text] : {std::pair{&ContinueText, &options.Continue},
             std::pair{&OptionsText, &options.Options}, std::pair{&QuitText, &options.Exit}}) {
        if (*label)
            (*label)->setText(*text);
    }
}

void Tarsel_InGameMenu::ShowMenu()
{
    // Cleared on each opening, so that a flag left from the last one cannot block cancel.
    m_inOptions = false;
    setLanguageText();
    IGUI::clearFocus();
    if (ContinueButton)
        ContinueButton->select();
    IGUI::enableCanvas(object(), true);
    setState(GameState::PauseMenu);
    if (const auto& states = System::Tarsel_SystemStates::Instance)
        states->UseMouseCursor();
    if (MenuCanvas)
        start(FadeObject(0, 1, FadeIn, false, true));
    postSound("play_sx_ui_pause");
    postSound("pause_all_sound");
}

// controlAfter also tells the direction: false marks a closing fade, which takes the canvas down
// and returns the game to play. ShowMenu passes (0, 1, 0.3, false, true) and HideMenu (1, 0, 0.4,
// true, false). MenuCanvas is dereferenced at once, so callers must have tested it.
engine::Routine Tarsel_InGameMenu::FadeObject(
    float start, float end, float length, bool disableAfter, bool controlAfter)
{
    inTransition = true;
    IGUI::wakeGroup(*MenuCanvas);
    co_await IGUI::fadeAlpha(MenuCanvas, start, end, length);
    if (disableAfter && MenuCanvas)
        MenuCanvas->setResponsive(false);
    inTransition = false;
    CanControll = controlAfter;
    if (!controlAfter) {
        IGUI::enableCanvas(object(), false);
        // Without a player control there is no play to return to, and the game state is left as it
        // is.
        if (Player::Tarsel_PlayerControl::Instance) {
            IGUI::clearFocus();
            if (const auto& states = System::Tarsel_SystemStates::Instance)
                states->SetPlayingState();
        }
    }
    IGUI::clearFocus();
}

void Tarsel_InGameMenu::onFrame()
{
    if (!CanControll)
        return;
    // The menu does not stay up over a dead player. HideMenu clears CanControll, so this closes it
    // once and not on every frame.
    if (IGUI::playerIsDead() && !inTransition)
        return HideMenu();
    const engine::Input& input = engine::input();
    // m_inOptions stays set for 0.5 seconds after the options screen hands back, so the press that
    // closed the options does not close this menu too.
    if (input.pressed("UI-CANCEL") && !m_inOptions && !inTransition) {
        CanControll = false;
        return HideMenu();
    }
    // The opening fade ends by clearing the focus, so the first movement on either axis puts it on
    // Continue. Once something is selected this stays out of the way.
    if (!engine::ui::selected() && (input.axis("UI-VERTICAL") != 0 || input.axis("UI-HORIZONTAL") != 0) && MenuCanvas
        && MenuCanvas->alpha() == 1 && ContinueButton)
        ContinueButton->select();
}

// Sounds resume at once, but the game returns to play only when the 0.4 second fade is over.
void Tarsel_InGameMenu::HideMenu()
{
    m_inOptions = false;
    CanControll = false;
    if (MenuCanvas)
        start(FadeObject(1, 0, FadeOut, true, false));
    postSound("play_sx_ui_back");
    postSound("resume_all_sound");
}

void Tarsel_InGameMenu::Options()
{
    m_inOptions = true;
    postSound("play_sx_ui_click");
    if (const auto& options = Tarsel_GameOptions::Instance)
        options->ShowTheOptions(*this, "BackToMenuIngame");
}

void Tarsel_InGameMenu::BackToMenuIngame()
{
    postSound("play_sx_ui_back");
    callLater("releaseOptions", OptionsRelease);
}

void Tarsel_InGameMenu::releaseOptions()
{
    m_inOptions = false;
    // Only while the menu is up: after a resume this would freeze the game.
    if (CanControll)
        setState(GameState::PauseMenu);
}

void Tarsel_InGameMenu::QuitGame()
{
    IGUI::killAllHints();
    postSound("play_sx_ui_click");
    engine::audio().stopAll();
    if (MenuCanvas)
        start(FadeObject(1, 0, FadeOut, true, false));
    // Counted from the same moment as the fade: 1 second against 0.4, so the menu is down before
    // the profile is read.
    start(waitToQuit());
}

engine::Routine Tarsel_InGameMenu::waitToQuit()
{
    co_await engine::seconds(QuitDelay);
    postSound("resume_all_sound");
    const auto& manager = System::Tarsel_SystemManager::Instance;
    if (!manager)
        co_return;
    // Reading the file again finishes the start-up, which asks for the main menu itself outside developer mode.
    manager->ReadProfileData();
    setGameState(GameState::Loading);
    if (isDevMode())
        manager->LoadMainMenu();
}

void Tarsel_InGameMenu::PlayeSelectSound()
{
    postSound("play_sx_ui_hover");
}

}
