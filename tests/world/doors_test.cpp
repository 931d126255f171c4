/*
 * Covers two kinds of door: a hinged one that opens by a call or for a creature and shuts by
 * itself, and a stone one raised by a lever after a question. Both keep their lock in the profile,
 * which is why tests lock and unlock through profiles() and why the state is still there after
 * visit(). Most waits are sums of the swing time, the closing delay and a small margin, so
 * changing the door's numbers means changing them too.
 */
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "tests/world/world_test.hpp"
#include "world/doors/door.hpp"
#include "world/doors/lever_door.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using DoorStates = Tarsel_Door::DoorStates;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Doors : public test::WorldTest {
protected:
    // The extra fields are pasted inside the braces of Tarsel_Door, so a non-empty text must begin
    // with a comma. With 90 degrees at 180 degrees a second a full swing takes 0.5 s, which the
    // tests cover by playing 0.6 s.
    void placeDoor(const std::string& id, const std::string& fields = "")
    {
        house(R"(
  Door:
    position: [0, 0, 1]
    BoxCollider: {Size: [3, 2, 3]}
    Tarsel_Door: {DoorID: )"
            + id + ", DoorPivot: ./Pivot, MaxOpenAngle: 90, AngleVelocity: 180, TimeBeforeClosing: 1" + fields + R"(}
    children:
      Pivot: {}
)");
        visit();
        play(0.25f);
        // Reading the log also empties it, so the exact lists expected later hold nothing from the
        // set-up.
        heard();
    }

    Tarsel_Door& door() { return *find<Tarsel_Door>("Door"); }
    // The angle reads from 0 to 360, so a swing to minus 90 degrees appears as 270.
    float hinge() { return find("Door/Pivot")->localEuler().y; }
};

TEST_F(Doors, ADoorSwingsAwayFromItsOpenerAndShutsOnceTheVolumeIsEmpty)
{
    struct Case {
        float openerYaw;
        float openAngle;
    };
    // Opposite facings must give opposite swings: yaw 0 ends at 270, which is minus 90, and yaw
    // 180 ends at 90.
    for (const Case& c : {Case{0, 270}, Case{180, 90}}) {
        placeDoor("HouseKitchen");
        ASSERT_TRUE(door().CanOpenDoor());
        // The opener is a separate object that lends nothing but its facing, while the player
        // stays in the volume and keeps the door from shutting.
        engine::Ref<engine::Object> opener = add("Opener: {}");
        opener->setEuler({0, c.openerYaw, 0});
        EXPECT_TRUE(door().OpenDoor(*opener));
        // Called in the same frame, so the state must have left IsClosed inside the first call
        // already.
        EXPECT_FALSE(door().OpenDoor(*opener)) << "only a closed door opens";
        EXPECT_THAT(heard(), ElementsAre("play_sx_env_door_wood_open on Door"));
        play(0.6f);
        EXPECT_EQ(door().CurrentState, DoorStates::IsOpen);
        EXPECT_NEAR(hinge(), c.openAngle, 0.01f) << c.openerYaw;
        // Entry 4 of GameDoors is where this door records whether it is open.
        EXPECT_TRUE(profile().GameDoors[4].IsOpen);

        // Twice the TimeBeforeClosing of 1 s, so without the player in the volume the door would
        // be closing by now.
        play(2);
        EXPECT_EQ(door().CurrentState, DoorStates::IsOpen) << "held open by the player inside";
        stand({0, 0, -6});
        // One second of waiting plus 0.2 s of a swing that takes 0.5 s, so the door is caught
        // halfway. The next 0.6 s finish it.
        play(1.2f);
        EXPECT_EQ(door().CurrentState, DoorStates::IsClosing);
        play(0.6f);
        EXPECT_EQ(door().CurrentState, DoorStates::IsClosed);
        EXPECT_NEAR(hinge(), 0, 0.01f);
        EXPECT_FALSE(profile().GameDoors[4].IsOpen);
        // The opening sound was read above, so a single entry shows that the closing sound is
        // started once and not on each frame of the swing.
        EXPECT_THAT(heard(), ElementsAre("play_sx_env_door_wood_close on Door")) << "once a closing";
    }
}

TEST_F(Doors, OneLongFrameCannotCarryAClosingDoorPastShut)
{
    placeDoor("HouseKitchen");
    door().OpenDoor(player().object());
    play(0.6f);
    stand({0, 0, -6});
    play(1.1f);
    ASSERT_EQ(door().CurrentState, DoorStates::IsClosing);
    framesPerSecond = 4; // a quarter of a second swings the door 45 degrees
    // About 0.1 s of the closing swing is done, leaving roughly 72 degrees. Steps of 45 go to 27
    // and would then land on minus 18, so the last step has to be cut off at 0 for the door to
    // count as shut.
    play(1);
    EXPECT_EQ(door().CurrentState, DoorStates::IsClosed);
    EXPECT_NEAR(hinge(), 0, 0.01f);
}

TEST_F(Doors, TheRightKeyUnlocksTheDoorAndLeavesTheInventory)
{
    placeDoor("HouseKitchen", ", LockedBy: Key, UnlockKey: KitchenKey");
    profiles().LockDoor(DoorId::HouseKitchen);
    profiles().CollectObject(ObjectId::KitchenKey, 1);
    profiles().CollectObject(ObjectId::Shackkey, 1);
    EXPECT_TRUE(door().IsLocked());
    EXPECT_TRUE(door().CheckIfHasTheKey());

    door().UnlockDoorWithKey(ObjectId::Shackkey);
    EXPECT_TRUE(door().IsLocked()) << "the wrong key";
    // Cleared so that a true value later can only have been set by the door.
    flags().CanOpenDoor = false;
    door().UnlockDoorWithKey(ObjectId::KitchenKey);
    EXPECT_FALSE(door().IsLocked());
    EXPECT_THAT(heard(), ElementsAre("play_sx_env_door_wood_unlock on Door"));
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::KitchenKey));
    // The key that did not fit is not used up.
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Shackkey));
    frames();
    flags().CanOpenDoor = false; // as the inventory leaves it
    play(0.65f);
    EXPECT_TRUE(flags().CanOpenDoor) << "open again 0.6 s later";
}

TEST_F(Doors, AKeyUsedAsThePlayerLeavesDoesNotOfferTheDoorAfterHim)
{
    placeDoor("HouseKitchen", ", LockedBy: Key, UnlockKey: KitchenKey");
    profiles().LockDoor(DoorId::HouseKitchen);
    door().UnlockDoorWithKey(ObjectId::KitchenKey);
    // The player leaves within the 0.6 s between the unlocking and the renewed offer. The delayed
    // step has to check that he is still there, or the flag would stay raised with no door near
    // him.
    stand({0, 0, -6});
    play(0.7f);
    EXPECT_FALSE(flags().CanOpenDoor);
}

TEST_F(Doors, ACreatureOpensOnlyAnUnlockedDoorItFacesAndGoingDoesNotHoldItOpen)
{
    placeDoor("HouseKitchen");
    // The player goes first, since his presence would hold the door open at the end. After that
    // one condition at a time is put right: distance, lock, facing.
    stand({0, 0, -6});
    play(0.1f);
    engine::Ref<engine::Object> creature =
        add("Creature: {tag: Enemy, position: [3, 0, 1], RigidBody: {IsKinematic: true}, SphereCollider: {}}");
    // From positive x, yaw 270 looks back at the door and yaw 90 looks away from it.
    creature->setEuler({0, 270, 0});
    profiles().LockDoor(DoorId::HouseKitchen);
    play(0.1f);
    EXPECT_EQ(door().CurrentState, DoorStates::IsClosed) << "too far";
    creature->setPosition({1.2f, 0, 1});
    play(0.1f);
    EXPECT_EQ(door().CurrentState, DoorStates::IsClosed) << "locked";
    profiles().UnlockDoor(DoorId::HouseKitchen);
    creature->setEuler({0, 90, 0});
    play(0.1f);
    EXPECT_EQ(door().CurrentState, DoorStates::IsClosed) << "facing away";
    creature->setEuler({0, 270, 0});
    play(0.1f);
    EXPECT_EQ(door().CurrentState, DoorStates::IsOpening);

    // Destroyed inside the volume, so it does not walk out. The 2.5 s cover the rest of the
    // opening, 1 s of waiting and 0.5 s of closing, 2 s in all, provided the door stops counting
    // it as present.
    creature->destroy();
    play(2.5f);
    EXPECT_EQ(door().CurrentState, DoorStates::IsClosed) << "a creature that is gone has left";
}

TEST_F(Doors, TheBasementSubDoorStaysOpenForGood)
{
    placeDoor("HouseBasementSub");
    // The lock is set before the visit on purpose, to show that start-up removes it.
    profiles().LockDoor(DoorId::HouseBasementSub);
    visit();
    play(0.25f);
    EXPECT_FALSE(door().IsLocked()) << "its lock goes at every start";
    door().OpenDoor(player().object());
    stand({0, 0, -6});
    // Far beyond the 2 s an ordinary door needs to open, wait and shut.
    play(5);
    EXPECT_EQ(door().CurrentState, DoorStates::IsOpen);
    EXPECT_TRUE(profile().HouseBasementSubDoorIsOpen);

    visit();
    play(0.25f);
    // Restored from the profile at start-up, without a call to OpenDoor.
    EXPECT_NEAR(hinge(), 90, 0.01f) << "shown open";
}

TEST_F(Doors, ADiningRoomDoorUnlockedGreetsWhoeverOpensItOnce)
{
    placeDoor("HouseDinningRoom");
    // The greeting follows from this unlocking. The log is emptied next so that the unlock sound
    // does not join the expected list.
    door().UnlockDoor();
    heard();
    door().OpenDoor(player().object());
    play(1.05f);
    EXPECT_THAT(heard(), ElementsAre("play_sx_env_door_wood_open on Door", "play_vx_nilo_wild_hello on Player"));
}

class LeverDoors : public test::WorldTest {
protected:
    // Stops short of visit(), because each test has to lock the door between the visit and the
    // first played time. A lever that finds its door unlocked removes itself.
    void SetUp() override
    {
        house(R"(
  Lever:
    position: [0, 0, 1]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_LeverDoor: {Door: SubterrainTempleLeverDoor, LeverTransform: Handle, DoorTransform: Stone, DoorYFinalPos: 3}
  Handle: {}
  Stone: {}
)");
    }

    engine::Ref<engine::Object> lever() { return find("Lever"); }
};

TEST_F(LeverDoors, PullingTheLeverRaisesTheDoorAndTheLeverGoesForGood)
{
    visit();
    profiles().LockDoor(DoorId::SubterrainTempleLeverDoor);
    play(0.6f);
    ASSERT_TRUE(lever());
    // The lever lies ahead at z = 1, so half a turn puts it behind the player and the key press
    // must be ignored.
    stand({}, 180);
    press("Interact");
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Playing) << "facing away";

    stand({});
    press("Interact");
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Question);
    IGUI::Tarsel_YesOrNoPrompt::Instance->AnswerYes();
    frames();
    EXPECT_THAT(heard(), ElementsAre("play_sx_env_door_stone_open on Lever"));
    play(0.8f);
    // The handle is down before the stone has to be up. Control returns to the player with the
    // stone at its DoorYFinalPos of 3, and the lever object goes within a further 2.1 s.
    EXPECT_NEAR(find("Handle")->localEuler().z, 45, 0.01f);
    play(1);
    EXPECT_FLOAT_EQ(find("Stone")->localPosition().y, 3);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_FALSE(profiles().CheckLockedDoor(DoorId::SubterrainTempleLeverDoor));
    play(2.1f);
    EXPECT_FALSE(lever());

    // The profile now says unlocked, so the fresh scene must show the end state without a pull: no
    // lever, and the stone at full height.
    visit();
    play(0.55f);
    EXPECT_FALSE(lever()) << "unlocked before";
    EXPECT_FLOAT_EQ(find("Stone")->localPosition().y, 3);
}

TEST_F(LeverDoors, NoToTheQuestionLeavesTheLeverAsItWas)
{
    visit();
    profiles().LockDoor(DoorId::SubterrainTempleLeverDoor);
    play(0.6f);
    press("Interact");
    play(0.3f);
    IGUI::Tarsel_YesOrNoPrompt::Instance->AnswerNo();
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    press("Interact");
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Question) << "it asks again";
}

TEST_F(LeverDoors, AQuestionClosedWithoutAnAnswerCanBeAskedAgain)
{
    visit();
    profiles().LockDoor(DoorId::SubterrainTempleLeverDoor);
    play(0.6f);
    press("Interact");
    play(0.3f);
    ASSERT_EQ(states().CurrentState, GameState::Question);
    // Neither answer is given here. The lever has to notice that the question is gone, or it would
    // wait for an answer that cannot come and would not ask again.
    IGUI::Tarsel_YesOrNoPrompt::Instance->HideQuestion(); // as a hit on the player closes it
    play(0.4f);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    press("Interact");
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Question) << "it asks again";
}

}
