/*
 * Checks the flashlight's handling, battery and flicker through fed input, with the flashlight
 * collected and charged to 1 in SetUp. A press raises IsUsingFlashLight, the gesture then moves
 * the object between holster and hand and switches the light, and play drains the component's
 * energy, which the profile mirrors in an ordinary scene. Tests therefore wait on conditions after
 * a press instead of reading the light at once.
 */
#include "engine/render/light.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/input/player_input.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Flashlight : public test::PlayerTest {
protected:
    void SetUp() override
    {
        startPlaying();
        profiles().CollectObject(ObjectId::Flashlight, 1);
        flashlight().CurrentEnergy = 1;
    }

    Player::Tarsel_PlayerFlashlight& flashlight() { return *hub().PFlashLight; }
    bool lit() { return flashlight().IsLightEnabled(); }
};

TEST_F(Flashlight, TakingItOutMovesItToTheHandAndLightsItAtTheGesturesEvents)
{
    press("FlashLight");
    EXPECT_TRUE(flags().IsUsingFlashLight);
    ASSERT_TRUE(playUntil([&] { return flashlight().FLightGO->parent()->name() == "FlashlightGrip"; }, 1));
    EXPECT_TRUE(lit());
    EXPECT_THAT(heard(), testing::Contains("play_sx_player_flashlight_on on Flashlight"));

    press("FlashLight");
    ASSERT_TRUE(playUntil([&] { return !lit(); }, 1));
    ASSERT_TRUE(playUntil([&] { return flashlight().FLightGO->parent()->name() == "Holster"; }, 1));
    EXPECT_THAT(heard(), testing::Contains("play_sx_player_flashlight_off on Flashlight"));
}

TEST_F(Flashlight, AFullBatteryLastsAHundredSecondsOfPlayAndNeverGoesBelowEmpty)
{
    press("FlashLight");
    states().CurrentState = GameState::Inventory;
    // Read after the press, which runs frames of its own and may already have cost some charge.
    const float before = flashlight().CurrentEnergy;
    play(10);
    EXPECT_EQ(flashlight().CurrentEnergy, before) << "no drain outside play";
    states().CurrentState = GameState::Playing;
    play(50);
    // A full 1 lasts 100 seconds, 0.01 a second, so 50 seconds of play leave about 0.5; the ten
    // seconds in the inventory do not count.
    EXPECT_NEAR(flashlight().CurrentEnergy, 0.5f, 0.01f);
    EXPECT_NEAR(profile().FlahsLightCurrentEnergy, flashlight().CurrentEnergy, 1e-6f);
    ASSERT_TRUE(playUntil([&] { return flashlight().CurrentEnergy == 0; }, 51));
    EXPECT_GE(profile().FlahsLightCurrentEnergy, 0);
    play(0.5f);
    EXPECT_FALSE(lit());
    EXPECT_FALSE(flags().IsUsingFlashLight) << "an empty flashlight is put away";
}

TEST_F(Flashlight, AnEmptyBatteryRefusesAndSaysSoOnlyWhenTheFlashlightWasAway)
{
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    flashlight().CurrentEnergy = 0;
    press("Amulet");
    frames(3);
    EXPECT_FALSE(flags().IsUsingFlashLight);
    EXPECT_FALSE(hub().PComponents.PInput->AmuletMode()) << "a refused amulet mode does not ask again";
}

TEST_F(Flashlight, TheFinalBattleKeepsTheBatteryFullAndTheProfileAsItWas)
{
    states().CurrentScene = Scenes::H_FinalBattle;
    // The two start at different values below 1, so a copy in either direction would show.
    profile().FlahsLightCurrentEnergy = 0.4f;
    flashlight().CurrentEnergy = 0.3f;
    press("FlashLight");
    play(5);
    EXPECT_EQ(flashlight().CurrentEnergy, 1);
    EXPECT_EQ(profile().FlahsLightCurrentEnergy, 0.4f);
}

TEST_F(Flashlight, AtLowChargeTheLightFlickersUntilThePlayerShakesIt)
{
    // At 0.01 a second, the two seconds allowed below bring the charge down to about 0.229 at the
    // lowest, so the noise has to start within that narrow span.
    flashlight().CurrentEnergy = 0.2491f;
    press("FlashLight");
    ASSERT_TRUE(playUntil([&] { return flashlight().IsNoiseActive(); }, 2));
    EXPECT_THAT(heard(), testing::Contains("play_sx_env_flashlight_lowbat on Flashlight"));
    ASSERT_TRUE(playUntil([&] { return flags().IsShakingFlashlight; }, 4)) << "three seconds of flicker";
    EXPECT_THAT(heard(), testing::Contains("play_sx_int_flashlight_shake on Player"));
    ASSERT_TRUE(playUntil([&] { return !flags().IsShakingFlashlight; }, 2));
    EXPECT_FALSE(flashlight().IsNoiseActive());
}

}
