/*
 * Drives the menu scene from its first frame to whatever the player chooses. After a delay,
 * delayedStart brings up the main panel, or the brightness panel when the settings are missing or
 * not marked as changed, and State tells onFrame which panel to serve. A new game, a loaded slot
 * and the credits first hide both panels through leave, then wait in a routine before the system
 * manager is called. The options screen and the save-slot picker are given this component and the
 * names of the methods to call back, and m_lastSelected carries the focus across that trip.
 */
#include "interface/menus/main_menu.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/options/game_options.hpp"
#include "interface/save_slots/save_slots.hpp"

namespace Tarsel::Menu {
namespace {

constexpr float StartDelay = 1.5f; ///< seconds after the first frame
constexpr float NewGameDelay = 0.8f;
constexpr float LoadGameDelay = 0.5f;
constexpr float CreditsDelay = 0.8f;

// Null while there is no system manager, so each caller tests the result first.
System::Tarsel_SystemManager* manager()
{
    return System::Tarsel_SystemManager::Instance.get();
}

// Decides whether Continue can be used. Slots of null and 0 saves give false; one more slot with 2
// saves makes it true.
bool anySlotSaved()
{
    const auto& slots = profiles().ProfileSaveData.Data;
    return std::ranges::any_of(slots, [](const auto& slot) { return slot && slot->TotalSaves >= 1; });
}

bool navigationMoved()
{
    const engine::Input& input = engine::input();
    return input.axis("UI-VERTICAL") != 0 || input.axis("UI-HORIZONTAL") != 0;
}

}

// "SuccessLoadGame", "BackFromContinue", "BackFromSettings" and "delayedStart" are also passed as
// strings further down, so a rename has to reach both places.
void Tarsel_MainMenuNew::describe(engine::Type<Tarsel_MainMenuNew>& type)
{
    type.field("MainMenuPanel", &Tarsel_MainMenuNew::MainMenuPanel);
    type.field("BrightnessPanel", &Tarsel_MainMenuNew::BrightnessPanel);
    type.field("NewGameButton", &Tarsel_MainMenuNew::NewGameButton);
    type.field("ContinueButton", &Tarsel_MainMenuNew::ContinueButton);
    type.field("SettingsButton", &Tarsel_MainMenuNew::SettingsButton);
    type.field("CreditsButton", &Tarsel_MainMenuNew::CreditsButton);
    type.field("QuitButton", &Tarsel_MainMenuNew::QuitButton);
    type.field("BrightnessButton", &Tarsel_MainMenuNew::BrightnessButton);
    type.field("BrightnessSlider", &Tarsel_MainMenuNew::BrightnessSlider);
    type.readable("State", &Tarsel_MainMenuNew::State);
    type.method("ChangeBrightness", &Tarsel_MainMenuNew::ChangeBrightness);
    type.method("SaveBrightness", &Tarsel_MainMenuNew::SaveBrightness);
    type.method("ShowMainMenu", &Tarsel_MainMenuNew::ShowMainMenu);
    type.method("YesNewGame", &Tarsel_MainMenuNew::YesNewGame);
    type.method("StartNewGame", &Tarsel_MainMenuNew::StartNewGame);
    type.method("NoNewGame", &Tarsel_MainMenuNew::NoNewGame);
    type.method("OpenContinue", &Tarsel_MainMenuNew::OpenContinue);
    type.method("SuccessLoadGame", &Tarsel_MainMenuNew::SuccessLoadGame);
    type.method("BackFromContinue", &Tarsel_MainMenuNew::BackFromContinue);
    type.method("OpenSettings", &Tarsel_MainMenuNew::OpenSettings);
    type.method("BackFromSettings", &Tarsel_MainMenuNew::BackFromSettings);
    type.method("OpenCredits", &Tarsel_MainMenuNew::OpenCredits);
    type.method("ExitGame", &Tarsel_MainMenuNew::ExitGame);
    type.method("PlayOnOverSound", &Tarsel_MainMenuNew::PlayOnOverSound);
    type.method("PlaySelectedSound", &Tarsel_MainMenuNew::PlaySelectedSound);
    type.method("PlayForwardSound", &Tarsel_MainMenuNew::PlayForwardSound);
    type.method("PlayBackSound", &Tarsel_MainMenuNew::PlayBackSound);
    type.method("delayedStart", &Tarsel_MainMenuNew::delayedStart);
}

void Tarsel_MainMenuNew::onCreate()
{
    // The quit entry is never offered.
    if (QuitButton)
        QuitButton->object().setActive(false);
    // The group stays invisible and deaf to input until delayedStart raises it.
    if ((m_cvg = get<engine::ui::CanvasGroup>())) {
        m_cvg->setAlpha(0);
        m_cvg->setResponsive(false);
    }
}

void Tarsel_MainMenuNew::onFirstFrame()
{
    // The delayed start is scheduled once for this component, however often this is called, while
    // the game state is set each time.
    if (!m_started) {
        m_started = true;
        callLater("delayedStart", StartDelay);
    }
    setGameState(GameState::MainMenu);
}

// Language, slider value and menu state are put in place before the group becomes visible, so the
// screen does not appear half prepared.
void Tarsel_MainMenuNew::delayedStart()
{
    if (manager())
        manager()->ApplyLanguageMainMenu();
    if (BrightnessSlider && liveSettings())
        BrightnessSlider->setValue(liveSettings()->Brightness);
    if (const auto& states = System::Tarsel_SystemStates::Instance)
        states->SetMainMenuState();
    if (m_cvg) {
        m_cvg->setAlpha(1);
        m_cvg->setResponsive(true);
    }
    if (ContinueButton)
        ContinueButton->setInteractable(anySlotSaved());
    // Settings that are missing or not marked as changed lead to the brightness panel, from which
    // SaveBrightness moves on to the main one. Saved volumes are applied only when there are
    // changed settings to take them from.
    if (liveSettings() && liveSettings()->Changed) {
        ShowMainMenu();
        applyVolumes(*liveSettings());
    } else {
        State = MainMenuState::Brightness;
        setActive(MainMenuPanel, false);
        setActive(BrightnessPanel, true);
    }
    postSound("play_sx_amb_menu_a");
    postSound("play_mx_menu_theme");
}

// With State at None neither branch runs, so navigation cannot pick an entry here while the picker
// or the options screen is up, or after leave.
void Tarsel_MainMenuNew::onFrame()
{
    if (State == MainMenuState::Main && NewGameButton)
        selectWhenMoved(NewGameButton->object());
    else if (State == MainMenuState::Brightness && BrightnessButton)
        selectWhenMoved(BrightnessButton->object());
}

// Acts only when nothing has the focus, so it does not disturb movement from one entry to the
// next.
void Tarsel_MainMenuNew::selectWhenMoved(const engine::Ref<engine::Object>& entry)
{
    if (!engine::ui::selected() && navigationMoved())
        engine::ui::select(entry);
}

// The value is applied and kept in the live settings as it changes; writing the settings out is
// left to SaveBrightness.
void Tarsel_MainMenuNew::ChangeBrightness(float val)
{
    if (liveSettings())
        liveSettings()->Brightness = val;
    if (manager())
        manager()->ApplyBrightness(val);
}

void Tarsel_MainMenuNew::SaveBrightness()
{
    ShowMainMenu();
    if (manager())
        manager()->SaveSettings();
}

// Clears the focus as its last step, so a caller that wants an entry selected has to select it
// afterwards, as both Back methods do.
void Tarsel_MainMenuNew::ShowMainMenu()
{
    State = MainMenuState::Main;
    setActive(MainMenuPanel, true);
    setActive(BrightnessPanel, false);
    IGUI::clearFocus();
}

// Does not touch the alpha of the group, so ShowMainMenu alone is enough to come back.
void Tarsel_MainMenuNew::leave()
{
    State = MainMenuState::None;
    setActive(MainMenuPanel, false);
    setActive(BrightnessPanel, false);
}

// The profile is cleared at once, 0.8 seconds before the load is asked for.
void Tarsel_MainMenuNew::YesNewGame()
{
    profiles().ClearProfile();
    leave();
    start(LoadNewGame(NewGameDelay));
}

// Shared by a new game, after 0.8 seconds, and a picked slot, after 0.5. The menu sounds play on
// through the wait, and their stop events are posted before the bank is unloaded.
engine::Routine Tarsel_MainMenuNew::LoadNewGame(float sec)
{
    co_await engine::seconds(sec);
    postSound("stop_mx_menu_theme");
    postSound("stop_sx_amb_menu_a");
    unloadBank(Banks::mainmenu);
    if (manager())
        manager()->LoadNewGame();
}

void Tarsel_MainMenuNew::setEntriesInteractable(bool interactable)
{
    for (const auto* entry : {&NewGameButton, &ContinueButton, &SettingsButton, &CreditsButton, &QuitButton}) {
        if (*entry)
            (*entry)->setInteractable(interactable);
    }
}

// Unlike OpenSettings this leaves the main panel on screen and disables its entries instead, so
// BackFromContinue has to enable them again.
void Tarsel_MainMenuNew::OpenContinue()
{
    PlayForwardSound();
    m_lastSelected = ContinueButton ? engine::Ref<engine::Object>(ContinueButton->object()) : nullptr;
    State = MainMenuState::None;
    setEntriesInteractable(false);
    IGUI::clearFocus();
    if (const auto& slots = Tarsel_SaveSlots::Instance)
        slots->ShowSaveSlots(false, *this, "SuccessLoadGame", "BackFromContinue");
}

// Takes the same path as a new game but does not clear the profile, which would discard what the
// player picked.
void Tarsel_MainMenuNew::SuccessLoadGame()
{
    leave();
    start(LoadNewGame(LoadGameDelay));
}

void Tarsel_MainMenuNew::BackFromContinue()
{
    PlayBackSound();
    setEntriesInteractable(true);
    ShowMainMenu();
    engine::ui::select(m_lastSelected);
}

// Remembers the entry first, for BackFromSettings to select. leave then hides the panels, so the
// entries need no disabling.
void Tarsel_MainMenuNew::OpenSettings()
{
    m_lastSelected = SettingsButton ? engine::Ref<engine::Object>(SettingsButton->object()) : nullptr;
    leave();
    if (const auto& options = Tarsel_GameOptions::Instance)
        options->ShowTheOptions(*this, "BackFromSettings");
}

void Tarsel_MainMenuNew::BackFromSettings()
{
    PlayBackSound();
    ShowMainMenu();
    engine::ui::select(m_lastSelected);
}

void Tarsel_MainMenuNew::OpenCredits()
{
    PlayForwardSound();
    leave();
    IGUI::clearFocus();
    start(LoadCredits(CreditsDelay));
}

// Stops the same two sounds as LoadNewGame but unloads no bank.
engine::Routine Tarsel_MainMenuNew::LoadCredits(float sec)
{
    co_await engine::seconds(sec);
    postSound("stop_mx_menu_theme");
    postSound("stop_sx_amb_menu_a");
    if (manager())
        manager()->LoadCredits();
}

void Tarsel_MainMenuNew::ExitGame()
{
    leave();
    postSound("stop_sx_amb_menu_a");
    engine::application().exit();
}

void Tarsel_MainMenuNew::PlayOnOverSound()
{
    postSound("play_sx_ui_hover");
}

void Tarsel_MainMenuNew::PlaySelectedSound()
{
    postSound("play_sx_ui_click");
}

void Tarsel_MainMenuNew::PlayForwardSound()
{
    postSound("play_sx_ui_click");
}

void Tarsel_MainMenuNew::PlayBackSound()
{
    postSound("play_sx_ui_back");
}

}
