/*
 * Builds one house in which vines, goop, ice, chains and a vase plant guard the same Book, Door
 * and Portal, then unlocks a barrier by a direct call and looks at what it lets go. Door locks and
 * unlocked elements are kept in the profile and outlast visit(), while visit() builds the scene
 * objects anew. Since the barriers share what they guard, each test unlocks just the ones it is
 * about and reads the result before another can change it.
 */
#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/world/world_test.hpp"
#include "world/doors/door.hpp"
#include "world/mistic/barriers/death_plant.hpp"
#include "world/mistic/barriers/plants.hpp"
#include "world/pickables/pickable_object.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using namespace Tarsel::Mistic;
using testing::ElementsAre;

namespace {

class Barriers : public test::WorldTest {
protected:
    void SetUp() override
    {
        write("plant.yaml", R"(
type: AnimatorGraph
Parameters: {Grow: trigger}
Layers:
  - Name: Base
    States: {Small: {}}
)");
        house(R"(
  Door: {position: [0, 0, 40], Tarsel_Door: {DoorID: HouseGuest}}
  Portal: {position: [0, 0, 50], Tarsel_ScenePortal: {}}
  Book: {position: [0, 0, 60], Tarsel_PickableObject: {Id: Book1, IsLocked: true}}
  Vines: {Tarsel_MisticDeathPlant: {GlyphId: 3, Type: Death, PlantMaterial: {Color: "#204020"}, ScenePortal: Portal, Pickable: Book}}
  GoopA: {Tarsel_MisticGoop: {GlyphId: 0, Type: Blood, GoopPartA: GoopB, GoopPartB: GoopC, LockedDoor: Door}}
  GoopB: {Tarsel_MisticGoop: {GlyphId: 1, Type: Blood, GoopPartA: GoopA, GoopPartB: GoopC, LockedDoor: Door}}
  GoopC: {Tarsel_MisticGoop: {GlyphId: 2, Type: Blood, GoopPartA: GoopA, GoopPartB: GoopB, LockedDoor: Door}}
  Frost: {Tarsel_MisticIce: {GlyphId: 0, Type: Sun, Ice: ./Block, Object: Book}, children: {Block: {}}}
  Chain: {Tarsel_MisticChain: {GlyphId: 0, Type: Light, LockedDoor: Door, Pickable: Book, DelayBeforeUnlock: 1, SpeedUnlock: 0.1}}
  Vase:
    Tarsel_MisticPlantOfLife: {GlyphId: 0, Type: Life, PickableObj: Book, Door: Door, PlantAnimator: ./Plant}
    children: {Plant: {Animator: {Graph: plant.yaml}}}
)");
        visit();
        // The lock has to be in the profile before time runs, because a chain that finds its door
        // unlocked lets go of the book and disappears. The 0.45 s then carry the elements past
        // their delayed start-up, so the tests begin with working barriers.
        profiles().LockDoor(DoorId::HouseGuest);
        play(0.45f);
    }

    template <class T>
    engine::Ref<T> part(std::string_view name)
    {
        // Gives null both when the object is gone and when the object is there without the
        // component, so a test that wants to tell the two apart has to call find() as well.
        const engine::Ref<engine::Object> found = find(name);
        return found ? found->get<T>() : nullptr;
    }

    bool bookLocked() { return find<Tarsel_PickableObject>("Book")->IsLocked; }
    Scene::Tarsel_ScenePortal& portal() { return *find<Scene::Tarsel_ScenePortal>("Portal"); }
    // Asks the profile rather than the door object, which is also where a barrier's unlocking of
    // the door becomes visible.
    bool doorLocked() { return profiles().CheckLockedDoor(DoorId::HouseGuest); }
};

TEST_F(Barriers, TheGoopOpensItsDoorWithItsLastPart)
{
    part<Tarsel_MisticGoop>("GoopA")->UnlockElement();
    part<Tarsel_MisticGoop>("GoopB")->UnlockElement();
    EXPECT_TRUE(doorLocked());
    // Long enough for the two unlocked parts to be removed, so that GoopC is left with references
    // to objects that no longer exist. It has to count those as unlocked, or the door could not
    // open after a pause between the parts.
    play(0.55f);
    EXPECT_FALSE(find("GoopA"));
    EXPECT_FALSE(find("GoopB"));
    part<Tarsel_MisticGoop>("GoopC")->UnlockElement();
    EXPECT_FALSE(doorLocked()) << "the absent parts count as unlocked";
}

TEST_F(Barriers, VinesHoldThePortalWhileLockedAndFreeTheirObjectOnceDissolved)
{
    // Set by hand to show that the locked vines write the flag again and again instead of once at
    // start-up.
    portal().CanLoadScene = true;
    frames();
    EXPECT_FALSE(portal().CanLoadScene) << "closed again every frame";
    part<Tarsel_MisticDeathPlant>("Vines")->UnlockElement();
    EXPECT_TRUE(portal().CanLoadScene);
    // The record is the GlyphId followed by the Type, so 3 and Death give "3Death".
    EXPECT_THAT(profile().MisticElementsLocked, ElementsAre("3Death"));
    // The dissolve lasts more than one second and less than two, and the book is let go at its
    // end, unlike the portal, which opens within the unlock call.
    play(1);
    EXPECT_TRUE(bookLocked()) << "during the dissolve";
    play(1);
    EXPECT_FALSE(find("Vines"));
    EXPECT_FALSE(bookLocked());
}

TEST_F(Barriers, VinesFoundUnlockedOpenTheirPortalAndLetGoOfTheirObjectAtOnce)
{
    // Recorded before the visit so that the new vines find it at start-up. At 0.45 s they have
    // been found unlocked but not yet removed, which is the moment when portal and book are
    // checked; 0.15 s more completes the removal.
    profiles().UnlockMisticElement("3Death");
    visit();
    play(0.45f);
    EXPECT_TRUE(portal().CanLoadScene);
    EXPECT_FALSE(bookLocked()) << "before its removal";
    play(0.15f);
    EXPECT_FALSE(find("Vines"));
}

TEST_F(Barriers, MeltedIceFreesItsObjectAndKeepsItsPlace)
{
    part<Tarsel_MisticIce>("Frost")->UnlockElement();
    frames();
    EXPECT_FALSE(bookLocked());
    // Just the ice component and its Block go. The Frost object stays, so find() succeeds where
    // part() gives null.
    EXPECT_TRUE(find("Frost"));
    EXPECT_FALSE(find("Frost/Block"));
    EXPECT_FALSE(part<Tarsel_MisticIce>("Frost"));
}

TEST_F(Barriers, TheVasePlantWaitsForItsDoor)
{
    auto vase = part<Mistic::Tarsel::Tarsel_MisticPlantOfLife>("Vase");
    // A refused unlock leaves nothing behind: the same call succeeds once the door is open in the
    // profile.
    vase->UnlockElement();
    EXPECT_FALSE(vase->IsUnlocked) << "behind a locked door";
    profiles().UnlockDoor(DoorId::HouseGuest);
    vase->UnlockElement();
    EXPECT_TRUE(vase->IsUnlocked);
    EXPECT_THAT(heard(), testing::Contains("play_sx_env_puzzle_plant_dropbook on Vase"));
    play(0.15f);
    EXPECT_FALSE(find("Vase"));
}

TEST_F(Barriers, AVasePlantFoundUnlockedShowsGrown)
{
    profiles().UnlockDoor(DoorId::HouseGuest);
    part<Mistic::Tarsel::Tarsel_MisticPlantOfLife>("Vase")->UnlockElement();
    play(0.15f);
    visit();
    auto vase = part<Mistic::Tarsel::Tarsel_MisticPlantOfLife>("Vase");
    // Switched off before any time is played, ahead of the start-up that finds the record, so that
    // the vase stays to be looked at. The reference is fetched after visit() because the earlier
    // vase was removed.
    vase->DestroyIfUnlocked = false;
    play(0.45f);
    EXPECT_TRUE(vase->IsUnlocked);
    EXPECT_TRUE(find<engine::Animator>("Vase/Plant")->getBool("Grow")) << "found grown, it shows grown";
}

TEST_F(Barriers, ChainsHoldTheirObjectAndDoorUntilTheyBurst)
{
    EXPECT_TRUE(bookLocked());
    part<Tarsel_MisticChain>("Chain")->UnlockElement();
    // No time is played before these two checks, so door and book have to be released inside the
    // unlock call, while the chain itself may take up to 1.3 s to vanish.
    EXPECT_FALSE(doorLocked());
    EXPECT_FALSE(bookLocked());
    play(1.3f);
    EXPECT_FALSE(find("Chain")) << "dissolved";
}

TEST_F(Barriers, AChainsPoweredSoundEndsWhenTheAmuletIsLowered)
{
    // Raised before the power starts, since an element under power drops it on the next frame if
    // the amulet is down.
    flags().IsUsingAmulet = true;
    part<Tarsel_MisticChain>("Chain")->StartReceivingPower();
    EXPECT_THAT(heard(), testing::Contains("play_sx_int_chains_amulet on Chain"));
    flags().IsUsingAmulet = false;
    frames(2);
    EXPECT_FALSE(part<Tarsel_MisticChain>("Chain")->IsReceivingPower);
    EXPECT_THAT(heard(), testing::Contains("stop_sx_int_chains_amulet on Chain")) << "the loop does not play on";
}

TEST_F(Barriers, AChainWhoseDoorIsOpenedElsewhereLetsGoOfItsObject)
{
    // The chain is not told of this. It has to notice the change in the profile by itself within
    // two frames.
    profiles().UnlockDoor(DoorId::HouseGuest);
    frames(2);
    EXPECT_FALSE(find("Chain"));
    EXPECT_FALSE(bookLocked());
}

}
