#pragma once

#include "engine/engine.hpp"

namespace Tarsel::IGUI {

class Tarsel_InventoryItem;

/// What the player carries, on three panels: objects, pages and extras. The game is in Inventory while it is open.
class Tarsel_Inventory : public engine::Component {
public:
    enum class Panels { Objects, Pages, Extra };

    static inline engine::Ref<Tarsel_Inventory> Instance;

    bool IsVisible = false;

    static void describe(engine::Type<Tarsel_Inventory>& type);

    void ShowInventory();
    /// The game returns to Playing at the end of the fade, and at once when the player is dead or hurt.
    void HideInventory();
    /// A page read from the screen hides it, and the reader's closing shows it again.
    void ReadPage();
    void HidePage();
    void SelectLastItemDelayed();
    void SelectLastItem();
    void SetLastSelected(const engine::Ref<Tarsel_InventoryItem>& go);
    void ShowObjectInfo(
        const engine::Ref<Tarsel_InventoryItem>& item, const std::string& info, const std::string& desc);
    void HideObjectInfo();
    void HideUsageMessage();
    void ShowMessageAfterClick(const std::string& msg, float duration);
};

}
