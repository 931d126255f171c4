#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine::ui {
class CanvasGroup;
class Text;
}

namespace Tarsel::Menu {

/// After the player's death: reload a save, or a fresh game when there is none, or exit to the main menu.
class Tarsel_GameOverMenu : public engine::Component {
public:
    static inline engine::Ref<Tarsel_GameOverMenu> Instance;

    engine::Ref<engine::ui::CanvasGroup> MenuCanvas; ///< that of its own object when left out
    engine::Ref<engine::ui::Text> ResumeText;
    engine::Ref<engine::ui::Text> QuitText;

    static void describe(engine::Type<Tarsel_GameOverMenu>& type);

    void ShowMenu();
    void ReloadGame();
    void QuitGame();
    /// The save-slot picker's answers.
    void LoadSelectedSave();
    void BackToGameOverMenu();
    void LoadHouseScene();

private:
    void onFirstFrame() override;
    void onFrame() override;

    engine::Routine setLanguageText();
    void showLabels();
    engine::Routine FadeObject(float start, float end, float length, bool disableAfter, bool cc);
    engine::Routine goReload();
    engine::Routine waitToQuit();
    void focusForReload();
    void reloadInto(Scenes scene);
    void setUp(bool up);

    bool canControll = false;
};

}
