/*
 * Runs the screen that follows the player's death, from its fade-in to the way out that is chosen.
 * ShowMenu raises the canvas and starts a fade, and the end of that fade gives control, so that
 * onFrame starts to act on the accept and cancel keys. Accept leads through ReloadGame to the
 * save-slot picker, which answers by method name, or to a cleared profile in the house scene when
 * no slot holds a save. Cancel fades the menu out while a separate timer leads to the main menu.
 * canControll drops as soon as either choice is made.
 */
#include "interface/menus/game_over_menu.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/messages.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "player/camera/player_camera.hpp"
#include "scenes/loader/scene_loader.hpp"

namespace Tarsel::Menu {
namespace {

constexpr float FadeIn = 0.3f;
constexpr float FadeOut = 0.5f;
constexpr float LabelsDelay = 1;
constexpr float ReloadDelay = 0.5f;
constexpr float QuitDelay = 1;
constexpr float ReloadFocus = 5; ///< metres
constexpr float ReloadAperture = 1.7f;

// Null while there is no system states object, so each caller tests the result first.
System::Tarsel_SystemStates* states()
{
    return System::Tarsel_SystemStates::Instance.get();
}

}

// goReload hands "LoadSelectedSave" and "BackToGameOverMenu" to the picker as strings, so renaming
// either method means changing it here and there together.
void Tarsel_GameOverMenu::describe(engine::Type<Tarsel_GameOverMenu>& type)
{
    type.field("MenuCanvas", &Tarsel_GameOverMenu::MenuCanvas);
    type.field("ResumeText", &Tarsel_GameOverMenu::ResumeText);
    type.field("QuitText", &Tarsel_GameOverMenu::QuitText);
    type.readable("canControll", &Tarsel_GameOverMenu::canControll);
    type.method("ShowMenu", &Tarsel_GameOverMenu::ShowMenu);
    type.method("ReloadGame", &Tarsel_GameOverMenu::ReloadGame);
    type.method("QuitGame", &Tarsel_GameOverMenu::QuitGame);
    type.method("LoadSelectedSave", &Tarsel_GameOverMenu::LoadSelectedSave);
    type.method("BackToGameOverMenu", &Tarsel_GameOverMenu::BackToGameOverMenu);
    type.method("LoadHouseScene", &Tarsel_GameOverMenu::LoadHouseScene);
}

void Tarsel_GameOverMenu::onFirstFrame()
{
    if (!Instance)
        Instance = *this;
    if (!MenuCanvas)
        MenuCanvas = get<engine::ui::CanvasGroup>();
    if (MenuCanvas) {
        MenuCanvas->setAlpha(0);
        MenuCanvas->setResponsive(false);
    }
    IGUI::enableCanvas(object(), false);
    start(setLanguageText());
}

engine::Routine Tarsel_GameOverMenu::setLanguageText()
{
    if (!System::Tarsel_SystemManager::Instance)
        co_return;
    // ShowMenu fills the labels again, so this early fill does not have to be the final one.
    co_await engine::seconds(LabelsDelay);
    showLabels();
}

void Tarsel_GameOverMenu::showLabels()
{
    if (!System::Tarsel_SystemManager::Instance)
        return;
    const auto& options = texts().Game_Options;
    if (ResumeText)
        ResumeText->setText(options.LastCheckPoint);
    if (QuitText)
        QuitText->setText(options.Exit);
}

// Switches the canvas and its response to input together. Alpha is left alone, so callers set or
// fade it themselves.
void Tarsel_GameOverMenu::setUp(bool up)
{
    IGUI::enableCanvas(object(), up);
    if (MenuCanvas)
        MenuCanvas->setResponsive(up);
}

void Tarsel_GameOverMenu::ShowMenu()
{
    IGUI::killAllHints();
    setUp(true);
    canControll = false;
    if (states())
        states()->SetState(GameState::GameOverMenu);
    if (MenuCanvas)
        start(FadeObject(0, 1, FadeIn, false, true));
    showLabels();
    // The death was counted when it happened, so the first one is past this test already.
    if (const System::Tarsel_Profile* profile = liveProfile(); profile && profile->TotalDeath <= 0) {
        unlockAchievement(Achievement::PLAYER_DEATH);
    }
}

// cc is the value canControll takes once the fade is over, and disableAfter takes the canvas down.
// Opening passes (0, 1, 0.3, false, true) and quitting (1, 0, 0.5, true, false). MenuCanvas is
// used without a test here, so callers check it before they start the routine.
engine::Routine Tarsel_GameOverMenu::FadeObject(float start, float end, float length, bool disableAfter, bool cc)
{
    MenuCanvas->object().setActive(true);
    co_await IGUI::fadeAlpha(MenuCanvas, start, end, length);
    canControll = cc;
    if (disableAfter)
        setUp(false);
    else if (end > 0 && states())
        states()->UseMouseCursor();
}

void Tarsel_GameOverMenu::onFrame()
{
    // The developer console, open over the menu, keeps the keys that close it and enter its lines.
    if (!canControll || !MenuCanvas || MenuCanvas->alpha() != 1 || gameState() == GameState::Console)
        return;
    // Cancel is tested first, so it wins when both keys are pressed in the same frame.
    const engine::Input& input = engine::input();
    if (input.pressed("UI-CANCEL"))
        QuitGame();
    else if (input.pressed("UI-ACCEPT"))
        ReloadGame();
}

// The fade and the timer run side by side: the menu is gone after 0.5 seconds and the main menu is
// asked for after 1. The timer does not depend on MenuCanvas, so quitting works without one.
void Tarsel_GameOverMenu::QuitGame()
{
    IGUI::killAllHints();
    canControll = false;
    start(waitToQuit());
    if (MenuCanvas)
        start(FadeObject(1, 0, FadeOut, true, false));
}

engine::Routine Tarsel_GameOverMenu::waitToQuit()
{
    co_await engine::seconds(QuitDelay);
    if (const auto& manager = System::Tarsel_SystemManager::Instance)
        manager->LoadMainMenu();
}

// There is no fade on this way out: canvas and alpha drop at once, which clears the screen for the
// picker. BackToGameOverMenu has to restore both.
void Tarsel_GameOverMenu::ReloadGame()
{
    IGUI::killAllHints();
    canControll = false;
    setUp(false);
    if (MenuCanvas)
        MenuCanvas->setAlpha(0);
    start(goReload());
}

engine::Routine Tarsel_GameOverMenu::goReload()
{
    co_await engine::seconds(ReloadDelay);
    const auto& slots = profiles().ProfileSaveData.Data;
    // A slot may be null, so it is tested before its count is read. Slots of null, 0 and 1 saves
    // give true because of the last one.
    const bool anySaved = std::ranges::any_of(slots, [](const auto& slot) { return slot && slot->TotalSaves >= 1; });
    if (anySaved && Tarsel_SaveSlots::Instance)
        Tarsel_SaveSlots::Instance->ShowSaveSlots(false, *this, "LoadSelectedSave", "BackToGameOverMenu");
    else
        LoadHouseScene();
}

void Tarsel_GameOverMenu::focusForReload()
{
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->SetDOFSettings(ReloadFocus, ReloadAperture);
}

void Tarsel_GameOverMenu::reloadInto(Scenes scene)
{
    // As if from the main menu, so that the player is placed at the entry for that arrival.
    if (states())
        states()->CurrentScene = Scenes::A_Menu;
    if (const auto& loader = Scene::Tarsel_SceneLoader::Instance)
        loader->LoadScene(scene, nullptr, "");
}

void Tarsel_GameOverMenu::LoadSelectedSave()
{
    focusForReload();
    System::Tarsel_Profile* profile = liveProfile();
    if (!profile)
        return;
    profile->TotalDeath = saturatedSum(profile->TotalDeath, 1);
    reloadInto(profile->LastScene);
}

void Tarsel_GameOverMenu::LoadHouseScene()
{
    focusForReload();
    // Cleared before the death is added, so that the count goes into the fresh profile.
    profiles().ClearProfile();
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->TotalDeath = saturatedSum(profile->TotalDeath, 1);
    reloadInto(Scenes::D_House);
}

// Undoes ReloadGame without a fade. Alpha goes straight to 1, which onFrame requires before it
// takes a key.
void Tarsel_GameOverMenu::BackToGameOverMenu()
{
    canControll = true;
    setUp(true);
    if (MenuCanvas)
        MenuCanvas->setAlpha(1);
    // The picker left the game in MainMenu.
    if (states())
        states()->SetState(GameState::GameOverMenu);
}

}
