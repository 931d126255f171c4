/*
 * Checks the player's control object: which player is the live one, when control is taken and
 * given back, the start in bed, the idle cue, the eyes and the breath of a long run. The tests
 * steer it through the game state, the profile and fed input, then run frames and read the flags,
 * the animator and the sounds heard. Scene, last scene and saves have to be set before the player
 * is added, since the start in bed is decided from them as he starts.
 */
#include "core/profile/profile_manager.hpp"
#include "engine/physics/rigid_body.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;
using Player::Tarsel_PlayerControl;

namespace {

class Hub : public test::PlayerTest {};

TEST_F(Hub, ASecondPlayerDestroysTheFirstOneWholeAndTakesOver)
{
    startPlaying();
    const engine::Ref<engine::Object> second = add("Second: {template: player/player.yaml}");
    frames(2);
    // The handle turns false once its object is destroyed, so this shows the old player gone as a
    // whole and not just replaced as Instance.
    EXPECT_FALSE(player);
    EXPECT_EQ(&Tarsel_PlayerControl::Instance->object(), second.get());
}

TEST_F(Hub, FacingCountsBelowNinetyFiveDegrees)
{
    startPlaying();
    const engine::Ref<engine::Object> target = add("Target: {}");
    for (const auto& [degrees, facing] : {std::pair{94.0f, true}, {95.0f, false}, {0.0f, true}, {170.0f, false}}) {
        SCOPED_TRACE(degrees);
        const float radians = engine::toRadians(degrees);
        // Places the target three units away on a circle around the player, angle 0 straight ahead
        // along z and 90 along x. 94 degrees still counts as faced, 95 exactly does not.
        target->setPosition(player->position() + engine::Vec3(std::sin(radians), 0, std::cos(radians)) * 3.0f);
        EXPECT_EQ(hub().IsPlayerFacingObject(target), facing);
    }
}

TEST_F(Hub, ANewGameInTheHouseStartsInBedUnlessSavedHoldingTheAmuletOrBackFromTheBackyard)
{
    struct Case {
        const char* name;
        int saves;
        bool amulet;
        Scenes from;
        bool seated;
    };
    // The first row is the one that starts in bed; each other row changes a single condition of
    // it, so a failure names the condition that was missed.
    for (const Case& row : {Case{"new game", 0, false, Scenes::C_RainHammersGlass, true},
             Case{"saved once", 1, false, Scenes::C_RainHammersGlass, false},
             Case{"amulet collected", 0, true, Scenes::C_RainHammersGlass, false},
             Case{"back from the backyard", 0, false, Scenes::E_Backyard, false}}) {
        SCOPED_TRACE(row.name);
        startGame();
        profiles().ClearProfile();
        profile().TotalSaves = row.saves;
        if (row.amulet)
            profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
        states().CurrentScene = Scenes::D_House;
        states().LastScene = row.from;
        states().CurrentState = GameState::Playing;
        add("Player: {template: player/player.yaml}");
        play(0.5f);
        EXPECT_EQ(flags().IsSitted, row.seated);
        EXPECT_EQ(states().CurrentState, row.seated ? GameState::Cutscene : GameState::Playing);
    }
}

TEST_F(Hub, TheSeatedPlayerGetsUpOnAMoveTwoSecondsAfterTheShotLetsHimAndControlReturnsThroughLocomotion)
{
    startGame();
    profiles().ClearProfile();
    states().CurrentScene = Scenes::D_House;
    states().CurrentState = GameState::Playing;
    add("Player: {template: player/player.yaml}");
    play(0.5f);
    ASSERT_TRUE(flags().IsSitted);
    EXPECT_TRUE(animator().currentState().is("Base.Cutscenes.Bed"));

    hub().WaitInputToGetUp();
    EXPECT_EQ(states().CurrentState, GameState::Action);
    // 1.5 seconds of push fall inside the two-second wait; the 0.6 that follow bring it to 2.1, so
    // from there on it is the console state that holds him back.
    hold("Move Vertical", 1, 1.5f);
    EXPECT_TRUE(flags().IsSitted) << "too early to get up";
    play(0.6f);
    states().CurrentState = GameState::Console;
    hold("Move Vertical", 1, 0.1f);
    EXPECT_FALSE(animator().currentState().is("Base.Locomotion.Move")) << "not beneath the console";
    EXPECT_TRUE(flags().CanGetUp);
    states().CurrentState = GameState::Action;
    hold("Move Vertical", 1, 0.1f);
    EXPECT_FALSE(flags().CanGetUp);
    EXPECT_THAT(heard(), testing::Contains("play_sx_player_stand_up on Player"));
    ASSERT_TRUE(playUntil([&] { return states().CurrentState == GameState::Playing; }, 3));
    EXPECT_FALSE(flags().IsSitted);
    EXPECT_FALSE(hub().PComponents.RigidBody->isKinematic());

    // A player already on his feet when the shot ends has nothing to get up from, and plays on.
    states().CurrentState = GameState::Cutscene;
    hub().WaitInputToGetUp();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

TEST_F(Hub, TheIdleCueComesAfterAMinuteOfPlayWithoutInputAndStopsOnTheNextInput)
{
    startPlaying();
    hold("Move Horizontal", 0.3f, 0.05f);
    states().CurrentState = GameState::PauseMenu;
    play(30);
    states().CurrentState = GameState::Playing;
    // The 30 seconds paused are not counted: otherwise 89.4 seconds would have passed here and the
    // sigh been heard. Another 0.7 brings the count of play to about 60.1.
    play(59.4f);
    EXPECT_THAT(heard(), testing::Not(testing::Contains("play_vx_nilo_wild_sigh on Player")));
    play(0.7f);
    EXPECT_THAT(heard(),
        testing::IsSupersetOf(
            {"play_mx_universal_sti_player_afk_a on PlayerCamera", "play_vx_nilo_wild_sigh on Player"}));
    hold("Move Horizontal", 0.3f, 0.1f);
    EXPECT_THAT(heard(), testing::Contains("stop_mx_universal_sti_player_afk_a on PlayerCamera"));
}

TEST_F(Hub, ThePauseMenuStopsTheAnimatorAndLeavingItStartsItAgain)
{
    startPlaying();
    states().CurrentState = GameState::PauseMenu;
    frames();
    EXPECT_EQ(animator().Speed, 0);
    states().CurrentState = GameState::Playing;
    frames();
    EXPECT_EQ(animator().Speed, 1);
}

TEST_F(Hub, AnActionGivesControlBackOnlyWhenTheAnimatorReturnsToLocomotionAndLeavesAScreensStateAlone)
{
    // Pairs the state set in the middle of the action with the one expected after it: Action turns
    // to Playing, while a state that belongs to a screen stays.
    for (const auto& [during, after] : {std::pair{GameState::Action, GameState::Playing},
             {GameState::Puzzle, GameState::Puzzle}, {GameState::ShowItem, GameState::ShowItem}}) {
        startPlaying();
        animator().setInt("ActionId", 1);
        animator().setTrigger("Action");
        frames();
        EXPECT_EQ(states().CurrentState, GameState::Action);
        ASSERT_TRUE(playUntil([&] { return animator().currentState().hasTag("Action"); }, 1));
        EXPECT_FALSE(hub().CanControl());
        states().CurrentState = during;
        ASSERT_TRUE(playUntil([&] { return animator().currentState().hasTag("Locomotion"); }, 3));
        EXPECT_EQ(states().CurrentState, after);
        EXPECT_FALSE(animator().getBool("Finish"));
    }
}

}

namespace {

class Eyes : public test::PlayerTest {};

TEST_F(Eyes, AGazeOfNoTimeOrAFrameLongerThanItsTimeIsReplacedAndNeverFreezesTheEyes)
{
    startPlaying();
    // With the times at zero, a progress computed as elapsed over total would be 0 / 0, which is
    // NaN and would spread into the rotation.
    hub().PEyes.CurTime = 0;
    hub().PEyes.CenterTime = 0;
    hub().PEyes.RandomTime = 0;
    const engine::Ref<engine::Object> eye = hub().PEyes.LeftEye;
    std::set<std::tuple<float, float, float>> gazes;
    for (int frame = 0; frame < 60; ++frame) {
        frames();
        const engine::Quat rotation = eye->localRotation();
        // Has to stop the test before the insert: NaN is neither less nor greater than a number,
        // which breaks the ordering std::set relies on.
        ASSERT_FALSE(std::isnan(rotation.w));
        gazes.insert({rotation.x, rotation.y, rotation.z});
    }
    EXPECT_GT(gazes.size(), 5u);
}

TEST_F(Hub, TheBreathComesAfterEightSecondsOfRunningAndStopsWithTheRun)
{
    startPlaying();
    // Fed directly, since hold() lets go of the action at its end and the run has to last across
    // both checks, at 7.9 and 8.2 seconds.
    engine::input().feedAction("Move Vertical", 1);
    play(7.9f);
    EXPECT_THAT(heard(), testing::Not(testing::Contains("play_vx_nilo_wild_medium_breathing on Player")));
    play(0.3f);
    EXPECT_THAT(heard(), testing::Contains("play_vx_nilo_wild_medium_breathing on Player"));
    engine::input().feedAction("Move Vertical", 0);
    play(0.1f);
    EXPECT_THAT(heard(), testing::Contains("stop_vx_nilo_wild_medium_breathing on Player"));
}

}
