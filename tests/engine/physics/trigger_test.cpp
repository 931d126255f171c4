/*
 * Moves kinematic shapes in and out of a trigger box and checks which enter, stay and exit
 * messages the Recorder components leave behind. The fixture puts Zone around the origin and Crate
 * ten metres off; a test then changes a pose, a component or a layer, runs physics steps and reads
 * the log through heard, count() or news(). The expectations rely on news() leaving out stays and
 * not repeating what an earlier call returned. Expected lists are ordered, so who hears first
 * matters too.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TriggerTest : public test::PhysicsTest {
protected:
    // Zone reaches from -1 to 1 on its three axes. Crate starts at x = 10, well clear of it, so a
    // later move to x = 0.5 is what brings the two together.
    void SetUp() override
    {
        zone = add("Zone: {BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Recorder: {}}");
        crate = add("Crate: {position: [10, 0, 0], RigidBody: {IsKinematic: true}, BoxCollider: {}, Recorder: {}}");
        frames();
    }

    Ref<Object> zone;
    Ref<Object> crate;
};

TEST_F(TriggerTest, EnterStayAndExitReachBothObjectsEveryStep)
{
    // The stays are compared with the clock's own step count, not with the 144 frames that a
    // second takes here, so the check does not depend on how steps fall into frames.
    framesPerSecond = 144;
    crate->setPosition({0.5f, 0, 0});
    step();
    EXPECT_THAT(heard, ElementsAre("Zone enter Crate", "Crate enter Zone"));
    heard.clear();

    // Stays come every step, also while nothing moves.
    const std::uint64_t before = running().clock().physicsStepCount();
    play(1);
    const int steps = static_cast<int>(running().clock().physicsStepCount() - before);
    EXPECT_EQ(count("Zone stay Crate"), steps);
    EXPECT_EQ(count("Crate stay Zone"), steps);
    EXPECT_THAT(news(), IsEmpty());
    EXPECT_THAT(zone->get<test::Recorder>()->stepTimes, testing::Each(Clock::PhysicsStep));

    EXPECT_EQ(zone->get<Collider>()->overlaps(), 1);
    EXPECT_EQ(crate->get<Collider>()->overlaps(), 1);

    crate->setPosition({10, 0, 0});
    step();
    EXPECT_THAT(news(), ElementsAre("Zone exit Crate", "Crate exit Zone"));
    EXPECT_EQ(zone->get<Collider>()->overlaps(), 0);
}

TEST_F(TriggerTest, PairsAreToldInTheOrderTheyCameToLife)
{
    const Ref<Object> second =
        add("Second: {position: [10, 0, 0], RigidBody: {IsKinematic: true}, SphereCollider: {}, Recorder: {}}");
    frames();
    // Second moves in before Crate does, yet Crate's pair is expected first because Crate was
    // added earlier.
    second->setPosition({-0.5f, 0, 0});
    crate->setPosition({0.5f, 0, 0});
    step();
    EXPECT_THAT(news(), ElementsAre("Zone enter Crate", "Crate enter Zone", "Zone enter Second", "Second enter Zone"));
}

TEST_F(TriggerTest, EnablingAnOverlappingVolumeEntersAndReparentingDoesNot)
{
    crate->setPosition({0.5f, 0, 0});
    // No step runs between the crate's move and this line, so the overlap has not been reported
    // when the collider goes off.
    zone->get<Collider>()->setEnabled(false);
    step();
    EXPECT_THAT(news(), IsEmpty());

    zone->get<Collider>()->setEnabled(true);
    step();
    EXPECT_THAT(news(), ElementsAre("Zone enter Crate", "Crate enter Zone"));

    const Ref<Object> holder = add("Holder: {position: [3, 0, 0]}");
    // Had the crate kept a local x of 0.5 under the holder, it would stand at 3.5, beyond the
    // zone's edge at 1, and an exit would be heard. The empty news therefore also needs its world
    // pose to hold.
    crate->setParent(holder);
    step();
    crate->setParent(nullptr, Keep::WorldPose);
    step();
    EXPECT_GT(count("Zone stay Crate"), 0);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(TriggerTest, NoExitForAVolumeDeactivatedOrDestroyed)
{
    for (const auto& leave : std::vector<std::function<void(Object&)>>{
             [](Object& object) { object.setActive(false); },
             [](Object& object) { object.get<Collider>()->setEnabled(false); },
             [](Object& object) { object.destroy(); },
         }) {
        const Ref<Object> visitor =
            add("Visitor: {position: [0.5, 0, 0], RigidBody: {IsKinematic: true}, BoxCollider: {}, Recorder: {}}");
        step();
        EXPECT_THAT(news(), ElementsAre("Zone enter Visitor", "Visitor enter Zone"));
        leave(*visitor);
        // Gives an exit that is told late the time to show up, on the zone's side as well as the
        // visitor's.
        play(0.2f);
        EXPECT_THAT(news(), IsEmpty());
        // A Ref turns false once its object is gone. Visitors that were merely switched off are
        // removed here, so the next round starts with an empty zone.
        if (visitor)
            visitor->destroy();
    }
}

TEST_F(TriggerTest, DisabledComponentsStillHearTriggers)
{
    zone->get<test::Recorder>()->setEnabled(false);
    crate->setPosition({0.5f, 0, 0});
    step();
    EXPECT_THAT(news(), ElementsAre("Zone enter Crate", "Crate enter Zone"));
}

TEST_F(TriggerTest, AMovingTriggerWithoutABodyReportsStaticFloorsAndAStillOneDoesNot)
{
    floor();
    const Ref<Object> figure = add(R"(
Figure:
  position: [5, 1, 0]
  children:
    Foot: {position: [0, -0.9, 0], SphereCollider: {Radius: 0.2, IsTrigger: true}, Recorder: {}}
)");
    // Foot's centre is at 1 - 0.9 = 0.1 with a radius of 0.2, so it dips into the floor from the
    // start, as Still does. Overlap alone stays silent; the parent's move to 0.9 is what makes
    // Foot's pair known.
    add("Still: {position: [8, 0, 0], SphereCollider: {Radius: 0.5, IsTrigger: true}, Recorder: {}}");
    play(0.2f);
    EXPECT_THAT(news(), IsEmpty());

    figure->setPosition({5, 0.9f, 0});
    step();
    EXPECT_THAT(news(), ElementsAre("Foot enter Floor", "Floor enter Foot"));
}

TEST_F(TriggerTest, ObjectsMadeAndDestroyedDuringDispatchAreSafe)
{
    // The hook also runs when Late enters, so the names limit it to the first meeting. Without
    // them it would act on Late's pair as well.
    test::Recorder::onEnter = [&](test::Recorder& recorder, Collider& other) {
        if (recorder.object().name() == "Zone" && other.object().name() == "Crate") {
            // Another visitor comes to life inside the zone, and the crate goes before it hears of the zone.
            add("Late: {position: [0, 0.5, 0], RigidBody: {IsKinematic: true}, BoxCollider: {}, Recorder: {}}");
            other.object().destroy();
            other.object().setActive(false);
        }
    };
    crate->setPosition({0.5f, 0, 0});
    step();
    // Crate's half of the pair is dropped, and Late's pair waits for the next step although Late
    // was added during this one.
    EXPECT_THAT(news(), ElementsAre("Zone enter Crate"));
    step();
    EXPECT_THAT(news(), ElementsAre("Zone enter Late", "Late enter Zone"));
    frames();
    EXPECT_FALSE(crate);
}

TEST_F(TriggerTest, LayersKeptApartByTheManifestDoNotMeet)
{
    write("manifest.yaml", "layers: [Default, Ground, Player, Enemy]\nresources: {Physics: physics.yaml}");
    write("physics.yaml", "type: PhysicsSettings\nApart: [{Layers: [Player], From: [Enemy, Ground]}]");
    // Boots again so that the two files just written take effect; the test then adds its own Zone.
    boot();
    add("Zone: {layer: Enemy, BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Recorder: {}}");
    add("Hero: {layer: Player, RigidBody: {IsKinematic: true}, SphereCollider: {}, Recorder: {}}");
    add("Other: {RigidBody: {IsKinematic: true}, SphereCollider: {}, Recorder: {}}");
    // The top is at -10.5 + 0.5 = -10 and the underside at -11, so a body below -11 has passed
    // right through.
    add("Ground: {layer: Ground, position: [0, -10.5, 0], BoxCollider: {Size: [10, 1, 10]}}");
    const Ref<Object> ball = add("Ball: {layer: Player, position: [0, -9, 0], RigidBody: {}, SphereCollider: {}}");
    play(1);
    EXPECT_THAT(news(), ElementsAre("Zone enter Other", "Other enter Zone"));
    EXPECT_FALSE(physics().layersCollide(layerNumber("Enemy"), layerNumber("Player")));
    EXPECT_TRUE(physics().layersCollide(layerNumber("Enemy"), layerNumber("Ground")));
    EXPECT_LT(ball->position().y, -11) << "fell through the ground";

    // A crate that rests on the ground goes through once it moves to a layer kept apart from it.
    const Ref<Object> crate = add("Crate: {position: [3, -9.5, 0], RigidBody: {}, BoxCollider: {}}");
    play(1);
    EXPECT_NEAR(crate->position().y, -9.5f, 0.05f);
    crate->setLayer(layerNumber("Player"));
    play(1);
    EXPECT_LT(crate->position().y, -11);

    // Code brings them together again.
    physics().setLayersCollide(layerNumber("Player"), layerNumber("Ground"), true);
    crate->setPosition({3, -9.5f, 0});
    // Takes away the speed gained in the fall, so the crate starts from rest where it lay before.
    crate->get<RigidBody>()->setVelocity({});
    play(1);
    EXPECT_NEAR(crate->position().y, -9.5f, 0.05f);
}

}
