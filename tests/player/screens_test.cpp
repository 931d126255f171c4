/*
 * Checks how the glyph wheel, inventory and pause menu take control from the player and give it
 * back. A press opens a screen and changes the game state, and closing it leads back to Playing. A
 * screen can be open before it takes control, so the tests wait for CanControll before they go on
 * to close it.
 */
#include "interface/glyphs/symbols.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/menus/ingame_menu.hpp"
#include "interface/message/message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/damage/player_damage.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Screens : public test::PlayerTest {
protected:
    void SetUp() override
    {
        startPlaying();
        add(R"(_Screens:
  children:
    Wheel: {Canvas: {}, CanvasGroup: {}, Tarsel_Symbols: {}}
    Inventory: {Canvas: {}, CanvasGroup: {}, Tarsel_Inventory: {}}
    Message: {Tarsel_Message: {}}
    Prompt: {Tarsel_YesOrNoPrompt: {}}
    Pause: {Tarsel_InGameMenu: {}}
)");
        frames();
        profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
        profiles().CollectObject(ObjectId::Backpack, 1);
    }

    IGUI::Tarsel_Symbols& wheel() { return *IGUI::Tarsel_Symbols::Instance; }
    IGUI::Tarsel_Inventory& inventory() { return *IGUI::Tarsel_Inventory::Instance; }
    bool amuletUp() { return hub().PAmulet->AmuletGO->activeSelf(); }
};

TEST_F(Screens, TheGlyphWheelOpensAtTheRaisingClipsEventsAndClosingItLowersTheAmuletAndGivesControlBack)
{
    press("Symbol");
    EXPECT_TRUE(flags().IsSelectingGlyph);
    ASSERT_TRUE(playUntil([&] { return wheel().CanControll; }, 2));
    EXPECT_TRUE(amuletUp());
    EXPECT_EQ(states().CurrentState, GameState::Glyphs);
    EXPECT_THAT(heard(), testing::Contains("play_sx_ui_glyphwheel_open on Amulet"));

    press("Symbol");
    ASSERT_TRUE(playUntil([&] { return !flags().IsSelectingGlyph; }, 1)) << "the wheel closes on its own button";
    EXPECT_FALSE(amuletUp());
    // Closing the wheel is not yet the end: control returns once the lowering animation has led
    // back to a Locomotion state.
    ASSERT_TRUE(playUntil([&] { return animator().currentState().hasTag("Locomotion"); }, 2));
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_TRUE(hub().CanControl());
}

TEST_F(Screens, AHitClosesAnOpenInventoryAtOnce)
{
    press("Inventory");
    ASSERT_TRUE(inventory().IsVisible);
    EXPECT_EQ(states().CurrentState, GameState::Inventory);
    ASSERT_TRUE(playUntil([&] { return inventory().CanControll; }, 1)) << "the screen takes control once faded in";
    // The hug comes only after the screen has control, so it is a fully open inventory that has to
    // close.
    hub().PDamage->BF_HugStart(true);
    ASSERT_TRUE(playUntil([&] { return !inventory().IsVisible; }, 1));
    EXPECT_TRUE(flags().IsRecivingDamage);
}

TEST_F(Screens, PauseOpensTheMenuOnlyWhileNoOtherScreenIsUp)
{
    // Raising the flag alone is enough to count as a screen that is up; with it lowered, the same
    // press opens the menu.
    IGUI::Tarsel_Message::Instance->IsVisible = true;
    press("Pause");
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    IGUI::Tarsel_Message::Instance->IsVisible = false;
    press("Pause");
    EXPECT_EQ(states().CurrentState, GameState::PauseMenu);
}

}
