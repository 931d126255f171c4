#include "interface/glyphs/symbols.hpp"

#include "core/common.hpp"
#include "engine/ui/canvas.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::IGUI {

void Tarsel_Symbols::describe(engine::Type<Tarsel_Symbols>& type)
{
    type.readable("CanControll", &Tarsel_Symbols::CanControll);
    type.method("ShowSymbols", &Tarsel_Symbols::ShowSymbols);
    type.method("HideSymbols", &Tarsel_Symbols::HideSymbols);
}

void Tarsel_Symbols::onCreate()
{
    if (!Instance)
        Instance = *this;
}

void Tarsel_Symbols::ShowSymbols()
{
    if (const auto canvas = get<engine::ui::Canvas>())
        canvas->setEnabled(true);
    CanControll = true;
    setGameState(GameState::Glyphs);
}

void Tarsel_Symbols::HideSymbols()
{
    CanControll = false;
    if (const auto canvas = get<engine::ui::Canvas>())
        canvas->setEnabled(false);
    setGameState(GameState::Playing);
    if (const auto& player = Player::Tarsel_PlayerControl::Instance)
        player->StopGlyphSelection();
}

}
