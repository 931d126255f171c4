/*
 * Follows pickable objects from the offer, through the record of the pick-up, to their absence on
 * the next visit. FinishPickableEvent is called directly and writes to the profile; after visit()
 * each object checks shortly after its start whether it should still be there. What it checks
 * depends on the kind: ordinary objects go by their id, orb halves, strings and pages by a number
 * of their own, and swords by how many are still needed.
 */
#include "tests/world/world_test.hpp"
#include "world/pickables/pickable_object.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Pickables : public test::WorldTest {
protected:
    // The fields follow a comma that is already in the text, so they are given without a leading
    // one. An empty string leaves a trailing comma, which YAML allows in braces.
    void placeKey(const std::string& fields)
    {
        house(R"(
  Key:
    position: [0, 0, 1]
    BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
    Tarsel_PickableObject: {Id: KitchenKey, )"
            + fields + "}\n");
        visit();
        play(0.1f);
    }

    engine::Ref<Tarsel_PickableObject> key()
    {
        const engine::Ref<engine::Object> found = find("Key");
        return found ? found->get<Tarsel_PickableObject>() : nullptr;
    }
};

TEST_F(Pickables, OnlyAFacedUnlockedObjectIsOffered)
{
    placeKey("");
    EXPECT_TRUE(flags().CanPickup);
    EXPECT_EQ(player().PActions->GetPickableObject(), key());

    struct Case {
        float yaw;
        bool locked;
        bool offered;
    };
    // The key lies straight ahead, so the yaw is the angle away from it: 84 degrees is offered and
    // 86 is not. The last case repeats the facing of the locked one without the lock, to show that
    // the offer comes back.
    for (const Case& c : {Case{84, false, true}, Case{86, false, false}, Case{0, true, false}, Case{0, false, true}}) {
        stand({}, c.yaw);
        key()->IsLocked = c.locked;
        play(0.05f);
        EXPECT_EQ(flags().CanPickup, c.offered) << c.yaw << (c.locked ? " locked" : "");
        EXPECT_EQ(bool(player().PActions->GetPickableObject()), c.offered) << c.yaw;
    }

    // The volume spans z from 0 to 2, so this is well outside it.
    stand({0, 0, -5});
    play(0.1f);
    EXPECT_FALSE(flags().CanPickup) << "left the volume";
}

TEST_F(Pickables, APickUpIsRecordedAndTheObjectStaysGoneOnTheNextVisit)
{
    placeKey("");
    key()->FinishPickableEvent();
    key()->FinishPickableEvent();
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::KitchenKey));
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::KitchenKey), 1) << "a key does not stack";
    EXPECT_TRUE(profiles().VisualizedGuide("BackpackTutorial"));

    visit();
    // The object is still there right after the visit, since its check runs a moment later; code
    // that looks too early will find it.
    EXPECT_TRUE(key());
    play(0.15f);
    EXPECT_FALSE(key()) << "collected before";
}

TEST_F(Pickables, SwordsAndGallonsComeInTwos)
{
    placeKey("");
    for (const ObjectId id : {ObjectId::Sword, ObjectId::Sword, ObjectId::GasGallon}) {
        // The id is read when the event finishes, so one object can stand in for three. Each call
        // adds two: 2 + 2 swords and 2 gallons.
        key()->Id = id;
        key()->FinishPickableEvent();
    }
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::Sword), 4);
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::GasGallon), 2);
}

TEST_F(Pickables, ASwordStaysWhileTheBladesInHandAreFewerThanTheEmptySwordPlaces)
{
    house("  Sword: {Tarsel_PickableObject: {Id: Sword}}\n");
    visit();
    // The decision is made at the start of a visit, so each change to the profile needs a new one
    // to take effect.
    const auto swordAfterVisit = [this] {
        visit();
        play(0.15f);
        return static_cast<bool>(find("Sword"));
    };
    // Three puzzles take a blade. Two in hand for three places keeps the sword, and solving one
    // puzzle makes it two for two, so the sword goes.
    profiles().CollectObject(ObjectId::Sword, 2);
    EXPECT_TRUE(swordAfterVisit()) << "two blades for three empty places";

    profiles().SolvePuzzle(PuzzleId::MoonchildSarcophagus);
    EXPECT_FALSE(swordAfterVisit()) << "two blades for two places";

    profiles().UseObject(ObjectId::Sword);
    profiles().UseObject(ObjectId::Sword);
    // Both blades are spent and one place is left, so zero is fewer than one and the sword
    // returns. With the last puzzle solved it is zero against zero, and it goes.
    profiles().SolvePuzzle(PuzzleId::DarknessAndLight);
    EXPECT_TRUE(swordAfterVisit()) << "none left for the statue";
    profiles().SolvePuzzle(PuzzleId::StatueOfTheSun);
    EXPECT_FALSE(swordAfterVisit()) << "every place filled";
}

TEST_F(Pickables, OrbHalvesAndStringsGoOnlyByTheirOwnRecord)
{
    house(R"(
  Counted: {Tarsel_PickableObject: {Id: OrbHalf1, OrbId: 3}}
  Uncounted: {Tarsel_PickableObject: {Id: OrbHalf1}}
  Other: {Tarsel_PickableObject: {Id: OrbHalf1, OrbId: 4}}
  String: {Tarsel_PickableObject: {Id: HealthString, HealthStringId: 1}}
)");
    visit();
    // Puts the shared id OrbHalf1 into the profile. The other two halves must stay all the same,
    // because one has a different OrbId and the other has none to look up.
    find<Tarsel_PickableObject>("Counted")->FinishPickableEvent();
    find<Tarsel_PickableObject>("String")->FinishPickableEvent();
    EXPECT_TRUE(profiles().VisualizedGuide("HealTip"));

    visit();
    play(0.15f);
    EXPECT_FALSE(find("Counted"));
    EXPECT_FALSE(find("String"));
    EXPECT_TRUE(find("Uncounted")) << "without an identity of its own";
    EXPECT_TRUE(find("Other")) << "another half of the same kind";
}

TEST_F(Pickables, APageIsRecordedByItsNumberAlone)
{
    house(R"(
  Page: {Tarsel_PickableObject: {Type: PageFile, PageId: 7}}
  SameIdPage: {Tarsel_PickableObject: {Type: PageFile, PageId: 8}}
)");
    visit();
    // A page without an id of its own has the amulet's. Collecting the amulet would therefore
    // remove both pages if they went by id.
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    find<Tarsel_PickableObject>("Page")->FinishPickableEvent();
    EXPECT_TRUE(profiles().CollectedPage(7));
    visit();
    play(0.15f);
    EXPECT_FALSE(find("Page"));
    EXPECT_TRUE(find("SameIdPage")) << "its id is the amulet's, which is collected, but pages go by number";
}

TEST_F(Pickables, StingersAndOneTimeTipsSound)
{
    house(R"(
  Camera: {Tarsel_PlayerCamera: {}}
  Book: {Tarsel_PickableObject: {Id: Book1}}
  Heart: {Tarsel_PickableObject: {Id: SwanHeart}}
  Amulet: {Tarsel_PickableObject: {Id: OldGodsAmulet}}
)");
    visit();
    play(0.1f);
    // Drops whatever sounded at the start, because the lists below are exact. Each later heard()
    // also covers just the pick-up before it.
    heard();
    find<Tarsel_PickableObject>("Book")->FinishPickableEvent();
    EXPECT_THAT(heard(), ElementsAre("play_mx_house_tome_collect_final_01 on Camera"));
    find<Tarsel_PickableObject>("Heart")->FinishPickableEvent();
    // The order matters here: the ambience stops before the stinger starts.
    EXPECT_THAT(heard(), ElementsAre("stop_mx_attic_amb on Camera", "play_mx_attic_sti_collect_swanheart on Camera"));
    EXPECT_TRUE(profiles().VisualizedGuide("SorryTipDeux"));
    find<Tarsel_PickableObject>("Amulet")->FinishPickableEvent();
    EXPECT_THAT(heard(),
        ElementsAre("stop_mx_house_sti_amulet_spawn on Amulet", "stop_mx_universal_sti_drone_nontonal_a on Amulet"));
}

TEST_F(Pickables, APickableThatGoesWhileOfferedTakesItsOfferWithIt)
{
    placeKey("");
    ASSERT_TRUE(flags().CanPickup);
    // Destroyed with the player still in the volume, so the object itself has to take back the
    // flag and the player's reference to it.
    key()->object().destroy();
    frames();
    EXPECT_FALSE(flags().CanPickup);
    EXPECT_FALSE(player().PActions->GetPickableObject());
}

TEST_F(Pickables, AnActivationWaitsForItsObjectFromAnySource)
{
    house(R"(
  Shown: {PickupActivation: {_ObjectActivationId: Crank}}
)");
    visit();
    play(0.15f);
    find("Shown")->setActive(false); // as the scene's content hides it
    profiles().CollectObject(ObjectId::Sword, 2);
    EXPECT_FALSE(find("Shown")->activeSelf());
    // The object is inactive and no frame is played before the check, so it has to be shown by the
    // collecting itself and not by an update of its own. The sword before it shows that other ids
    // are ignored.
    profiles().CollectObject(ObjectId::Crank, 1);
    EXPECT_TRUE(find("Shown")->activeSelf());
}

}
