/*
 * Opens, fills and closes the player's inventory screen, and turns input into panel changes,
 * selection, use and inspection. Setup runs once, through a delayed call or the first opening,
 * whichever comes first. The opening fade ends by refreshing the item widgets and granting control
 * through CanControll; closing takes control away first, then fades or shuts at once. While
 * control lasts, a per-frame step keeps the canvas in line with the game state and reads input.
 * Item widgets report their selection back to this class, and the Use and Inspect buttons find
 * their item through the toggle that is on.
 */
#include "interface/inventory/inventory.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/unicode.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/inventory/inventory_item.hpp"
#include "interface/message/message.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::IGUI {
namespace {

constexpr float Fade = 0.2f;
constexpr float StartDelay = 1; ///< seconds after the first frame
constexpr float SelectDelay = 0.15f;
// Seconds between two panel changes by key. The keys are read as held, so without this pause a key
// kept down would change the panel on every frame.
constexpr float PanelChangeLock = 0.1f;

// Callers test the result for null before they set a state.
System::Tarsel_SystemStates* states()
{
    return System::Tarsel_SystemStates::Instance.get();
}

// A visible viewer owns the keys: closing, panel changes, inspection and directional selection
// wait until it is gone. With no viewer instance the answer is false and input goes on.
bool viewerVisible()
{
    return Tarsel_Message::Instance && Tarsel_Message::Instance->IsVisible;
}

// A text widget that is not assigned is skipped, so a layout can do without it.
void setText(const engine::Ref<engine::ui::Text>& text, std::string_view value)
{
    if (text)
        text->setText(value);
}

}

// callLater names "delayedStart" and "SelectLastItem" by string, and both are registered here; the
// strings have to stay the same in both places.
void Tarsel_Inventory::describe(engine::Type<Tarsel_Inventory>& type)
{
    type.field("UseButton", &Tarsel_Inventory::UseButton);
    type.field("ObjectInfoText", &Tarsel_Inventory::ObjectInfoText);
    type.field("ObjectInfoDesc", &Tarsel_Inventory::ObjectInfoDesc);
    type.field("ObjectTitleText", &Tarsel_Inventory::ObjectTitleText);
    type.field("PagesTitleText", &Tarsel_Inventory::PagesTitleText);
    type.field("ExtrasTitleText", &Tarsel_Inventory::ExtrasTitleText);
    type.field("MessageUsageText", &Tarsel_Inventory::MessageUsageText);
    type.field("UseText", &Tarsel_Inventory::UseText);
    type.field("InspectText", &Tarsel_Inventory::InspectText);
    type.field("BackText", &Tarsel_Inventory::BackText);
    type.field("ObjectsPanel", &Tarsel_Inventory::ObjectsPanel);
    type.field("PagessPanel", &Tarsel_Inventory::PagessPanel);
    type.field("ExtrasPanel", &Tarsel_Inventory::ExtrasPanel);
    type.field("ObjectsToggleGroup", &Tarsel_Inventory::ObjectsToggleGroup);
    type.field("PagesToggleGroup", &Tarsel_Inventory::PagesToggleGroup);
    type.field("ExtraToggleGroup", &Tarsel_Inventory::ExtraToggleGroup);
    type.readable("CurrentPanel", &Tarsel_Inventory::CurrentPanel);
    type.readable("CanControll", &Tarsel_Inventory::CanControll);
    type.readable("IsVisible", &Tarsel_Inventory::IsVisible);
    type.method("ShowInventory", &Tarsel_Inventory::ShowInventory);
    type.method("HideInventory", &Tarsel_Inventory::HideInventory);
    type.method("SelectLastItem", &Tarsel_Inventory::SelectLastItem);
    type.method("HideObjectInfo", &Tarsel_Inventory::HideObjectInfo);
    type.method("MouseGotoNext", &Tarsel_Inventory::MouseGotoNext);
    type.method("MouseGotoPrevious", &Tarsel_Inventory::MouseGotoPrevious);
    type.method("MouseGotoObjects", &Tarsel_Inventory::MouseGotoObjects);
    type.method("MouseGotoPages", &Tarsel_Inventory::MouseGotoPages);
    type.method("MouseGotoExtras", &Tarsel_Inventory::MouseGotoExtras);
    type.method("OnUseButton", &Tarsel_Inventory::OnUseButton);
    type.method("OnInspectButton", &Tarsel_Inventory::OnInspectButton);
    type.method("delayedStart", &Tarsel_Inventory::delayedStart);
}

// The title colours have to be set before delayedStart, whose call of colourTitles already reads
// them.
void Tarsel_Inventory::onCreate()
{
    Instance = *this;
    NormalBtnColor = *engine::Color::parse("#FFFFFF0E");
    NormalImageColor = *engine::Color::parse("#5E5E5EFF");
    SelectedBtnColor = *engine::Color::parse("#FFFFFF90");
    SelectedImageColor = engine::Color::White;
}

void Tarsel_Inventory::onFirstFrame()
{
    // ShowInventory may have run the setup already, and then no delayed call is needed.
    if (!m_started)
        callLater("delayedStart", StartDelay);
}

// Both the delayed call and ShowInventory can arrive here. m_started lets only the first through;
// a second run would set the alpha to 0 and disable the screen while it is open.
void Tarsel_Inventory::delayedStart()
{
    if (m_started)
        return;
    setScreenEnabled(false);
    // Assigned inside the test: without a canvas group the reference stays empty, and later code
    // skips its fades.
    if ((InventoryCanvas = get<engine::ui::CanvasGroup>()))
        InventoryCanvas->setAlpha(0);
    // Only the widgets that are active now are ever shown.
    for (Panels panel : {Panels::Objects, Panels::Pages, Panels::Extra}) {
        if (const engine::Ref<engine::Object> holder = panelObject(panel))
            panelItems(panel) = holder->getAllInChildren<Tarsel_InventoryItem>();
    }
    colourTitles();
    // Comes after the widgets are collected, since the search finds active ones only and hidden
    // panels would leave the lists empty.
    showPanels(false);
    m_started = true;
}

// Canvas and raycaster are switched together, so that a closed screen neither draws nor catches
// the pointer.
void Tarsel_Inventory::setScreenEnabled(bool enabled)
{
    enableCanvas(object(), enabled);
    if (const auto raycaster = get<engine::ui::Raycaster>())
        raycaster->setEnabled(enabled);
}

engine::Ref<engine::Object> Tarsel_Inventory::panelObject(Panels panel) const
{
    switch (panel) {
    case Panels::Objects:
        return ObjectsPanel;
    case Panels::Pages:
        return PagessPanel;
    case Panels::Extra:
        return ExtrasPanel;
    }
    // Reached only by a value outside the enumeration; delayedStart tests for null.
    return nullptr;
}

engine::Ref<engine::ui::ToggleGroup> Tarsel_Inventory::panelToggles(Panels panel) const
{
    switch (panel) {
    case Panels::Objects:
        return ObjectsToggleGroup;
    case Panels::Pages:
        return PagesToggleGroup;
    case Panels::Extra:
        return ExtraToggleGroup;
    }
    return nullptr;
}

// Returns the member list itself, so that delayedStart can fill it by assignment. Objects leaves
// the switch to share the last return, which also gives a value outside the enumeration a valid
// list.
std::vector<engine::Ref<Tarsel_InventoryItem>>& Tarsel_Inventory::panelItems(Panels panel)
{
    switch (panel) {
    case Panels::Pages:
        return _pageItems;
    case Panels::Extra:
        return _extraItems;
    case Panels::Objects:
        break;
    }
    return _objectItems;
}

// At most one panel is active afterwards. With shown false all three go off, whatever CurrentPanel
// is.
void Tarsel_Inventory::showPanels(bool shown)
{
    setActive(ObjectsPanel, shown && CurrentPanel == Panels::Objects);
    setActive(PagessPanel, shown && CurrentPanel == Panels::Pages);
    setActive(ExtrasPanel, shown && CurrentPanel == Panels::Extra);
}

// Reads CurrentPanel, so it has to run after each change of it; otherwise the old title keeps the
// selected colour.
void Tarsel_Inventory::colourTitles()
{
    const std::pair<const engine::Ref<engine::ui::Text>*, Panels> titles[] = {
        {&ObjectTitleText, Panels::Objects}, {&PagesTitleText, Panels::Pages}, {&ExtrasTitleText, Panels::Extra}};
    for (const auto& [title, panel] : titles) {
        if (*title)
            (*title)->setColor(panel == CurrentPanel ? SelectedImageColor : NormalImageColor);
    }
}

// Panel changes and openings both pass through here. The selection is dropped because it belongs
// to the panel being left, and the inspect key would still act on it. CurrentPanel has to be set
// before the last two calls, which read it.
void Tarsel_Inventory::gotoPanel(Panels panel)
{
    ShowObjectInfo(nullptr, "", "");
    CurrentPanel = panel;
    colourTitles();
    UpdateActivePanel();
}

// Both the panel shown and the state of the Use button follow from CurrentPanel: Use is enabled
// for objects and disabled for pages and extras.
void Tarsel_Inventory::UpdateActivePanel()
{
    HideObjectInfo();
    clearFocus();
    showPanels(true);
    if (UseButton)
        UseButton->setInteractable(CurrentPanel == Panels::Objects);
    postSound("play_sx_ui_click");
}

void Tarsel_Inventory::MouseGotoNext()
{
    // The modulo wraps the last panel to the first: from Extra, (2 + 1) % 3 is 0, Objects.
    gotoPanel(static_cast<Panels>((static_cast<int>(CurrentPanel) + 1) % 3));
}

void Tarsel_Inventory::MouseGotoPrevious()
{
    // Adding 2 steps back by one without going negative: from Objects, (0 + 2) % 3 is 2, Extra.
    // Subtracting 1 instead would give -1 % 3, which is -1 in C++ and no panel.
    gotoPanel(static_cast<Panels>((static_cast<int>(CurrentPanel) + 2) % 3));
}

// Asking for the panel already shown does nothing, so the selection and its text stay and no click
// is heard. The next two methods keep the same rule.
void Tarsel_Inventory::MouseGotoObjects()
{
    if (CurrentPanel != Panels::Objects)
        gotoPanel(Panels::Objects);
}

void Tarsel_Inventory::MouseGotoPages()
{
    if (CurrentPanel != Panels::Pages)
        gotoPanel(Panels::Pages);
}

void Tarsel_Inventory::MouseGotoExtras()
{
    if (CurrentPanel != Panels::Extra)
        gotoPanel(Panels::Extra);
}

// The answer comes from the widget, which refreshes its pictures and counter while it looks in the
// profile. Widgets whose item is not held are switched off again, so the panel lists held items
// only.
void Tarsel_Inventory::CheckInventoryItems()
{
    // Indexed by the enumerator's value, so the order has to be that of Panels: Pages is 1 and
    // takes the second entry. readInput has a matching array.
    engine::Ref<engine::Object>* firstVisible[] = {&_firstVisibleOBJECT, &_firstVisiblePAGE, &_firstVisibleEXTRA};
    for (Panels panel : {Panels::Objects, Panels::Pages, Panels::Extra}) {
        for (const engine::Ref<Tarsel_InventoryItem>& item : panelItems(panel)) {
            // A reference collected at setup can be empty by now.
            if (!item)
                continue;
            item->object().setActive(true);
            if (item->CheckIfHasItem())
                *firstVisible[static_cast<int>(panel)] = item->object();
            else
                item->object().setActive(false);
        }
    }
}

// Turns on even the widgets that the last check hid; the check at the end of the opening fade
// hides those not held.
void Tarsel_Inventory::EnableAllItems()
{
    for (Panels panel : {Panels::Objects, Panels::Pages, Panels::Extra}) {
        for (const engine::Ref<Tarsel_InventoryItem>& item : panelItems(panel)) {
            if (item)
                item->object().setActive(true);
        }
    }
}

// Setup comes first, then the texts and the canvas, then gotoPanel, which leaves only the current
// panel active whatever was switched on before it. Control is not granted here but by FadeObject,
// when the fade is over.
void Tarsel_Inventory::ShowInventory()
{
    // An early request finds the screen set up.
    delayedStart();
    HideObjectInfo();
    clearFocus();
    setActive(ObjectsPanel, true);
    setActive(PagessPanel, true);
    // The labels are read again at each opening, so a language changed in the meantime shows up.
    // Without a system manager the old labels stay.
    if (System::Tarsel_SystemManager::Instance) {
        const auto& options = texts().Game_Options;
        setText(ObjectTitleText, engine::toUpper(options.Objects));
        setText(PagesTitleText, engine::toUpper(options.Daily));
        setText(ExtrasTitleText, engine::toUpper(options.Extras));
        setText(UseText, engine::toUpper(options.Use));
        setText(InspectText, engine::toUpper(options.Inspect));
        setText(BackText, engine::toUpper(options.Back));
    }
    postSound("play_sx_int_item_backpack_open");
    setScreenEnabled(true);
    IsVisible = true;
    // Passing the current panel still runs the whole change: selection cleared, titles coloured,
    // one panel shown.
    gotoPanel(CurrentPanel);
    EnableAllItems();
    if (InventoryCanvas)
        start(FadeObject(0, 1, Fade, false, true));
    if (states()) {
        states()->SetState(GameState::Inventory);
        states()->UseMouseCursor();
    }
    SelectLastItemDelayed();
}

// Callers test InventoryCanvas first, since it is dereferenced before the first wait. DisableAfter
// makes the group unresponsive at the end, and canControll becomes the new CanControll: opening
// passes false and true, closing true and false.
engine::Routine Tarsel_Inventory::FadeObject(float start, float end, float length, bool DisableAfter, bool canControll)
{
    // readInput ignores the close keys while this is set, so a key press cannot start a closing
    // fade on top of the running one.
    inTransition = true;
    wakeGroup(*InventoryCanvas);
    co_await fadeAlpha(InventoryCanvas, start, end, length);
    // The group may have been destroyed during the wait, so it is tested again before use.
    if (!InventoryCanvas)
        co_return;
    // An end above 0 means that the screen is opening; a closing screen needs no refresh of its
    // items.
    if (end > 0)
        CheckInventoryItems();
    if (DisableAfter)
        InventoryCanvas->setResponsive(false);
    inTransition = false;
    CanControll = canControll;
    // End of a closing fade, when a player exists: IsVisible drops and the playing state returns
    // only now, not when closing began.
    if (Player::Tarsel_PlayerControl::Instance && !canControll) {
        setScreenEnabled(false);
        IsVisible = false;
        if (states())
            states()->SetPlayingState();
    }
}

// Items call this too, after a use, so control is taken away here and not only in readInput.
// onFrame then reads no input during the fade.
void Tarsel_Inventory::HideInventory()
{
    HideObjectInfo();
    clearFocus();
    CanControll = false;
    postSound("play_sx_ui_back");
    if (!playerIsDeadOrHurt()) {
        if (InventoryCanvas)
            start(FadeObject(1, 0, Fade, true, false));
        return;
    }
    closeAtOnce();
}

// Reaches in one step what the closing fade ends with: alpha 0, an unresponsive group, a disabled
// screen and the playing state. CanControll is left alone, as HideInventory has already cleared
// it.
void Tarsel_Inventory::closeAtOnce()
{
    if (states())
        states()->SetPlayingState();
    if (InventoryCanvas) {
        InventoryCanvas->setResponsive(false);
        InventoryCanvas->setAlpha(0);
    }
    setScreenEnabled(false);
    IsVisible = false;
}

void Tarsel_Inventory::onFrame()
{
    if (!m_started)
        return;
    const auto canvas = get<engine::ui::Canvas>();
    if (!CanControll) {
        // Once all the panels are off this test fails, so canvas and panels are not switched again
        // on each frame without control.
        if ((ObjectsPanel && ObjectsPanel->activeSelf()) || (PagessPanel && PagessPanel->activeSelf())
            || (ExtrasPanel && ExtrasPanel->activeSelf())) {
            if (canvas)
                canvas->setEnabled(false);
            setActive(ObjectsPanel, false);
            setActive(PagessPanel, false);
            setActive(ExtrasPanel, false);
        }
        return;
    }
    // With control, the canvas follows the game state. Inspecting an object sets ShowItem, which
    // switches canvas and panels off here; when Inventory returns, the current panel comes back.
    if (gameState() == GameState::Inventory && canvas && !canvas->enabled()) {
        canvas->setEnabled(true);
        showPanels(true);
    } else if (gameState() != GameState::Inventory && canvas && canvas->enabled()) {
        canvas->setEnabled(false);
        setActive(ObjectsPanel, false);
        setActive(PagessPanel, false);
        setActive(ExtrasPanel, false);
    }
    readInput();
    // The countdown runs only while input is read. The first such frame that finds it at 0 or
    // below clears the text, and the test for a text avoids setting an empty one again on later
    // frames.
    if (_msgUsageTimeOut > 0)
        _msgUsageTimeOut -= engine::deltaTime();
    else if (MessageUsageText && !MessageUsageText->text().empty())
        MessageUsageText->setText("");
}

void Tarsel_Inventory::readInput()
{
    const engine::Input& input = engine::input();
    // CanControll is tested inside the loop because the first close clears it: with both actions
    // pressed in one frame, the second finds it false and does not close again.
    for (const char* close : {"UI-CANCEL", "Inventory"}) {
        if (CanControll && input.pressed(close) && !viewerVisible() && !inTransition && !isShowingPages) {
            CanControll = false;
            _selection = nullptr;
            HideInventory();
        }
    }
    if (!isChangingPage && !viewerVisible()) {
        const bool next = input.held("UI-NEXT") || input.held("UI-NEXT-SECONDARYN");
        const bool previous = input.held("UI-PREV") || input.held("UI-PREV-SECONDARYN");
        // When both directions are held, next wins.
        if (next || previous) {
            next ? MouseGotoNext() : MouseGotoPrevious();
            isChangingPage = true;
            start(releasePanelChange());
        }
        // The selection is tested before it is read, since a panel change leaves it empty.
        if (input.held("UI-INSPECT") && CurrentPanel == Panels::Objects && _selection && !_selection->isPage()
            && _selection->UI3DTemplate)
            _selection->_onInspect();
    }
    // Directional input needs an entry to start from when nothing is focused. Once something is
    // selected, this step is skipped.
    if (!viewerVisible() && !engine::ui::selected()
        && (input.axis("UI-VERTICAL") != 0 || input.axis("UI-HORIZONTAL") != 0)) {
        const engine::Ref<engine::Object>* first[] = {&_firstVisibleOBJECT, &_firstVisiblePAGE, &_firstVisibleEXTRA};
        if (const engine::Ref<engine::Object>& entry = *first[static_cast<int>(CurrentPanel)])
            engine::ui::select(entry);
    }
}

// Holds back only the keys that readInput checks; the methods behind the screen's buttons do not
// look at isChangingPage.
engine::Routine Tarsel_Inventory::releasePanelChange()
{
    co_await engine::seconds(PanelChangeLock);
    isChangingPage = false;
}

// Searches the current panel's group only, and passes over inactive toggles, since a hidden one
// can still be on. Null when there is no group or no such toggle, which both callers test.
engine::Ref<Tarsel_InventoryItem> Tarsel_Inventory::checkedItem() const
{
    const engine::Ref<engine::ui::ToggleGroup> group = panelToggles(CurrentPanel);
    if (!group)
        return nullptr;
    for (const engine::Ref<engine::ui::Toggle>& toggle : group->toggles()) {
        if (toggle && toggle->object().activeInHierarchy() && toggle->isOn())
            return toggle->get<Tarsel_InventoryItem>();
    }
    return nullptr;
}

// Goes by the toggle that is on, as does OnInspectButton, while the inspect key goes by
// _selection.
void Tarsel_Inventory::OnUseButton()
{
    if (const engine::Ref<Tarsel_InventoryItem> item = checkedItem())
        item->_onUse();
}

void Tarsel_Inventory::OnInspectButton()
{
    if (const engine::Ref<Tarsel_InventoryItem> item = checkedItem())
        item->_onInspect();
}

// The inventory stays open beneath the page: IsVisible, CanControll and the raycaster are left as
// they are. isShowingPages keeps the close keys from closing it meanwhile.
void Tarsel_Inventory::ReadPage()
{
    enableCanvas(object(), false);
    if (InventoryCanvas)
        InventoryCanvas->setAlpha(0);
    isShowingPages = true;
}

// Reverses the three steps of ReadPage at once, without a fade.
void Tarsel_Inventory::HidePage()
{
    isShowingPages = false;
    enableCanvas(object(), true);
    if (InventoryCanvas)
        InventoryCanvas->setAlpha(1);
}

void Tarsel_Inventory::SelectLastItemDelayed()
{
    callLater("SelectLastItem", SelectDelay);
}

// The item may have been hidden since, or lie on a panel that is not shown; then nothing is
// selected.
void Tarsel_Inventory::SelectLastItem()
{
    if (m_lastSelectedItem && m_lastSelectedItem->object().activeInHierarchy())
        engine::ui::select(m_lastSelectedItem->object());
}

// Items call this when they are inspected; SelectLastItem reads it after the next opening.
void Tarsel_Inventory::SetLastSelected(const engine::Ref<Tarsel_InventoryItem>& go)
{
    m_lastSelectedItem = go;
}

// A null item clears the selection; gotoPanel does so together with empty texts.
void Tarsel_Inventory::ShowObjectInfo(
    const engine::Ref<Tarsel_InventoryItem>& item, const std::string& info, const std::string& desc)
{
    _selection = item;
    setText(ObjectInfoText, info);
    setText(ObjectInfoDesc, desc);
}

void Tarsel_Inventory::HideObjectInfo()
{
    setText(ObjectInfoText, "");
}

void Tarsel_Inventory::HideUsageMessage()
{
    setText(MessageUsageText, "");
}

// A new message replaces the one shown and restarts the countdown with its own duration. onFrame
// clears it afterwards.
void Tarsel_Inventory::ShowMessageAfterClick(const std::string& msg, float duration)
{
    setText(MessageUsageText, msg);
    _msgUsageTimeOut = duration;
}

}
