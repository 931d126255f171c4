/*
 * Tests the message viewer together with the inventory, the 3D item view and the player's door and
 * health actions. The fixture writes a small language file and a template, starts a game with a
 * cleared profile and adds the scene objects that the tests then reach by path. Most checks follow
 * the game state as it moves between Playing, Inventory and ShowItem, along with the texts shown
 * and the sounds heard. Screens fade, so the tests let 0.3 s or more pass before they rely on a
 * screen being fully open or closed.
 */
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/inventory/inventory_item.hpp"
#include "interface/message/message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"
#include "world/doors/door.hpp"

using namespace Tarsel;
using IGUI::Tarsel_Inventory;
using IGUI::Tarsel_Message;
using Interaction::ObjectId;
using testing::Contains;

namespace {

/// A started game with a live profile, a player, the viewer with its 3D view, and a small inventory.
class Viewer : public test::CoreTest {
protected:
    void SetUp() override
    {
        // Page 4 is the one the inventory's Letter entry refers to, and its text has one [P] mark,
        // so it reads as two pieces, "One" and "Two".
        write("lang/EN.xml", R"(<Tarsel_LanguageDefinition><Language>EN</Language>
  <Game_Instructions><CantUseItRightNow>Not now</CantUseItRightNow></Game_Instructions>
  <IPages><Pages><Tarsel_Text Id="4"><Title>Letter</Title><Text>One[P]Two</Text></Tarsel_Text></Pages></IPages>
</Tarsel_LanguageDefinition>)");
        write("turning.yaml", "name: Turning");
        startGame();
        profiles().ClearProfile();
        add("Player: {Tarsel_PlayerControl: {}, Tarsel_PlayerActions: {}}");
        add(R"(
Viewer:
  Canvas: {}
  CanvasGroup: {Alpha: 0}
  Tarsel_Message:
    messageCanvas: ./Item
    Message: ./Item/Title
    pageMessageCanvas: ./Page
    PageMessage: ./Page/Text
    PageMessageTitle: ./Page/Title
    PageCounter: ./Page/Counter
    PagePrevButton: ./Page/Prev
    PageNextButton: ./Page/Next
  children:
    Item: {CanvasGroup: {}, children: {Title: {Text: {}}}}
    Page:
      CanvasGroup: {}
      children:
        Text: {Text: {}}
        Title: {Text: {}}
        Counter: {Text: {}}
        Prev: {Image: {}, Button: {}}
        Next: {Image: {}, Button: {}}
    View:
      Camera: {}
      Tarsel_UI3DItem: {Rotator: ./Rotator}
      children: {Stage: {active: false}, Rotator: {}}
)");
        add(R"(
Inventory:
  Canvas: {}
  CanvasGroup: {Alpha: 0}
  Tarsel_Inventory:
    {ObjectsPanel: ./Objects, PagessPanel: ./Pages, ExtrasPanel: ./Extras, MessageUsageText: ./Usage, ObjectInfoText: ./Info}
  children:
    Objects:
      children:
        Key: {Image: {}, Toggle: {}, Tarsel_InventoryItem: {ObjId: KitchenKey, Counter: ./Count}, children: {Count: {Text: {}}}}
        Strings: {Image: {}, Toggle: {}, Tarsel_InventoryItem: {ObjId: HealthString, Counter: ./Count}, children: {Count: {Text: {}}}}
    Pages: {children: {Letter: {Image: {}, Toggle: {}, Tarsel_InventoryItem: {PageId: 4}}}}
    Extras: {}
    Usage: {Text: {}}
    Info: {Text: {}}
)");
        frames();
        // Drops the sounds made while the scene was built; each read of the list starts it afresh.
        heard();
    }

    Tarsel_Message& viewer() { return *Tarsel_Message::Instance; }
    Tarsel_Inventory& inventory() { return *Tarsel_Inventory::Instance; }
    std::string text(std::string_view path) { return find<engine::ui::Text>(path)->text(); }
    bool usable(std::string_view path) { return find<engine::ui::Button>(path)->interactable(); }

    void press(std::string_view action)
    {
        // The press is followed by two frames so that the screens have run with it before the
        // caller looks at the result.
        engine::input().feedPress(action);
        frames(2);
    }
};

TEST_F(Viewer, PagesSplitAtTheirMarksAndTurnWithinThem)
{
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    };
    // Covers no mark, two marks, and a mark at the very end, where "A[P]" still gives two pieces,
    // the second one empty.
    for (const Case& page : {Case{"Alone", {"Alone"}}, Case{"A[P]B[P]C", {"A", "B", "C"}}, Case{"A[P]", {"A", ""}}}) {
        // Title and text are passed in directly, so the id 9 needs no entry in the language file.
        viewer().ShowPageContent("9", nullptr, std::string("Title"), page.text);
        const int count = static_cast<int>(page.pieces.size());
        for (int at = 0; at < count; ++at) {
            EXPECT_EQ(text("Viewer/Page/Text"), page.pieces[at]) << page.text;
            // The counter shows positions from 1: with three pieces the first reads "1 / 3" with
            // only Next usable, and the last "3 / 3" with only Prev usable.
            EXPECT_EQ(text("Viewer/Page/Counter"), fmt::format("{} / {}", at + 1, count));
            EXPECT_EQ(usable("Viewer/Page/Prev"), at > 0);
            EXPECT_EQ(usable("Viewer/Page/Next"), at + 1 < count);
            // This also runs on the last piece, where it must neither move nor sound: three pieces
            // mean three calls but two page turns.
            viewer().NextContent();
        }
        const auto turns = std::ranges::count(heard(), std::string("play_sx_ui_pageturn on Viewer"));
        EXPECT_EQ(turns, count - 1) << "no turn past the last piece";
    }
}

TEST_F(Viewer, AnItemClosesOnAcceptOnceFadedInAndAPageOnCancelAtOnce)
{
    // An item takes accept only after its fade in, so the first press is lost and the same press
    // works 0.3 s later. Cancel has no effect on it at any point tried here.
    viewer().ShowMessage("Key", "Opens a door", nullptr, false, ObjectId::KitchenKey);
    EXPECT_EQ(gameState(), GameState::ShowItem);
    press("UI-ACCEPT");
    EXPECT_TRUE(viewer().IsVisible) << "still fading in";
    play(0.3f);
    press("UI-CANCEL");
    EXPECT_TRUE(viewer().IsVisible) << "an item is not cancelled";
    press("UI-ACCEPT");
    play(0.3f);
    EXPECT_FALSE(viewer().IsVisible);
    EXPECT_EQ(gameState(), GameState::Playing);

    // With no title or text given, both are looked up in the language file by the id.
    viewer().ShowPageContent("4", nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(text("Viewer/Page/Title"), "Letter");
    press("UI-ACCEPT");
    EXPECT_TRUE(viewer().IsVisible);
    // Unlike the item, the page takes its closing press without a wait after opening; accept has
    // just been shown to leave it open.
    press("UI-CANCEL");
    play(0.3f);
    EXPECT_FALSE(viewer().IsVisible);

    // An id with no entry still opens the page and shows fixed placeholder texts.
    viewer().ShowPageContent("77", nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(text("Viewer/Page/Title"), "NOT FOUND");
    EXPECT_EQ(text("Viewer/Page/Text"), "MSG_NOT_FOUND");
}

TEST_F(Viewer, ASecondItemReplacesTheFirstCopyAndTheCopySpinsUntilThePlayerTurnsIt)
{
    const auto turning = engine::content().load<engine::Template>("turning.yaml");
    auto& view = *IGUI::Tarsel_UI3DItem::Instance;
    view.RenderCollectedObject(turning, true);
    // Rendering again must replace the earlier copy; if the first stayed, the rotator would hold
    // two children.
    view.RenderCollectedObject(turning, true);
    viewer().ShowMessage("Orb", "", nullptr, false, ObjectId::OrbHalf1);
    frames(2);
    EXPECT_EQ(find("Viewer/View/Rotator")->children().size(), 1u);
    EXPECT_TRUE(find("Viewer/View/Stage")->activeSelf());
    play(0.5f);
    // Half a second of free spin gives about 20 degrees, which is 40 a second.
    EXPECT_NEAR(find("Viewer/View/Rotator")->localEuler().y, 20, 1.5f);
    engine::input().feedAction("UI-HORIZONTAL", 1);
    play(0.5f);
    engine::input().feedAction("UI-HORIZONTAL", 0);
    frames();
    // Taking over by hand restarts the angle: 0.5 s at 110 a second gives 55, whereas carrying on
    // from 20 would give about 75, well outside the tolerance of 4.
    EXPECT_NEAR(find("Viewer/View/Rotator")->localEuler().y, 55, 4) << "from 0 again, at 110 a second";
}

TEST_F(Viewer, TheInventoryOpensInItsFirstSecondAndShowsOnlyWhatIsHeld)
{
    profiles().CollectObject(ObjectId::HealthString, 2);
    liveProfile()->CollectedPages.push_back(4);
    inventory().ShowInventory();
    EXPECT_EQ(gameState(), GameState::Inventory);
    play(0.3f);
    EXPECT_TRUE(inventory().CanControll);
    EXPECT_FALSE(find("Inventory/Objects/Key")->activeSelf());
    EXPECT_TRUE(find("Inventory/Objects/Strings")->activeSelf());
    // The expected count is read from the profile, since the player may hold strings besides the
    // two collected here.
    const int strings = profiles().GetObjectCount(ObjectId::HealthString);
    ASSERT_GE(strings, 2);
    EXPECT_EQ(text("Inventory/Objects/Strings/Count"), std::to_string(strings));

    // The first direction has to land on Strings, because Key comes before it in the panel but is
    // hidden.
    engine::input().feedAction("UI-VERTICAL", 1);
    frames(2);
    engine::input().feedAction("UI-VERTICAL", 0);
    EXPECT_EQ(engine::ui::selected(), find("Inventory/Objects/Strings"));
    find<IGUI::Tarsel_InventoryItem>("Inventory/Objects/Strings")->_onUse();
    EXPECT_EQ(text("Inventory/Usage"), "Not now") << "no heal at full health, no puzzle";
    EXPECT_THAT(heard(), Contains("play_sx_ui_negative on Player"));
    // The hint is temporary and must have cleared itself by now.
    play(1.6f);
    EXPECT_EQ(text("Inventory/Usage"), "");
}

TEST_F(Viewer, APageIsNamedAndReadInTheLanguageChosenSinceItWasFirstShown)
{
    // Adds the same page id in a second language, so a title kept from the first showing would
    // come out as "Letter" instead of "Carta".
    write("lang/BR.xml", R"(<Tarsel_LanguageDefinition><Language>BR</Language>
  <IPages><Pages><Tarsel_Text Id="4"><Title>Carta</Title><Text>Um[P]Dois</Text></Tarsel_Text></Pages></IPages>
</Tarsel_LanguageDefinition>)");
    liveProfile()->CollectedPages.push_back(4);
    inventory().ShowInventory();
    play(0.3f);
    inventory().MouseGotoPages();
    const auto letter = find<IGUI::Tarsel_InventoryItem>("Inventory/Pages/Letter");
    letter->_onSelect(false);
    EXPECT_EQ(text("Inventory/Info"), "Letter");
    manager().SetTextLanguage(System::Language::BR);
    // Selecting the entry again after the language change makes it name itself anew.
    letter->_onSelect(false);
    EXPECT_EQ(text("Inventory/Info"), "Carta");
    letter->_onUse();
    EXPECT_EQ(text("Viewer/Page/Title"), "Carta");
    EXPECT_EQ(text("Viewer/Page/Text"), "Um");
}

TEST_F(Viewer, APageReadFromTheInventoryReturnsToItWithoutAUsageHint)
{
    liveProfile()->CollectedPages.push_back(4);
    inventory().ShowInventory();
    play(0.3f);
    inventory().MouseGotoPages();
    find<IGUI::Tarsel_InventoryItem>("Inventory/Pages/Letter")->_onUse();
    EXPECT_EQ(text("Viewer/Page/Text"), "One");
    EXPECT_EQ(gameState(), GameState::ShowItem);
    // The reader and the inventory are both up when cancel is pressed. Only the reader may take
    // it; the inventory needs a cancel of its own further down before it closes.
    press("UI-CANCEL");
    EXPECT_TRUE(inventory().IsVisible) << "the cancel went to the reader";
    play(0.3f);
    EXPECT_EQ(gameState(), GameState::Inventory);
    EXPECT_TRUE(find<engine::ui::Canvas>("Inventory")->enabled());
    press("UI-CANCEL");
    play(0.3f);
    EXPECT_FALSE(inventory().IsVisible);
    EXPECT_EQ(gameState(), GameState::Playing);
}

}

namespace {

TEST_F(Viewer, AHealAtAPaintingSlotClosesTheScreenOnceAndRefusesNothing)
{
    profiles().CollectObject(ObjectId::HealthString, 1);
    // Low health makes the heal possible, and the painting flag below makes a second use of the
    // string possible at the same moment. The string has to go to just one of them, with one
    // closing sound and no refusal.
    liveProfile()->CurrentHealth = 10;
    Player::Tarsel_PlayerControl::Instance->PStates.CanIntercatWithPaintWall = true;
    const int strings = profiles().GetObjectCount(ObjectId::HealthString);
    inventory().ShowInventory();
    play(0.3f);
    heard();
    find<IGUI::Tarsel_InventoryItem>("Inventory/Objects/Strings")->_onUse();
    // The sounds are kept in a variable because a second call to heard() would find the list
    // already emptied.
    const std::vector<std::string> sounds = heard();
    EXPECT_EQ(std::ranges::count_if(sounds, [](const std::string& s) { return s.starts_with("play_sx_ui_back"); }), 1);
    EXPECT_EQ(
        std::ranges::count_if(sounds, [](const std::string& s) { return s.starts_with("play_sx_ui_negative"); }), 0);
    EXPECT_EQ(text("Inventory/Usage"), "");
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::HealthString), strings - 1) << "healed";
}

TEST_F(Viewer, AnItemInspectedInTheInventoryLeavesNoUsageHintForALaterPage)
{
    add(R"(
Hints:
  Tarsel_HelperMessage: {_MSG_UsoInventario: ./Bag}
  children: {Bag: {children: {Action: {Text: {}}, Key: {}, Text: {Text: {}}}}}
)");
    const auto pack = add("Pack: {Tarsel_InventoryItem: {ObjId: Backpack, UI3DTemplate: turning.yaml}}");
    frames();
    profiles().CollectObject(ObjectId::Backpack, 1);
    inventory().ShowInventory();
    play(0.3f);
    // Inspecting opens the viewer on top of the inventory, and the accept that follows closes it
    // and leads back there. The item is thereby shown without being taken, so no usage hint may be
    // left waiting.
    pack->get<IGUI::Tarsel_InventoryItem>()->_onInspect();
    play(0.4f);
    press("UI-ACCEPT");
    play(0.3f);
    ASSERT_EQ(gameState(), GameState::Inventory);
    press("UI-CANCEL");
    play(0.3f);
    ASSERT_EQ(gameState(), GameState::Playing);
    // This page is opened from play, so a hint left over from the inspection would come up once it
    // closes; the 2 s wait gives it time to appear.
    viewer().ShowPageContent("4", nullptr, std::nullopt, std::nullopt);
    press("UI-CANCEL");
    play(2);
    EXPECT_EQ(gameState(), GameState::Playing);
    EXPECT_FALSE(find("Hints/Bag")->activeSelf()) << "the backpack's usage hint belongs to taking it, not to the page";
}

TEST_F(Viewer, OnlyTheDoorKeysAreTriedOnTheDoorThePlayerStandsAt)
{
    // Each door names the tried key as its UnlockKey, so both keys match. Even so, KitchenKey
    // opens its door and is used up, while Carkey is refused and stays in the inventory.
    for (const ObjectId key : {ObjectId::KitchenKey, ObjectId::Carkey}) {
        const auto door =
            add(fmt::format("Door: {{Tarsel_Door: {{LockedBy: Key, UnlockKey: {}}}}}", engine::enumName(key)));
        const auto item = add(fmt::format("Key: {{Tarsel_InventoryItem: {{ObjId: {}}}}}", engine::enumName(key)));
        frames();
        profiles().CollectObject(key, 1);
        // Puts the player at the door directly, without walking there or using a trigger.
        Player::Tarsel_PlayerControl::Instance->PActions->SetDoorToOpen(door->get<Interaction::Tarsel_Door>());
        inventory().ShowInventory();
        play(0.3f);
        item->get<IGUI::Tarsel_InventoryItem>()->_onUse();
        const bool opens = key == ObjectId::KitchenKey;
        EXPECT_EQ(profiles().IsObjectAtInventory(key), !opens) << engine::enumName(key);
        EXPECT_EQ(text("Inventory/Usage"), opens ? "" : "Not now") << engine::enumName(key);
        play(0.3f);
        EXPECT_EQ(inventory().IsVisible, !opens) << engine::enumName(key);
        // A refused key leaves the inventory open, so it is closed by hand to start the next round
        // from play.
        if (inventory().IsVisible)
            inventory().HideInventory();
        play(0.3f);
        // Both objects go before the next round, which adds its own under the same names.
        door->destroy();
        item->destroy();
        frames();
    }
}

}
