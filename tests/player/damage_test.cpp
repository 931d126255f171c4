/*
 * Checks what hits, burns, punches and healing do to the player's health, flags and game state. A
 * hit goes in through the damage component, which drains the profile's health over the following
 * frames while IsSubtractingHealth is up, so a test has to run frames before it reads the result.
 * The tests share the live profile and the hub's flags with the player, and SetUp begins a new
 * game at 200 points for the next test.
 */
#include "interface/menus/game_over_menu.hpp"
#include "player/actions/player_actions.hpp"
#include "player/damage/player_damage.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Damage : public test::PlayerTest {
protected:
    Player::Tarsel_PlayerDamage& damage() { return *hub().PDamage; }
    Player::Tarsel_PlayerActions& actions() { return *hub().PActions; }

    // An id of 1 reaches the animator's DamageId as 1 from the front and as 3 from behind.
    Common::Tarsel_Damage hit(float points, int id = 0) { return {attacker, 0, points, id}; }

    void SetUp() override
    {
        startPlaying();
        attacker = add("Attacker: {position: [0, 0, 2], rotation: [0, 180, 0]}");
    }

    engine::Ref<engine::Object> attacker;
};

// The bites grow by 0.2: 0.2, 0.4, 0.6 and so on, n of them taking 0.1 * n * (n + 1). Sixteen take
// 27.2; the seventeenth would make it 30.6 and is cut to land on 70. The first falls inside
// ReceiveDamage, before a frame has run, and a repeated 70 at the end would not change the count.
TEST_F(Damage, AHitDrainsInGrowingBitesAFrameApartAndStopsExactlyOnTheGoal)
{
    profile().HealthSlots = 2;
    profile().CurrentHealth = 100;
    damage().ReceiveDamage(hit(30));
    std::vector<float> seen{profile().CurrentHealth};
    while (flags().IsSubtractingHealth) {
        frames();
        seen.push_back(profile().CurrentHealth);
    }
    EXPECT_NEAR(seen[0], 99.8f, 1e-4f);
    EXPECT_NEAR(seen[1], 99.4f, 1e-4f);
    EXPECT_NEAR(seen[2], 98.8f, 1e-4f);
    EXPECT_EQ(seen.back(), 70);
    EXPECT_EQ(std::ranges::count_if(seen, [](float health) { return health > 70; }) + 1, 17);
}

TEST_F(Damage, AFrontHitReactsFromTheFrontAndTheSameHitFromBehindFromBehind)
{
    damage().ReceiveDamage(hit(10, 1));
    EXPECT_EQ(animator().getInt("DamageId"), 1);
    EXPECT_TRUE(flags().IsRecivingDamage);
    ASSERT_TRUE(playUntil([&] { return !flags().IsRecivingDamage; }, 3));
    // The attacker stays in front at z = 2 and only turns to look the way the player does: the
    // side comes from its rotation, not its position.
    attacker->setEuler({0, 0, 0});
    damage().ReceiveDamage(hit(10, 1));
    EXPECT_EQ(animator().getInt("DamageId"), 3);
}

TEST_F(Damage, HitsAreIgnoredWhileThePlayerActsOrWatchesButTheAmountFormIsNot)
{
    for (const GameState state : {GameState::Action, GameState::Cutscene, GameState::Dying, GameState::Puzzle,
             GameState::Question, GameState::GameOverMenu}) {
        states().CurrentState = state;
        damage().ReceiveDamage(hit(10));
        damage().TB_PunchDamage(hit(10));
        frames();
        EXPECT_EQ(profile().CurrentHealth, 200);
    }
    // The state is still GameOverMenu from the last round of the loop, and the plain float
    // overload takes its 10 points even so.
    damage().ReceiveDamage(10.0f);
    play(0.5f);
    EXPECT_EQ(profile().CurrentHealth, 190);
}

TEST_F(Damage, AHitThatEmptiesTheHealthKillsOnceAndTheGameOverMenuComesSevenSecondsLater)
{
    add("GameOver: {Tarsel_GameOverMenu: {}}");
    frames();
    damage().ReceiveDamage(hit(500));
    ASSERT_TRUE(playUntil([&] { return flags().IsDead; }, 3));
    EXPECT_EQ(states().CurrentState, GameState::Dying);
    EXPECT_EQ(profile().TotalDeath, 1);
    EXPECT_THAT(heard(), testing::Contains("play_vx_nilo_wild_death on Player"));
    hub().Die();
    EXPECT_EQ(profile().TotalDeath, 1) << "death happens once";
    play(6.5f);
    EXPECT_EQ(states().CurrentState, GameState::Dying);
    // 6.5 and 0.6 seconds put the check at 7.1, just past the delay.
    play(0.6f);
    EXPECT_EQ(states().CurrentState, GameState::GameOverMenu);
}

TEST_F(Damage, ABurningHitNeverKillsByItsDrainButTheDissolveDoesTwoSecondsLater)
{
    damage().BC_Damage(hit(100000));
    play(1);
    EXPECT_EQ(profile().CurrentHealth, 0);
    flags().IsDead = false; // the end of the reaction would kill first; the dissolve is what is shown here
    EXPECT_FALSE(flags().IsDying);
    play(1.2f);
    EXPECT_TRUE(flags().IsDying);
    EXPECT_TRUE(find("Nilo dissolving"));
}

TEST_F(Damage, CheatedLifeIgnoresBurnsAndLetsPunchesReactWithoutCost)
{
    flags().CHE_MaximumLife = true;
    damage().BC_Damage(hit(100000));
    frames();
    EXPECT_FALSE(flags().IsRecivingDamage);
    damage().TB_PunchDamage(hit(60));
    EXPECT_TRUE(flags().IsRecivingDamage);
    play(1);
    EXPECT_EQ(profile().CurrentHealth, 200);
}

TEST_F(Damage, HealingTakesAPointAFrameUpToFullHealthAndIsRefusedWithoutStrings)
{
    profile().HealthSlots = 3;
    profile().CurrentHealth = 0;
    press("Heal");
    EXPECT_TRUE(flags().IsHealing);
    EXPECT_THAT(heard(), testing::Contains("play_sx_player_health_recover on Player"));
    ASSERT_TRUE(playUntil([&] { return !flags().IsHealing; }, 4));
    EXPECT_EQ(profile().CurrentHealth, 150);
    EXPECT_TRUE(actions().HasFullHealth());
    EXPECT_FALSE(actions().Heal()) << "at full health";
    profile().CurrentHealth = 10;
    // With health at 10, the only ground left for a refusal is the empty stock.
    while (profiles().GetObjectCount(ObjectId::HealthString) > 0)
        profiles().UseObject(ObjectId::HealthString);
    EXPECT_FALSE(actions().Heal());
}

}
