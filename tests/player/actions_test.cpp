/*
 * Plays the player's longer actions through real presses and clips: picking up an object, reacting
 * to a scream, trying and opening doors, and taking a glyph at a shrine. Each scene helper places
 * a trigger near the player, and the tests give it a moment to raise the flag that permits the
 * action before they press Interact. The actions then move on in stages, so the tests mostly wait
 * for a flag or game state with a time limit instead of counting frames.
 */
#include "engine/physics/rigid_body.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "tests/player/player_test.hpp"
#include "world/doors/door.hpp"

using namespace Tarsel;

namespace {

class Actions : public test::PlayerTest {
protected:
    // Builds a trigger box 1.2 deep whose centre lies the given distance along z; at the default
    // 0.8 it reaches from 0.2 to 1.4.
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
    // The reference turns false when the object is destroyed, which is how the test sees the
    // moment it is taken.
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
    // The object is taken partway through the clip, so play has to return before the flashlight
    // key is pressed.
    ASSERT_TRUE(playUntil([&] { return states().CurrentState == GameState::Playing; }, 3));
    press("FlashLight");
    EXPECT_TRUE(flags().IsUsingFlashLight) << "the flashlight is the player's now";
}

TEST_F(Actions, AScreamMakesThePlayerCowerASecondLaterButNotOnceDead)
{
    startPlaying();
    hub().PActions->TB_ScreamReact();
    // The two waits bracket the delay of one second: still in play at 0.9 s, cowering at 1.1 s.
    play(0.9f);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    play(0.2f);
    EXPECT_EQ(states().CurrentState, GameState::Action);
    ASSERT_TRUE(playUntil([&] { return states().CurrentState == GameState::Playing; }, 4));

    hub().PActions->TB_ScreamReact();
    // Death comes while the scream's delay is still running. When it ends, the reaction must not
    // replace Dying with Action.
    hub().Die();
    play(1.2f);
    EXPECT_EQ(states().CurrentState, GameState::Dying);
}

}

namespace {

class Doors : public test::PlayerTest {
protected:
    // Extra fields are placed inside the door component's braces; the doubled braces are literal
    // ones for fmt, and the single pair takes the argument.
    engine::Ref<engine::Object> door(const std::string& fields)
    {
        return add(fmt::format(R"(Door:
  position: [0, 1, 0.9]
  BoxCollider: {{Size: [2, 2, 2], IsTrigger: true}}
  Tarsel_Door: {{DoorGO: ./Leaf, DoorPivot: ./Leaf, MaxDistance: 3, {}}}
  children:
    Leaf: {{position: [0, 0, 0.6], BoxCollider: {{Size: [1, 2, 0.1]}}}}
)",
            fields));
    }
};

TEST_F(Doors, ALockedDoorRattlesInTheHandsAndSaysWhyAtTheLastStage)
{
    startPlaying();
    door("DoorID: HouseAttic, LockedBy: Glyph, LockedMessage: GenericIsLockedNeedKey");
    // The lock is set in the profile under the door's id, in addition to the LockedBy field in the
    // scene.
    profiles().LockDoor(DoorId::HouseAttic);
    play(0.2f);
    ASSERT_TRUE(flags().CanOpenDoor);
    press("Interact");
    EXPECT_TRUE(flags().IsInteracting);
    EXPECT_TRUE(hub().PComponents.RigidBody->isKinematic()) << "held still while the hands try";
    play(0.3f);
    EXPECT_FALSE(hub().PComponents.RigidBody->isKinematic());
    ASSERT_TRUE(playUntil([&] { return !flags().IsInteracting; }, 2));
    EXPECT_THAT(heard(), testing::Contains(testing::StartsWith("play_sx_env_door_wood_locked on ")));
}

TEST_F(Doors, AnOpenDoorIsPushedAtItsClipsStageAndControlReturnsAfter)
{
    startPlaying();
    const engine::Ref<engine::Object> open = door("DoorID: HouseBathroom");
    profiles().UnlockDoor(DoorId::HouseBathroom);
    play(0.2f);
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Action);
    // The flag must first go up and then down; waiting only for it to be down would pass before
    // the push had begun.
    ASSERT_TRUE(playUntil([&] { return flags().IsOpeningDoor; }, 1));
    ASSERT_TRUE(playUntil([&] { return !flags().IsOpeningDoor; }, 2));
    EXPECT_NE(open->get<Interaction::Tarsel_Door>()->CurrentState, Interaction::Tarsel_Door::DoorStates::IsClosed);
    ASSERT_TRUE(playUntil([&] { return states().CurrentState == GameState::Playing; }, 3));
}

}

namespace {

class Shrine : public test::PlayerTest {};

TEST_F(Shrine, TakingAGlyphCarriesThePlayerBeforeTheShrineAndItsHandTakesItAtTheThirdStage)
{
    startPlaying();
    // The glyph must still be missing from the profile, so that the shrine has one to give.
    profiles().LockGlyph(Glyphs::Sun);
    const engine::Ref<engine::Object> shrine = add(R"(Shrine:
  position: [0, 1, 1.2]
  BoxCollider: {Size: [2, 2, 2.4], IsTrigger: true}
  Tarsel_Glyph_Unlocker: {GlyphID: Sun, UGStatus: Visible, PlayerPosition: ./Stand, PlayerHandPosition: ./Glyph}
  children:
    Stand: {position: [0.4, -1, -0.6]}
    Glyph: {position: [0, 0.3, 0.4]}
)");
    ASSERT_TRUE(playUntil([&] { return flags().CanUnlockGlyph; }, 2));
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Action);
    ASSERT_TRUE(playUntil([&] { return hub().PAmulet->AmuletUnlockGlyphGO->activeSelf(); }, 1));
    play(0.5f);
    // The shrine stands at x 0 and its Stand child at 0.4, so reaching 0.4 shows that the player
    // was moved sideways.
    EXPECT_NEAR(player->position().x, 0.4f, 0.05f) << "pulled before the shrine";
    ASSERT_TRUE(playUntil([&] { return !flags().CanUnlockGlyph; }, 2)) << "the shrine takes over at the third stage";
    // The glyph in the hand outlasts the takeover by the shrine and is put away later.
    ASSERT_TRUE(playUntil([&] { return !hub().PAmulet->AmuletUnlockGlyphGO->activeSelf(); }, 2));
}

}
