#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}

namespace Tarsel::Menu {

/// The pause menu: continue, options, and exit to the main menu. The game is in PauseMenu while it is up.
class Tarsel_InGameMenu : public engine::Component {
public:
    static inline engine::Ref<Tarsel_InGameMenu> Instance;

    engine::Ref<engine::ui::Text> ContinueText;
    engine::Ref<engine::ui::Text> OptionsText;
    engine::Ref<engine::ui::Text> QuitText;
    engine::Ref<engine::ui::Button> ContinueButton;
    engine::Ref<engine::Object> CheatContainer;
    engine::Ref<engine::Object> TeleportContainer;
    engine::Ref<engine::ui::Button> CheatButton; ///< for the scene; the menu does not use it
    bool CanControll = false;
    bool IsVisible = false; ///< for the scene; the menu neither sets nor reads it

    static void describe(engine::Type<Tarsel_InGameMenu>& type);

    void ShowMenu();
    /// Resumes play at the end of the fade.
    void HideMenu();
    void Options();
    /// The options screen hands back.
    void BackToMenuIngame();
    void QuitGame();
    void PlayeSelectSound();

private:
    void onFirstFrame() override;
    void onFrame() override;

    void setLanguageText();
    void releaseOptions();
    engine::Routine FadeObject(float start, float end, float length, bool disableAfter, bool controlAfter);
    engine::Routine waitToQuit();

    engine::Ref<engine::ui::CanvasGroup> MenuCanvas;
    bool inTransition = false;
    bool m_inOptions = false;
};

}
