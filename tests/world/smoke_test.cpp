/*
 * Checks a seal of smoke that holds back a door, a portal, a sword and a statue's puzzle, first by
 * dissolving it in play and then by finding it already unlocked in the profile. Both tests begin
 * with start(), which sets up the locked state that the seal later has to undo.
 */
#include "puzzles/framework/puzzle_activator.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/world/world_test.hpp"
#include "world/doors/door.hpp"
#include "world/mistic/barriers/smoke.hpp"
#include "world/pickables/pickable_object.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using namespace Tarsel::Mistic;
using testing::Contains;

namespace {

class Smoke : public test::WorldTest {
protected:
    void SetUp() override
    {
        house(R"(
  Door: {position: [0, 0, 40], Tarsel_Door: {DoorID: HouseGuest}}
  Portal: {position: [0, 0, 50], Tarsel_ScenePortal: {}}
  Sword: {position: [0, 0, 60], Tarsel_PickableObject: {Id: Sword, IsLocked: true}}
  Statue: {position: [0, 0, 70], Tarsel_Puzzle: {Id: StatueOfTheSun}}
  StatueOffer: {position: [0, 0, 70], Tarsel_Puzzle_Activator: {Puzzle: Statue}}
  Seal:
    position: [0, 0, 30]
    Tarsel_MisticSmoke: {GlyphId: 0, Type: Darkness, Door: Door, Portal: Portal, Object: Sword,
      StatuePuzzle: StatueOffer, DarkMaterial: {Color: "#101010"}}
)");
    }

    // Kept out of SetUp because one test needs it afresh in each round of its loop. The door is
    // locked after the visit and before the 0.45 s are played.
    void start()
    {
        visit();
        profiles().LockDoor(DoorId::HouseGuest);
        play(0.45f);
    }

    Scene::Tarsel_ScenePortal& portal() { return *find<Scene::Tarsel_ScenePortal>("Portal"); }
    bool statueOffered() { return find<Puzzles::Tarsel_Puzzle_Activator>("StatueOffer")->enabled(); }
};

TEST_F(Smoke, TheSealHoldsUntilItHasDissolved)
{
    start();
    EXPECT_FALSE(portal().CanLoadScene);
    EXPECT_FALSE(statueOffered());
    const auto seal = find<Tarsel_MisticSmoke>("Seal");
    seal->UnlockElement();
    EXPECT_THAT(heard(), Contains("play_sx_env_slime_dissolve on Seal"));
    // The release is bracketed by frames: after 50 the seal and the barred portal must remain, and
    // after 110 the seal is gone and everything it held is free.
    frames(50);
    EXPECT_TRUE(find("Seal")) << "still dissolving";
    EXPECT_FALSE(portal().CanLoadScene);
    frames(60);
    EXPECT_FALSE(find("Seal"));
    EXPECT_TRUE(portal().CanLoadScene);
    EXPECT_FALSE(find<Tarsel_PickableObject>("Sword")->IsLocked);
    EXPECT_FALSE(profiles().CheckLockedDoor(DoorId::HouseGuest));
    EXPECT_TRUE(statueOffered()) << "the statue behind it can be reached at once";
}

TEST_F(Smoke, ASealFoundUnlockedFreesAllAndOffersTheStatueOnlyWhileUnsolved)
{
    for (const bool solved : {false, true}) {
        SCOPED_TRACE(solved);
        start();
        // The key is the seal's GlyphId followed by its Type, here 0 and Darkness; it has to match
        // the scene text above for the next visit to find the seal unlocked.
        profiles().UnlockMisticElement("0Darkness");
        if (solved)
            profiles().SolvePuzzle(PuzzleId::StatueOfTheSun);
        visit();
        play(0.45f);
        EXPECT_FALSE(find("Seal"));
        EXPECT_TRUE(portal().CanLoadScene);
        EXPECT_FALSE(find<Tarsel_PickableObject>("Sword")->IsLocked);
        EXPECT_EQ(statueOffered(), !solved);
        // Without this the second round would begin with the seal already recorded as unlocked,
        // and start() would not set up a held one.
        profiles().ClearProfile();
    }
}

}
