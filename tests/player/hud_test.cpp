/*
 * Checks the HUD's health bars, battery and fade, the surface sounds of the footsteps and the
 * buttons of the touch controls. Both screens are built from the shipped templates, copied to the
 * path the test loads them from, after the player has started. They follow the profile, the
 * player's flags and the game state, so a test changes one of these, runs frames and reads the
 * images, texts and active objects.
 */
#include "engine/storage/files.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/hud/player_hud.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Hud : public test::PlayerTest {
protected:
    void SetUp() override
    {
        write("player/hud.yaml", engine::readWholeFile(test::sourceFolder() / "content/templates/player/hud.yaml"));
        startPlaying();
        hud = add("HUD: {template: player/hud.yaml}");
        frames();
    }

    // Bars count from 0 and the objects from 1: fill(0) reads Slot 1.
    float fill(int bar) { return find<engine::ui::Image>(fmt::format("HUD/Health/Slot {}/Bar", bar + 1))->fill(); }
    bool slotShown(int slot) { return find(fmt::format("HUD/Health/Slot {}", slot + 1))->activeSelf(); }

    engine::Ref<engine::Object> hud;
};

TEST_F(Hud, EachSlotIsABarOfFiftyPointsAndLowHealthPulsesWithItsSound)
{
    profile().HealthSlots = 3;
    profile().CurrentHealth = 75;
    flags().IsHealing = true; // something to show
    frames(2);
    flags().IsHealing = false;
    frames();
    // 75 points over bars of 50: the first is full, the second has 25 / 50 = 0.5, the third
    // nothing. With three slots the fourth object stays hidden.
    EXPECT_EQ(fill(0), 1);
    EXPECT_NEAR(fill(1), 0.5f, 1e-4f);
    EXPECT_EQ(fill(2), 0);
    EXPECT_TRUE(slotShown(2));
    EXPECT_FALSE(slotShown(3));

    profile().CurrentHealth = 40;
    frames(2);
    EXPECT_THAT(heard(), testing::Contains("play_sx_player_health_low on Player"));
    profile().CurrentHealth = 60;
    frames(2);
    EXPECT_THAT(heard(), testing::Contains("stop_sx_player_health_low on Player"));
}

TEST_F(Hud, ItFadesInWhileTheFlashlightIsOutAndHidesOutsidePlay)
{
    profiles().CollectObject(ObjectId::Flashlight, 1);
    hub().PFlashLight->CurrentEnergy = 0.2f;
    press("FlashLight");
    play(0.5f);
    const auto group = hud->get<engine::ui::CanvasGroup>();
    EXPECT_GT(group->alpha(), 0.9f);
    // Both colours are compared at alpha 1, so the fade has no part in it; the charge of 0.2 is
    // what makes the battery low.
    EXPECT_EQ(find<engine::ui::Image>("HUD/Battery/Power")->color().withAlpha(1),
        find<Player::Tarsel_PlayerHud>("HUD")->DamageColor.withAlpha(1))
        << "a low battery";
    states().CurrentState = GameState::Inventory;
    frames();
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(hud->get<engine::ui::Canvas>()->enabled());
}

TEST_F(Hud, AFootTakesTheSurfaceOfWhatItLandsOnAndKeepsItForAnUnknownOne)
{
    const auto foot = find<Player::Tarsel_PlayerFootsteps>("Player/Nilo/Hips/LeftThigh/LeftShin/LeftFoot");
    std::vector<std::string> switched;
    engine::audio().onCall.connect([&](const engine::SoundCall& call) {
        if (call.kind == engine::SoundCall::Kind::Switch)
            switched.emplace_back(call.setting);
    });
    // Five landings give three switches: Concrete selects tile, Metal is unknown and changes
    // nothing, the second Carpet repeats the first, and Wood selects wood.
    for (const char* tag : {"Concrete", "Metal", "Carpet", "Carpet", "Wood"})
        foot->checkMaterial(tag);
    EXPECT_THAT(switched, testing::ElementsAre("tile", "carpet", "wood"));
}

}

namespace {

class Touch : public test::PlayerTest {
protected:
    void SetUp() override
    {
        write("player/touch.yaml",
            engine::readWholeFile(test::sourceFolder() / "content/templates/player/touch_controls.yaml"));
        copyShipped("templates/interface/key_icons.yaml");
        startPlaying();
        add("Touch: {template: player/touch.yaml}");
        play(0.5f);
    }

    bool shown(const char* button) { return find(fmt::format("Touch/Controls/{}", button))->activeSelf(); }
};

TEST_F(Touch, PlayShowsWhatWasCollectedAndAnActionHidesAllButTheStickOfASeatedPlayer)
{
    EXPECT_TRUE(shown("Interact"));
    EXPECT_TRUE(shown("Stick"));
    EXPECT_FALSE(shown("Flashlight"));
    profiles().CollectObject(ObjectId::Flashlight, 1);
    // Collecting fills the profile; this call announces the pickup, and the button is expected
    // right after it, with no frame between.
    profiles().OnObjectPickup(ObjectId::Flashlight);
    EXPECT_TRUE(shown("Flashlight"));

    states().CurrentState = GameState::Action;
    play(0.3f);
    EXPECT_FALSE(shown("Interact"));
    EXPECT_FALSE(shown("Flashlight"));
    EXPECT_FALSE(shown("Stick"));
    states().CurrentState = GameState::Playing;
    play(0.3f);
    flags().IsSitted = true;
    states().CurrentState = GameState::Action;
    play(0.3f);
    // The seated player keeps the stick because a push on it is how he gets up.
    EXPECT_TRUE(shown("Stick"));
}

TEST_F(Touch, TheHealButtonCountsTheStringsAndShowsOnlyBelowFullHealth)
{
    EXPECT_FALSE(shown("Heal"));
    profile().CurrentHealth = 120;
    play(0.1f);
    EXPECT_TRUE(shown("Heal"));
    // A new game comes with three strings. The press uses one, and the 80 points from 120 to 200
    // bring full health, which hides the button again.
    EXPECT_EQ(find<engine::ui::Text>("Touch/Controls/Heal/Count")->text(), "3");
    find("Touch")->send("OnHealPressed");
    ASSERT_TRUE(playUntil([&] { return !flags().IsHealing; }, 3));
    play(0.1f);
    EXPECT_EQ(find<engine::ui::Text>("Touch/Controls/Heal/Count")->text(), "2");
    EXPECT_FALSE(shown("Heal"));
}

}
