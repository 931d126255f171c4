/*
 * Holds the state of the menu scene's screen and the entry points that are called by name.
 * onCreate hides the group, onFirstFrame schedules delayedStart, and from then on State decides
 * which panel onFrame serves. The panels, buttons and slider may be left unset.
 */
#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class Slider;
}

namespace Tarsel::Menu {

/// The menu scene's screen: new game, continue from a slot, options, credits. A first run shows the brightness
/// panel before it.
class Tarsel_MainMenuNew : public engine::Component {
public:
    // None gives onFrame nothing to select: it holds before the delayed start, while another
    // screen is open over the menu, and once a choice leaves it.
    enum class MainMenuState { None, Main, Settings, Brightness };

    MainMenuState State = MainMenuState::None;
    engine::Ref<engine::Object> MainMenuPanel;
    engine::Ref<engine::Object> BrightnessPanel;
    engine::Ref<engine::ui::Button> NewGameButton;
    engine::Ref<engine::ui::Button> ContinueButton;
    engine::Ref<engine::ui::Button> SettingsButton;
    engine::Ref<engine::ui::Button> CreditsButton;
    // Switched off in onCreate.
    engine::Ref<engine::ui::Button> QuitButton;
    engine::Ref<engine::ui::Button> BrightnessButton;
    engine::Ref<engine::ui::Slider> BrightnessSlider;

    static void describe(engine::Type<Tarsel_MainMenuNew>& type);

    void ChangeBrightness(float val);
    void SaveBrightness();
    void ShowMainMenu();
    void YesNewGame();
    void StartNewGame() { YesNewGame(); }
    void NoNewGame() { ShowMainMenu(); }
    void OpenContinue();
    /// The save-slot picker's answers.
    void SuccessLoadGame();
    void BackFromContinue();
    void OpenSettings();
    /// The options screen hands back.
    void BackFromSettings();
    void OpenCredits();
    void ExitGame();
    void PlayOnOverSound();
    void PlaySelectedSound();
    void PlayForwardSound();
    void PlayBackSound();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void delayedStart();
    void selectWhenMoved(const engine::Ref<engine::Object>& entry);
    void setEntriesInteractable(bool interactable);
    void leave();
    engine::Routine LoadNewGame(float sec);
    engine::Routine LoadCredits(float sec);

    engine::Ref<engine::ui::CanvasGroup> m_cvg;
    // The entry that opened the picker or the options, selected again on return. Null when that
    // button is unset.
    engine::Ref<engine::Object> m_lastSelected;
    // Set on the first call of onFirstFrame, so delayedStart is not scheduled twice.
    bool m_started = false;
};

}
