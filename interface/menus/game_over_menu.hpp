#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Menu {

/// After the player's death: reload a save, or a fresh game when there is none, or exit to the main menu.
class Tarsel_GameOverMenu : public engine::Component {
public:
    static inline engine::Ref<Tarsel_GameOverMenu> Instance;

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
};

}
