#include "interface/inventory/inventory.hpp"

#include "core/common.hpp"
#include "engine/ui/canvas.hpp"

namespace Tarsel::IGUI {

void Tarsel_Inventory::describe(engine::Type<Tarsel_Inventory>& type)
{
    type.readable("CanControll", &Tarsel_Inventory::CanControll);
    type.readable("IsVisible", &Tarsel_Inventory::IsVisible);
    type.method("ShowInventory", &Tarsel_Inventory::ShowInventory);
    type.method("HideInventory", &Tarsel_Inventory::HideInventory);
}

void Tarsel_Inventory::onCreate()
{
    if (!Instance)
        Instance = *this;
}

void Tarsel_Inventory::ShowInventory()
{
    if (const auto canvas = get<engine::ui::Canvas>())
        canvas->setEnabled(true);
    IsVisible = CanControll = true;
    setGameState(GameState::Inventory);
}

void Tarsel_Inventory::HideInventory()
{
    CanControll = false;
    if (const auto canvas = get<engine::ui::Canvas>())
        canvas->setEnabled(false);
    IsVisible = false;
    setGameState(GameState::Playing);
}

}
