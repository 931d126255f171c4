#include "interface/menus/game_over_menu.hpp"

#include "core/common.hpp"

namespace Tarsel::Menu {

void Tarsel_GameOverMenu::describe(engine::Type<Tarsel_GameOverMenu>& type)
{
    type.method("ShowMenu", &Tarsel_GameOverMenu::ShowMenu);
}

void Tarsel_GameOverMenu::onFirstFrame()
{
    if (!Instance)
        Instance = *this;
}

void Tarsel_GameOverMenu::ShowMenu()
{
    setGameState(GameState::GameOverMenu);
}

}
