/*
 * Checks how fed input turns into pace, motion and drag. The input sets a vertical speed, the
 * animator's Forward follows it, and root motion then moves the body, so the tests run for a while
 * before they compare the pace or the position. Flags such as IsInStairs, and the game state,
 * change what the same input does.
 */
#include "engine/physics/rigid_body.hpp"
#include "player/movement/player_physics.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Movement : public test::PlayerTest {
protected:
    Player::Tarsel_PlayerPhysics& physics() { return *hub().PPhysics; }
};

TEST_F(Movement, HalfAPushWalksAndAFullOneRunsByRootMotion)
{
    startPlaying();
    for (const auto& [push, pace] : {std::pair{0.45f, 0.45f}, {1.0f, 1.0f}}) {
        SCOPED_TRACE(push);
        const engine::Vec3 from = player->position();
        engine::input().feedAction("Move Vertical", push);
        play(1.5f);
        EXPECT_NEAR(animator().getFloat("Forward"), pace, 0.02f);
        EXPECT_GT(player->position().z - from.z, pace);
        engine::input().feedAction("Move Vertical", 0);
        // Time to come to rest, so that the next push is measured from a standstill.
        play(1);
    }
}

TEST_F(Movement, OnStairsTheInputIsHalvedAndThePaceNeverPassesWalking)
{
    startPlaying();
    // Set by hand, with no stair volume in the scene: an input of 1 then counts as 0.5.
    flags().IsInStairs = true;
    engine::input().feedAction("Move Vertical", 1);
    play(1);
    EXPECT_NEAR(physics().CurrentVerticalSpeed(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator().getFloat("Forward"), 0.5f, 0.02f);
}

TEST_F(Movement, LettingGoBrakesAtOnceAndMenusReleaseTheBrake)
{
    startPlaying();
    hold("Move Vertical", 1, 0.5f);
    frames(2);
    EXPECT_EQ(hub().PComponents.RigidBody->Drag, 80);
    states().CurrentState = GameState::PauseMenu;
    frames(2);
    EXPECT_EQ(hub().PComponents.RigidBody->Drag, 0);
    EXPECT_FALSE(flags().IsMoving);
}

TEST_F(Movement, WithTheFlashlightOutPullingBackWalksBackwards)
{
    startPlaying();
    profiles().CollectObject(ObjectId::Flashlight, 1);
    press("FlashLight");
    const float z = player->position().z;
    engine::input().feedAction("Move Vertical", -1);
    play(1);
    EXPECT_LT(animator().getFloat("Forward"), -0.4f);
    EXPECT_LT(player->position().z, z - 0.3f);
}

TEST_F(Movement, AStairVolumeMarksThePlayerWhileInside)
{
    startPlaying();
    add("Stair: {position: [0, 0.5, 2], BoxCollider: {Size: [2, 1, 1], IsTrigger: true}, Tarsel_PlayerStairDetect: "
        "{}}");
    engine::input().feedAction("Move Vertical", 0.45f);
    ASSERT_TRUE(playUntil([&] { return flags().IsInStairs; }, 4));
    // The volume spans z from 1.5 to 2.5. Inside it the push of 0.45 is halved to 0.225, so
    // leaving is given more time than arriving.
    EXPECT_TRUE(playUntil([&] { return !flags().IsInStairs; }, 6)) << player->position().z;
}

}
