#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Menu {

/// The pause menu: continue, options, and exit to the main menu. The game is in PauseMenu while it is up.
class Tarsel_InGameMenu : public engine::Component {
public:
    static inline engine::Ref<Tarsel_InGameMenu> Instance;

    bool CanControll = false;

    static void describe(engine::Type<Tarsel_InGameMenu>& type);

    void ShowMenu();
    /// Resumes play at the end of the fade.
    void HideMenu();
    void Options();
    /// The options screen hands back.
    void BackToMenuIngame();
    void QuitGame();
};

}
