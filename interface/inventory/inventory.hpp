#pragma once

#include "engine/engine.hpp"

namespace Tarsel::IGUI {

/// What the player carries, on its panels. It opens from the "Inventory" action and from what needs an item.
class Tarsel_Inventory : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Inventory> Instance;
    bool CanControll = false; ///< it reads its input
    bool IsVisible = false; ///< from opening to the end of closing

    static void describe(engine::Type<Tarsel_Inventory>& type);

    void ShowInventory();
    /// At once when the player is hurt or dead.
    void HideInventory();

private:
    void onCreate() override;
};

}
