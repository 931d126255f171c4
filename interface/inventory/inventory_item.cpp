/*
 * Shows one inventory entry and carries out its selection, inspection and use. The inventory
 * screen asks each widget whether the profile holds its item, and answering also refreshes the
 * pictures, the count and the colours. A toggle switched on leads to selection, which sends title
 * and text back to the screen. Use splits by kind: a page goes to the message viewer, while an
 * object is tried in turn on healing, the charger, doors, puzzles and painting slots around the
 * player.
 */
#include "interface/inventory/inventory_item.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/message/message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/bookshelf/shelf_books.hpp"
#include "puzzles/framework/puzzle.hpp"
#include "world/doors/door.hpp"
#include "world/fixtures/charger.hpp"
#include "world/fixtures/painting_frame.hpp"

namespace Tarsel::IGUI {
namespace {

using Interaction::ObjectId;

// Seconds that the refusal stays before the inventory clears it.
constexpr float RefusalShown = 1.5f;
/// The keys that open doors from the inventory; the entrance, car and greenhouse keys open theirs in other ways.
constexpr std::array DoorKeys{
    ObjectId::Diningroomkey, ObjectId::Shackkey, ObjectId::ArtRoomKey, ObjectId::BasementKey, ObjectId::KitchenKey};
constexpr std::array Discs{ObjectId::LightDisc1, ObjectId::LightDisc2, ObjectId::LightDisc3};
constexpr std::array Books{ObjectId::Book1, ObjectId::Book2, ObjectId::Book3, ObjectId::Book4};
constexpr std::array SwanParts{ObjectId::SwanAmuletPart1, ObjectId::SwanAmuletPart2};
/// Hung by the flower paintings, from the first on.
constexpr std::array<std::string_view, 4> PaintingIds{"1", "2", "3", "4"};

/// Books go only to the bookshelf, or to a kind of it.
bool isBookshelf(const Puzzles::Tarsel_Puzzle* puzzle)
{
    // The cast also matches classes derived from the bookshelf, and a null puzzle gives null, so
    // the answer is false when the player is at no puzzle.
    return dynamic_cast<const Puzzles::Tarsel_Puzzle_ShelfBooks*>(puzzle) != nullptr;
}

// Posted on the player and not on this widget, which goes inactive when its panel is hidden.
// Without a player there is no sound.
void postOnPlayer(std::string_view event)
{
    if (const auto& player = Player::Tarsel_PlayerControl::Instance)
        player->postSound(event);
}

// Null while no inventory screen exists; each caller in this code tests it.
Tarsel_Inventory* inventory()
{
    return Tarsel_Inventory::Instance.get();
}

/// The object's name and text, or none for an id that the record lacks.
const System::Tarsel_Text* objectText(ObjectId id)
{
    return entryAt(texts().Object_Names.Objects, id);
}

}

void Tarsel_InventoryItem::describe(engine::Type<Tarsel_InventoryItem>& type)
{
    type.field("ObjId", &Tarsel_InventoryItem::ObjId);
    type.field("PageId", &Tarsel_InventoryItem::PageId);
    type.field("UI3DTemplate", &Tarsel_InventoryItem::UI3DTemplate);
    type.field("IsStoneTablet", &Tarsel_InventoryItem::IsStoneTablet);
    type.field("Counter", &Tarsel_InventoryItem::Counter);
    type.method("_onUse", &Tarsel_InventoryItem::_onUse);
    type.method("_onInspect", &Tarsel_InventoryItem::_onInspect);
    type.method("OnToggleChange", &Tarsel_InventoryItem::OnToggleChange);
}

// Each enabling starts from the unselected look. setUp has to come first, as it finds the images
// and sets the colours that _onDeselect applies.
void Tarsel_InventoryItem::onEnable()
{
    setUp();
    _onDeselect();
}

// Can run any number of times: a reference is looked up only while it is empty, so a component
// missing now is looked for again at the next call. onEnable and CheckIfHasItem both call it, so
// neither depends on the other having run.
void Tarsel_InventoryItem::setUp()
{
    if (!_toggle)
        _toggle = get<engine::ui::Toggle>();
    if (!_btnImg)
        _btnImg = get<engine::ui::Image>();
    // Takes the image of the first child, so the order of the children in the layout matters.
    if (!_img) {
        const auto children = object().children();
        if (!children.empty())
            _img = children.front()->get<engine::ui::Image>();
    }
    if (!m_colorParsed) {
        m_colorParsed = true;
        NormalBtnColor = NormalImageColor = *engine::Color::parse("#FFFFFF90");
        SelectedBtnColor = SelectedImageColor = engine::Color::White;
    }
}

// An object is held when it has been collected and is still in the inventory; a page only has to
// be among the collected ones. Without a live profile no page is held.
bool Tarsel_InventoryItem::CheckIfHasItem()
{
    setUp();
    bool held = false;
    if (!isPage()) {
        held = profiles().CollectedObject(ObjId) && profiles().IsObjectAtInventory(ObjId);
    } else if (const System::Tarsel_Profile* profile = liveProfile()) {
        held = contains(profile->CollectedPages, PageId);
        if (held && _pageTitle.empty())
            getPageTitle();
    }
    // Connected once only. The inventory calls this method at every opening, and a further
    // connection would run OnToggleChange more than once for each change.
    if (!listening_ && _toggle) {
        listening_ = true;
        _toggle->changed.connect(*this, [this](bool on) { OnToggleChange(on); });
    }
    if (_btnImg)
        _btnImg->setEnabled(held);
    if (_img)
        _img->setEnabled(held);
    // The number appears from two units up: a count of 1 leaves the text empty, a count of 3 shows
    // "3".
    if (Counter) {
        const int count = profiles().GetObjectCount(ObjId);
        Counter->setText(count >= 2 ? std::to_string(count) : "");
    }
    _onDeselect();
    return held;
}

// The record keeps its ids as text, so a PageId of 7 is compared as "7". When no page matches, the
// title and text read earlier stay as they are.
void Tarsel_InventoryItem::getPageTitle()
{
    if (!System::Tarsel_SystemManager::Instance)
        return;
    const std::string id = std::to_string(PageId);
    for (const System::Tarsel_Text& page : texts().IPages.Pages) {
        if (page.Id == id) {
            _pageTitle = page.Title;
            _pageText = page.Text;
            return;
        }
    }
}

void Tarsel_InventoryItem::_onSelect(bool isPlaySound)
{
    if (inventory()) {
        if (isPage()) {
            // Read when shown, so that a change of language is followed.
            getPageTitle();
            // The screen gets only the title of a page; its text is left to the viewer.
            inventory()->ShowObjectInfo(*this, _pageTitle, "");
        } else {
            // An object that the record lacks still becomes the selection, with an empty title and
            // text.
            const System::Tarsel_Text* text = objectText(ObjId);
            inventory()->ShowObjectInfo(*this, text ? text->Title : "", text ? text->Text : "");
        }
    }
    if (_btnImg)
        _btnImg->setColor(SelectedBtnColor);
    if (_img)
        _img->setColor(SelectedImageColor);
    if (isPlaySound)
        postSound("play_sx_ui_item_select");
    // checkedItem looks for the toggle that is on, so this is what lets the Use and Inspect
    // buttons find the item.
    if (_toggle)
        _toggle->setOn(true);
}

void Tarsel_InventoryItem::_onDeselect()
{
    if (_btnImg)
        _btnImg->setColor(NormalBtnColor);
    if (_img)
        _img->setColor(NormalImageColor);
}

void Tarsel_InventoryItem::OnToggleChange(bool isActive)
{
    if (isActive)
        _onSelect(true);
    else
        _onDeselect();
}

// For a page, inspecting is the same as using. An object without a 3D template opens nothing, yet
// is still remembered as the last selected.
void Tarsel_InventoryItem::_onInspect()
{
    if (isPage()) {
        _onUse();
    } else if (UI3DTemplate) {
        // Left before the state changes, so that an object no longer in the inventory does not put
        // the game into ShowItem.
        if (!profiles().IsObjectAtInventory(ObjId))
            return;
        // The inventory's onFrame answers to this state by switching off its canvas and panels
        // until Inventory returns.
        setGameState(GameState::ShowItem);
        if (const auto& view = Tarsel_UI3DItem::Instance)
            view->RenderCollectedObject(UI3DTemplate, true);
        if (const auto& viewer = Tarsel_Message::Instance) {
            const System::Tarsel_Text* text = objectText(ObjId);
            viewer->ShowMessage(text ? text->Title : "", text ? text->Text : "", nullptr, true, ObjId);
        }
        postOnPlayer("play_sx_ui_click");
    }
    if (inventory())
        inventory()->SetLastSelected(*this);
}

// The profile decides first. On failure there is no sound and the screen stays open, so the caller
// can undo its own step or try another case.
bool Tarsel_InventoryItem::useObject()
{
    if (!profiles().UseObject(ObjId))
        return false;
    postOnPlayer("play_sx_ui_click");
    if (inventory())
        inventory()->HideInventory();
    return true;
}

// Gives the click and the closing of useObject without taking a unit from the profile here; called
// once Heal has succeeded.
void Tarsel_InventoryItem::closeWithClick()
{
    if (inventory())
        inventory()->HideInventory();
    postOnPlayer("play_sx_ui_click");
}

// The screen stays open so that the message can be read on it.
void Tarsel_InventoryItem::refuse()
{
    if (inventory())
        inventory()->ShowMessageAfterClick(texts().Game_Instructions.CantUseItRightNow, RefusalShown);
    postOnPlayer("play_sx_ui_negative");
}

void Tarsel_InventoryItem::_onUse()
{
    if (!isPage())
        return useOnWorld();
    // Read when shown, so that a change of language is followed.
    getPageTitle();
    // A page that the record lacks is looked up again by the viewer, which says that it is not found.
    const bool found = !_pageTitle.empty() || !_pageText.empty();
    if (const auto& viewer = Tarsel_Message::Instance)
        viewer->ShowPageContent(std::to_string(PageId), _img ? _img->sprite() : nullptr,
            found ? std::optional(_pageTitle) : std::nullopt, found ? std::optional(_pageText) : std::nullopt);
    // Hides the inventory under the page instead of closing it; HidePage brings it back.
    if (inventory())
        inventory()->ReadPage();
    if (!IsStoneTablet)
        postOnPlayer("play_sx_int_item_paper_pickup");
}

// Tries the cases in turn, with done recording that one has succeeded. Heal and AddObject act as
// well as answer, so they stand behind the tests of kind and place, and short-circuiting keeps
// them from running for an object that fails those.
void Tarsel_InventoryItem::useOnWorld()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    Player::Tarsel_PlayerActions* actions = player ? player->PActions.get() : nullptr;
    // The puzzle the player is at; one still setting itself up takes nothing yet.
    Puzzles::Tarsel_Puzzle* puzzle = actions ? actions->GetPuzzleObj().get() : nullptr;
    if (puzzle && !puzzle->IsSetUp())
        puzzle = nullptr;
    // More than a question: an accepted object is in the puzzle after this call.
    const auto takes = [&](ObjectId id) { return puzzle && puzzle->AddObject(id); };
    const auto& charger = Interaction::Tarsel_Charger::Instance;
    const bool atCharger = player && player->PStates.CanInteractWithCharger;
    bool done = false;

    if (ObjId == ObjectId::HealthString && actions && actions->Heal()) {
        closeWithClick();
        done = true;
    }
    if (ObjId == ObjectId::BatteryCharger && atCharger && profiles().CollectedObject(ObjectId::BatteryCharger)) {
        useObject();
        if (charger)
            charger->PutCharger(true);
        done = true;
    }
    // Batteries go in only when the charger is already on the jack and both objects have been
    // collected; otherwise the battery goes on to the later cases.
    if (ObjId == ObjectId::Battery && atCharger && profiles().CollectedObject(ObjectId::BatteryCharger)
        && profiles().CollectedObject(ObjectId::Battery) && charger && charger->IsChargerOnTheJack) {
        if (inventory())
            inventory()->HideInventory();
        charger->PutBatteries();
        postOnPlayer("play_sx_ui_click");
        done = true;
    }
    if (contains(DoorKeys, ObjId) && actions) {
        // The door has to name this very key; a key for another door goes on to the later cases.
        if (const auto& door = actions->GetDoorToOpen(); door && door->UnlockKey == ObjId) {
            door->UnlockDoorWithKey(ObjId);
            if (inventory())
                inventory()->HideInventory();
            done = true;
        }
    }
    // The puzzle takes the disc before the profile gives it up. If the profile has none to spend,
    // the disc is removed from the puzzle again, so that the two stay in agreement.
    if (contains(Discs, ObjId) && takes(ObjId)) {
        if (useObject())
            done = true;
        else
            puzzle->RemoveObject(ObjId);
    }
    if (contains(Books, ObjId) && isBookshelf(puzzle) && takes(ObjId) && useObject())
        done = true;
    if (contains(SwanParts, ObjId) && takes(ObjId) && useObject())
        done = true;

    // Once done, nothing else is tried: at a painting slot the screen would close a second time, or refuse.
    if (done || (!(player && player->PStates.CanIntercatWithPaintWall) && takes(ObjId) && useObject())) {
        if (inventory())
            inventory()->HideUsageMessage();
        return;
    }
    // Past this point a painting slot is the only thing left to try.
    if (!player || !player->PStates.CanIntercatWithPaintWall)
        return refuse();
    // A slot that already has its painting on the wall takes no other.
    const auto& slot = actions ? actions->GetPaintingFrameInteraction() : nullptr;
    if (slot && slot->IsOnTheWall)
        return refuse();
    // The id follows from the distance to FlowerPainting1: that painting itself gives 0 and so
    // "1", while a distance of 2 gives "3". The null test covers objects that have no entry in the
    // list.
    if (const auto* painting =
            entryAt(PaintingIds, static_cast<int>(ObjId) - static_cast<int>(ObjectId::FlowerPainting1));
        painting && actions)
        actions->PutPaintingOnTheWall(std::string(*painting));
    if (inventory())
        inventory()->HideInventory();
}

}
