#include "player/actions/player_actions.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;

namespace {

class Actions : public test::PlayerTest {
protected:
    engine::Ref<engine::Object> pickable(const std::string& id, float ahead = 0.8f)
    {
        return add(fmt::format(R"(Pickable:
  position: [0, 0.5, {}]
  BoxCollider: {{Size: [1.2, 1, 1.2], IsTrigger: true}}
  Tarsel_PickableObject: {{Id: {}, PickPosition: Down}}
)",
            ahead, id));
    }
};

TEST_F(Actions, PickingUpReachesForTheObjectAndTakesItAtTheClipsEvent)
{
    startPlaying();
    const engine::Ref<engine::Object> light = pickable("Flashlight");
    play(0.2f);
    ASSERT_TRUE(flags().CanPickup);
    press("Interact");
    EXPECT_TRUE(flags().IsPickingObject);
    EXPECT_TRUE(light) << "not before the hand is there";
    ASSERT_TRUE(playUntil([&] { return !light; }, 2));
    EXPECT_TRUE(animator().currentState().is("Base.Actions.PickLow"));
    EXPECT_TRUE(profiles().CollectedObject(ObjectId::Flashlight));
    EXPECT_TRUE(hub().PFlashLight->FLightGO->activeSelf());
    EXPECT_FALSE(flags().CanPickup);
    EXPECT_THAT(heard(),
        testing::IsSupersetOf({"play_vx_nilo_wild_confused on Player", "play_sx_int_item_backpack_pickup on Player"}));
    ASSERT_TRUE(playUntil([&] { return states().CurrentState == GameState::Playing; }, 3));
    press("FlashLight");
    EXPECT_TRUE(flags().IsUsingFlashLight) << "the flashlight is the player's now";
}

TEST_F(Actions, AScreamMakesThePlayerCowerASecondLaterButNotOnceDead)
{
    startPlaying();
    hub().PActions->TB_ScreamReact();
    play(0.9f);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    play(0.2f);
    EXPECT_EQ(states().CurrentState, GameState::Action);
    ASSERT_TRUE(playUntil([&] { return states().CurrentState == GameState::Playing; }, 4));

    hub().PActions->TB_ScreamReact();
    hub().Die();
    play(1.2f);
    EXPECT_EQ(states().CurrentState, GameState::Dying);
}

}
