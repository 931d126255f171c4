/*
 * Declares the inventory screen as an engine component that the item widgets reach through the
 * static Instance. Public calls open and close it, take reports from the items and answer the
 * screen's buttons, while the private part holds setup, per-frame input and the state they share.
 * CanControll, inTransition, isShowingPages and isChangingPage together decide which input is
 * accepted, so a change to one has to be checked against readInput and onFrame.
 */
#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
class ToggleGroup;
}

namespace Tarsel::IGUI {

class Tarsel_InventoryItem;

/// What the player carries, on three panels: objects, pages and extras. The game is in Inventory while it is open.
class Tarsel_Inventory : public engine::Component {
public:
    // The values serve as array indexes and in modulo 3 arithmetic, so they have to run from 0
    // without gaps. A fourth panel would also need the modulo, the index arrays and the switches
    // extended.
    enum class Panels { Objects, Pages, Extra };

    // Set in onCreate and empty before that, so the items test it before use.
    static inline engine::Ref<Tarsel_Inventory> Instance;

    Panels CurrentPanel = Panels::Objects; ///< kept while closed, so that the screen reopens on it
    // True from the end of the opening fade until closing begins; input is read only in between.
    bool CanControll = false;
    // Set when opening starts and cleared when closing ends, so it covers the fades, which
    // CanControll leaves out.
    bool IsVisible = false;
    engine::Ref<engine::ui::Button> UseButton;
    engine::Ref<engine::ui::Text> ObjectInfoText;
    engine::Ref<engine::ui::Text> ObjectInfoDesc;
    engine::Ref<engine::ui::Text> ObjectTitleText;
    engine::Ref<engine::ui::Text> PagesTitleText;
    engine::Ref<engine::ui::Text> ExtrasTitleText;
    engine::Ref<engine::ui::Text> MessageUsageText;
    engine::Ref<engine::ui::Text> UseText;
    engine::Ref<engine::ui::Text> InspectText;
    engine::Ref<engine::ui::Text> BackText;
    engine::Ref<engine::Object> ObjectsPanel;
    engine::Ref<engine::Object> PagessPanel;
    engine::Ref<engine::Object> ExtrasPanel;
    engine::Ref<engine::ui::ToggleGroup> ObjectsToggleGroup;
    engine::Ref<engine::ui::ToggleGroup> PagesToggleGroup;
    engine::Ref<engine::ui::ToggleGroup> ExtraToggleGroup;
    engine::Color NormalBtnColor;
    // Title colour of the panels not shown; SelectedImageColor marks the current one.
    engine::Color NormalImageColor;
    engine::Color SelectedBtnColor;
    engine::Color SelectedImageColor;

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

    // For the screen's buttons.
    void MouseGotoNext();
    void MouseGotoPrevious();
    void MouseGotoObjects();
    void MouseGotoPages();
    void MouseGotoExtras();
    void OnUseButton();
    void OnInspectButton();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void delayedStart();
    void readInput();
    void gotoPanel(Panels panel);
    void UpdateActivePanel();
    void colourTitles();
    void CheckInventoryItems();
    void EnableAllItems();
    void showPanels(bool shown);
    void setScreenEnabled(bool enabled);
    void closeAtOnce();
    engine::Ref<engine::Object> panelObject(Panels panel) const;
    engine::Ref<engine::ui::ToggleGroup> panelToggles(Panels panel) const;
    std::vector<engine::Ref<Tarsel_InventoryItem>>& panelItems(Panels panel);
    engine::Ref<Tarsel_InventoryItem> checkedItem() const;
    engine::Routine FadeObject(float start, float end, float length, bool DisableAfter, bool canControll);
    engine::Routine releasePanelChange();

    engine::Ref<engine::ui::CanvasGroup> InventoryCanvas;
    bool inTransition = false;
    // True between ReadPage and HidePage.
    bool isShowingPages = false;
    bool isChangingPage = false;
    // Seconds left for the usage message.
    float _msgUsageTimeOut = 0;
    // The three lists are filled once, at setup. Widgets hidden later stay in them, which is how
    // they are found and switched on again.
    std::vector<engine::Ref<Tarsel_InventoryItem>> _objectItems;
    std::vector<engine::Ref<Tarsel_InventoryItem>> _pageItems;
    std::vector<engine::Ref<Tarsel_InventoryItem>> _extraItems;
    engine::Ref<engine::Object> _firstVisibleOBJECT;
    engine::Ref<engine::Object> _firstVisiblePAGE;
    engine::Ref<engine::Object> _firstVisibleEXTRA;
    // The item whose text is shown, and the one the inspect key acts on; null after a panel
    // change.
    engine::Ref<Tarsel_InventoryItem> _selection;
    bool m_started = false;
    // Kept while the screen is closed, so that the next opening can focus it.
    engine::Ref<Tarsel_InventoryItem> m_lastSelectedItem;
};

}
