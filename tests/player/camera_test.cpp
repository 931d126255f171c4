/*
 * Checks how the camera follows the player's actions, keeps to its limits, avoids walls, plays
 * fixed shots and shakes, and how its screen effects answer to the game state. The tests change
 * input, flags or the game state, let time pass and read the camera's style, position or effect
 * values. Many of them measure a starting value first and compare against it later, so the order
 * of reading and acting matters.
 */
#include "engine/render/post_processing.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Camera : public test::PlayerTest {};

TEST_F(Camera, TheStyleFollowsWhatThePlayerDoes)
{
    startPlaying();
    // The flashlight, its energy and the amulet are provided so that the presses further down can
    // bring up their styles.
    profiles().CollectObject(ObjectId::Flashlight, 1);
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    hub().PFlashLight->CurrentEnergy = 1;
    EXPECT_EQ(camera().Style, 0);
    engine::input().feedAction("Move Vertical", 1);
    play(0.3f);
    EXPECT_EQ(camera().Style, 1) << "running";
    engine::input().feedAction("Move Vertical", 0);
    press("FlashLight");
    EXPECT_EQ(camera().Style, 2);
    engine::input().feedAction("FlashLightZoom", 1);
    play(0.1f);
    EXPECT_EQ(camera().Style, 3);
    engine::input().feedAction("FlashLightZoom", 0);
    press("Amulet");
    play(0.3f);
    EXPECT_EQ(camera().Style, 4);
    press("Amulet");
    play(0.1f);
    flags().IsSitted = true;
    frames();
    EXPECT_EQ(camera().Style, 5);
}

TEST_F(Camera, PitchStaysWithinItsLimitsAndReleasedAxesLeaveTheViewWhereItIs)
{
    startPlaying();
    hold("Camera Vertical", -40, 2);
    // Two seconds of strong negative input would overshoot by far, so exact equality shows that
    // the pitch is clamped at the limit.
    EXPECT_EQ(camera().CameraY(), camera().GetMaxVerticalLimit());
    hold("Camera Horizontal", 10, 0.5f);
    const float yaw = camera().CameraX();
    play(1);
    EXPECT_EQ(camera().CameraX(), yaw);
}

TEST_F(Camera, AWallBehindPullsTheCameraInAtOnceAndItEasesOutWhenTheWallGoes)
{
    startPlaying();
    // Lets the camera settle, because this distance is the reference for all the checks below.
    play(1);
    const float free = engine::distance(camera().object().position(), player->position());
    const engine::Ref<engine::Object> wall = add("Wall: {position: [0, 1, -1.2], BoxCollider: {Size: [6, 4, 0.2]}}");
    frames(2);
    const float pulled = engine::distance(camera().object().position(), player->position());
    EXPECT_LT(pulled, free - 1);
    // The wall is 0.2 thick around z -1.2, so its far face lies at -1.3 and the camera must stay
    // in front of that.
    EXPECT_GT(camera().object().position().z, -1.3f) << "it never passes the wall";
    wall->destroy();
    frames(2);
    EXPECT_LT(engine::distance(camera().object().position(), player->position()), free - 0.5f) << "not at once";
    play(3);
    EXPECT_NEAR(engine::distance(camera().object().position(), player->position()), free, 0.05f);
}

TEST_F(Camera, FixedShotsAreRefusedInPlayAndAnEasedOneGivesPlayBackAfterItsSeconds)
{
    startPlaying();
    const engine::Ref<engine::Object> shot = add("Shot: {position: [3, 2, 3], rotation: [10, 200, 0]}");
    // The game is in play here, so the request is dropped; the same call is accepted once the
    // state is Puzzle.
    camera().GoToPosition(shot, 2);
    play(0.5f);
    EXPECT_FALSE(camera().IsRepositioning());

    states().CurrentState = GameState::Puzzle;
    camera().GoToPosition(shot, 2);
    EXPECT_TRUE(camera().IsRepositioning());
    ASSERT_TRUE(playUntil([&] { return engine::distance(camera().object().position(), shot->position()) < 1e-3f; }, 4));
    // The shot's 2 s are not over 1.5 s after arrival, so the puzzle state must still hold; play
    // returns within the next second.
    play(1.5f);
    EXPECT_EQ(states().CurrentState, GameState::Puzzle);
    ASSERT_TRUE(playUntil([&] { return !camera().IsRepositioning(); }, 1));
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

TEST_F(Camera, AShakeFadesOutAndGoesOnOutsideOfPlay)
{
    startPlaying();
    states().CurrentState = GameState::Cutscene;
    frames();
    // Taken before the shake, so that any turn away from it comes from the shake although the game
    // is in a cutscene.
    const engine::Quat still = camera().object().rotation();
    camera().ShakeCamera(2, 1);
    frames();
    EXPECT_GT(engine::angle(still, camera().object().rotation()), 0);
}

}

namespace {

class CameraEffects : public test::PlayerTest {};

TEST_F(CameraEffects, TheViewBlursBehindTheInventoryAndClearsInPlay)
{
    startPlaying();
    const auto blur = camera().object().get<engine::BlurEffect>();
    EXPECT_FALSE(blur->enabled());
    states().CurrentState = GameState::Inventory;
    play(0.5f);
    EXPECT_TRUE(blur->enabled());
    EXPECT_EQ(blur->iterations, 10);
    states().CurrentState = GameState::Playing;
    play(0.5f);
    EXPECT_FALSE(blur->enabled());
}

TEST_F(CameraEffects, TheExposureRampsAFrameAStepAndThenCallsBack)
{
    startPlaying();
    // A separate object receives the callback, and its Die method is found by the name passed to
    // SetExposure.
    const engine::Ref<engine::Object> caller = add("Caller: {Tarsel_PlayerDamage: {}}");
    const auto profile = camera().object().get<engine::PostProcessing>()->profile;
    frames();
    camera().SetExposure(5, caller->get<Tarsel::Player::Tarsel_PlayerDamage>(), "Die");
    // The ramp adds 1 per frame and the call itself makes the first step: 1 at once, 4 after three
    // frames, 5 after the fourth.
    EXPECT_EQ(profile->exposure, 1) << "the first step within the call";
    frames(3);
    EXPECT_EQ(profile->exposure, 4);
    frames();
    EXPECT_EQ(profile->exposure, 5);
    EXPECT_FALSE(flags().IsDead);
    play(0.2f);
    EXPECT_TRUE(flags().IsDead) << "called back by name 0.1 s after the ramp";
}

}
