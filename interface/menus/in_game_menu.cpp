/*
 * Switches the game to PauseMenu on request and keeps the first component to start as the shared
 * Instance.
 */
#include "interface/menus/in_game_menu.hpp"

#include "core/common.hpp"

namespace Tarsel::Menu {

void Tarsel_InGameMenu::describe(engine::Type<Tarsel_InGameMenu>& type)
{
    type.method("ShowMenu", &Tarsel_InGameMenu::ShowMenu);
}

void Tarsel_InGameMenu::onFirstFrame()
{
    if (!Instance)
        Instance = *this;
}

void Tarsel_InGameMenu::ShowMenu()
{
    setGameState(GameState::PauseMenu);
}

}
