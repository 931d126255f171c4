/*
 * Exercises three kinds of story object: paired chests that give one object between them, a dream
 * catcher that shields a zone in cycles, and a blood pool that frees an object and a portal once
 * drained. Each fixture builds its scene from text, visits it and plays 0.45 s so that the objects
 * have settled before a test begins. The tests then call UnlockElement themselves and check just
 * before and just after a change is due. Chests leave a record in the profile that later visits
 * read, while the catcher leaves none.
 */
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/world/world_test.hpp"
#include "world/mistic/story/blood.hpp"
#include "world/mistic/story/story_objects.hpp"
#include "world/pickables/pickable_object.hpp"

using namespace Tarsel;
using namespace Tarsel::Mistic;
using ChestState = Tarsel_MisticChest::State;
using Tarsel::Interaction::Tarsel_PickableObject;

namespace {

class Chests : public test::WorldTest {
protected:
    void SetUp() override
    {
        // Each chest names the other as its partner and both bar the same portal, so whichever is
        // unlocked last has to free it. Only Second has a lid, which gives one opening that takes
        // time to turn and one that does not.
        house(R"(
  Portal: {position: [0, 0, 50], Tarsel_ScenePortal: {}}
  First: {Tarsel_MisticChest: {GlyphId: 0, Type: Blood, Other: Second, Portals: [Portal]}}
  Second:
    Tarsel_MisticChest: {GlyphId: 1, Type: Blood, Other: First, Portals: [Portal], ChestLid: ./Lid, OpenLidTransform: ./Open, LidOpeningSpeed: 90}
    children:
      Lid: {}
      Open: {rotation: [-80, 0, 0]}
)");
        visit();
        play(0.45f);
    }

    // Checks the object before asking for its component, so a chest that has been removed gives
    // null instead of a call through an empty reference.
    template <class T>
    engine::Ref<T> part(std::string_view name)
    {
        const engine::Ref<engine::Object> found = find(name);
        return found ? found->get<T>() : nullptr;
    }
};

TEST_F(Chests, TheSecondChestOpensOnlyAfterItsPartnerAndGivesItsObject)
{
    EXPECT_FALSE(find<Scene::Tarsel_ScenePortal>("Portal")->CanLoadScene);
    part<Tarsel_MisticChest>("First")->UnlockElement();
    EXPECT_EQ(part<Tarsel_MisticChest>("First")->state, ChestState::Idle);
    // True means that the element was recorded by UnlockElement, whatever the name suggests; the
    // key is GlyphId and Type joined, so First is 0Blood and Second is 1Blood. The first chest
    // stays Idle, yet its unlocking is already kept.
    EXPECT_TRUE(profiles().MistcElementLocked("0Blood"));

    // At a speed of 90, a quarter-second frame gives a step of 22.5, so a fourth unclamped step
    // would reach 90 against the 80 degrees of Open.
    framesPerSecond = 4; // long frames must not carry the lid past open
    part<Tarsel_MisticChest>("Second")->UnlockElement();
    EXPECT_EQ(states().CurrentState, GameState::Puzzle);
    play(1.5f);
    EXPECT_LT(engine::angle(find("Second/Lid")->localRotation(), find("Second/Open")->localRotation()), 0.01f);
    EXPECT_TRUE(profiles().MistcElementLocked("1Blood"));
    // Back to short frames, since 0.6 s is not a whole number of quarter-second ones.
    framesPerSecond = 60;
    play(0.6f);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::SwanHeart));
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Portal")->CanLoadScene);
    EXPECT_FALSE(part<Tarsel_MisticChest>("First")) << "its partner's component goes";
    play(1.05f);
    EXPECT_FALSE(find("Second"));
}

TEST_F(Chests, OnTheNextVisitTheSecondChestOpensAlone)
{
    part<Tarsel_MisticChest>("First")->UnlockElement();
    // Only First is recorded at this point, so the new visit removes it and leaves Second with a
    // partner that no longer exists.
    visit();
    play(0.6f);
    EXPECT_FALSE(find("First")) << "found unlocked";
    part<Tarsel_MisticChest>("Second")->UnlockElement();
    EXPECT_EQ(part<Tarsel_MisticChest>("Second")->state, ChestState::CanOpen) << "a removed partner counts as unlocked";
}

TEST_F(Chests, AChestWithoutALidOpenedLastGivesItsObjectAndEndsThePuzzleState)
{
    // The reverse order: Second is unlocked first and has to wait, then First opens and hands over
    // the object although it has no lid to turn.
    part<Tarsel_MisticChest>("Second")->UnlockElement();
    EXPECT_EQ(part<Tarsel_MisticChest>("Second")->state, ChestState::Idle) << "its partner is still locked";
    part<Tarsel_MisticChest>("First")->UnlockElement();
    EXPECT_EQ(states().CurrentState, GameState::Puzzle);
    play(0.7f);
    EXPECT_EQ(states().CurrentState, GameState::ShowItem);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::SwanHeart));
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Portal")->CanLoadScene);
}

TEST_F(Chests, OnceTheirObjectIsTakenTheChestsBarNoPortal)
{
    // Neither chest has been unlocked here; the collected object alone has to keep them from
    // barring the portal on the next visit.
    profiles().CollectObject(ObjectId::SwanHeart, 1);
    visit();
    play(0.45f);
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Portal")->CanLoadScene);
}

class DreamCatchers : public test::WorldTest {
protected:
    void SetUp() override
    {
        // DreamCatcherColl points at the catcher's own collider, and the zone lies at the origin.
        // With a duration of 2 and a delay of 1, a full cycle takes 3 s.
        house(R"(
  Catcher:
    BoxCollider: {Size: [0.5, 0.5, 0.5]}
    Tarsel_MisticDreamCatcher: {Type: Death, Effect1: ./Idle, Effect2: ./Lit, Effect3: ./Glow, DreamCatcherColl: ., SafeZone: Zone, EffectDuration: 2, EffectDelay: 1}
    children: {Idle: {}, Lit: {}, Glow: {}}
  Zone: {BoxCollider: {Size: [4, 2, 4], IsTrigger: true}, Tarsel_SafeDreamCatcherZone: {}}
)");
        visit();
        play(0.45f);
    }

    Tarsel_MisticDreamCatcher& catcher() { return *find<Tarsel_MisticDreamCatcher>("Catcher"); }
};

TEST_F(DreamCatchers, ACatcherShieldsItsZoneRestsAndStartsAgain)
{
    EXPECT_TRUE(flags().IsInsideDreamCatcher);
    catcher().UnlockElement();
    EXPECT_TRUE(find("Catcher/Lit")->activeSelf());
    EXPECT_FALSE(find<engine::BoxCollider>("Catcher")->enabled()) << "the ray passes through";
    EXPECT_TRUE(profile().MisticElementsLocked.empty()) << "never recorded";
    // 2.05 s is just past the duration of 2, when the effect and the shield end; one more second
    // makes 3.05 s, just past duration plus delay, when the catcher starts again.
    play(2.05f);
    EXPECT_FALSE(find("Catcher/Idle")->activeSelf());
    EXPECT_FALSE(flags().IsInsideDreamCatcher);
    play(1);
    EXPECT_TRUE(find("Catcher/Idle")->activeSelf());
    EXPECT_TRUE(find("Zone")->activeSelf()) << "its restart switches the zone on";
    // The zone is active again before the flag is, so a few more frames are played for the player
    // to be noticed inside it.
    play(0.05f);
    EXPECT_TRUE(flags().IsInsideDreamCatcher);
}

}

namespace {

class BloodPools : public test::WorldTest {
protected:
    void SetUp() override
    {
        // The ring starts locked and the portal closed in the scene text itself, so finding both
        // free at the end can only come from draining the pool.
        house(R"(
  Portal: {position: [0, 0, 50], Tarsel_ScenePortal: {CanLoadScene: false}}
  Ring: {position: [0, 0, 60], Tarsel_PickableObject: {Id: ToyClaw, IsLocked: true}}
  Pool:
    MeshRenderer: {Mesh: plane}
    Tarsel_MisticBlood: {GlyphId: 4, Type: Blood, MeshFilterObjA: ., MeshFilterObjB: ./Edge, PickableObj: Ring, Portal: Portal, MeltScale: 0.5}
    children:
      Edge: {MeshRenderer: {Mesh: cube}}
)");
        visit();
        play(0.45f);
    }
};

TEST_F(BloodPools, ThePoolCrawlsAndDrainingItFreesWhatItHolds)
{
    const auto surface = [&] { return find<engine::MeshRenderer>("Pool")->ownMesh()->positions(); };
    // Held as a separate vector: a reference to the live mesh would follow the crawl and compare
    // equal to itself.
    const std::vector<engine::Vec3> before = surface();
    play(0.2f);
    EXPECT_NE(surface(), before) << "it crawls";
    find<Tarsel_MisticBlood>("Pool")->UnlockElement();
    EXPECT_THAT(heard(),
        testing::IsSupersetOf({"play_sx_env_blood_drain_tub on Pool", "play_mx_generic_sti_solve_puzzle on Pool"}));
    // Brackets the release: still locked 2.9 s after draining begins, free by 3.1 s.
    play(2.9f);
    EXPECT_TRUE(find<Tarsel_PickableObject>("Ring")->IsLocked);
    play(0.2f);
    EXPECT_FALSE(find<Tarsel_PickableObject>("Ring")->IsLocked);
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Portal")->CanLoadScene);
}

}
