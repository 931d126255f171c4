/*
 * Checks rigid bodies by building small scenes from text, running them for some seconds, frames or
 * physics steps, and comparing poses, velocities and recorded contacts with values worked out by
 * hand. The expected numbers rest on a step of 0.02 seconds and gravity of 9.81. Tests that loop
 * over cases destroy their object and run a frame before the next case, so that cases do not meet.
 * Contact tests read what the recorders wrote into the fixture's shared log.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BodyTest : public test::PhysicsTest {
protected:
    // Pastes the fields into the braces of the RigidBody entry, so they must be written as "Name:
    // value" pairs split by commas; an empty string leaves the body at its defaults. The doubled
    // braces are how fmt writes a single one.
    Ref<RigidBody> ball(const std::string& fields = "", Vec3 at = {0, 10, 0})
    {
        return add(fmt::format("Ball: {{position: [{}, {}, {}], SphereCollider: {{Radius: 0.25}}, RigidBody: {{{}}}}}",
                       at.x, at.y, at.z, fields))
            ->get<RigidBody>();
    }
};

TEST_F(BodyTest, GravityDragAndKinematicMoveAsWritten)
{
    struct Case {
        std::string fields;
        float height; ///< after a second
    };
    // Free fall covers 0.5 * 9.81 = 4.905 in a second, which leaves 5.095. Under a drag of 50 the
    // speed stays near 9.81 * 0.02 = 0.196, so the ball sinks about 0.196, just more than the
    // tolerance of 0.15 and thus still told apart from a ball that hangs still.
    const std::vector<Case> cases{
        {"", 10 - 0.5f * 9.81f}, {"UseGravity: false", 10}, {"IsKinematic: true", 10},
        {"FreezePosition: {Y: true}", 10}, {"Drag: 50", 10 - 9.81f * 0.02f}, // sinks at what gravity adds in one step
    };
    for (const Case& row : cases) {
        const Ref<RigidBody> body = ball(row.fields);
        play(1);
        // The step's grid does not meet the frames' exactly.
        EXPECT_NEAR(body->object().position().y, row.height, 0.15f) << row.fields;
        body->object().destroy();
        frames();
    }
}

TEST_F(BodyTest, VelocityForceAccelerationAndImpulseChangeTheMotion)
{
    struct Case {
        std::function<void(RigidBody&)> push;
        float speed; ///< along x afterwards
    };
    // The mass is 2, so an impulse of 4 gives a speed of 2, and a force of 100 gives 50 * 0.02 = 1
    // over one step. An acceleration leaves the mass out: 100 * 0.02 = 2.
    const std::vector<Case> cases{
        {[](RigidBody& body) {
             body.setVelocity({3, 0, 0});
         },
            3},
        {[](RigidBody& body) {
             body.addImpulse({4, 0, 0});
         },
            2},
        {[](RigidBody& body) {
             body.addForce({100, 0, 0});
         },
            100 / 2.0f * 0.02f},
        {[](RigidBody& body) {
             body.addAcceleration({100, 0, 0});
         },
            100 * 0.02f},
    };
    for (const Case& row : cases) {
        const Ref<RigidBody> body = ball("UseGravity: false, Mass: 2");
        step();
        row.push(*body);
        step();
        EXPECT_NEAR(body->velocity().x, row.speed, 1e-3f);
        const float before = body->object().position().x;
        // A second step without a new push shows that force and acceleration last for one step:
        // were the force still acting, the speed would be 2 and the move 0.04 instead of 0.02.
        step();
        EXPECT_NEAR(body->object().position().x - before, row.speed * 0.02f, 1e-3f);
        body->object().destroy();
        frames();
    }
}

TEST_F(BodyTest, KinematicBodyHasNoVelocity)
{
    const Ref<RigidBody> body = ball("IsKinematic: true");
    // Both pushes must be dropped, not kept for later, hence the exact comparisons after half a
    // second.
    body->setVelocity({1, 0, 0});
    body->addImpulse({1, 0, 0});
    play(0.5f);
    EXPECT_EQ(body->velocity(), Vec3());
    EXPECT_EQ(body->object().position(), Vec3(0, 10, 0));
}

TEST_F(BodyTest, FrozenRotationKeepsABoxOnItsEdge)
{
    floor();
    const Ref<Object> free = add("Free: {position: [0, 1, 0], rotation: [0, 0, 30], BoxCollider: {}, RigidBody: {}}");
    const Ref<Object> upright = add("Upright: {position: [3, 1, 0], rotation: [0, 0, 30], BoxCollider: {}, RigidBody: "
                                    "{FreezeRotation: {Z: true}}}");
    play(2);
    // The free box turns from 30 degrees to a flat side, at least 30 degrees away, so 20 is a
    // bound with room to spare.
    EXPECT_GT(angle(free->rotation(), fromEuler(0, 0, 30)), 20) << "tumbled flat";
    EXPECT_LT(angle(upright->rotation(), fromEuler(0, 0, 30)), 0.5f);
    // A unit box tilted by 30 degrees reaches 0.5 * (cos 30 + sin 30) = 0.68 below its centre. It
    // therefore comes to rest near 0.68, clearly under its starting height of 1.
    EXPECT_LT(upright->position().y, 0.9f) << "fell";
}

TEST_F(BodyTest, RestingBodySleepsAndWakesWhenDisturbed)
{
    const Ref<Object> ground = floor();
    const Ref<RigidBody> body = add("Crate: {position: [0, 0.5, 0], BoxCollider: {}, RigidBody: {}}")->get<RigidBody>();
    EXPECT_TRUE(playUntil([&] { return body->isSleeping(); }, 3));
    EXPECT_EQ(body->velocity(), Vec3()) << "a sleeping body is still";

    body->addImpulse({0, 1, 0});
    EXPECT_FALSE(body->isSleeping());
    EXPECT_TRUE(playUntil([&] { return body->isSleeping(); }, 5));

    // Settings written again as they are, as a step might, leave it asleep.
    body->setKinematic(false);
    // These repeat the values that the crate already has; a setter that woke the body regardless
    // would keep a crate from sleeping when a step writes its settings each time.
    body->setUsesGravity(true);
    body->freezePosition({});
    body->freezeRotation({});
    step();
    EXPECT_TRUE(body->isSleeping());

    // The floor goes away.
    ground->setPosition({0, -0.6f, 0});
    step();
    EXPECT_FALSE(body->isSleeping());
    play(0.5f);
    // The floor's top went from 0 to -0.1, so the crate comes to rest near 0.4. The bound lies
    // between that and the old 0.5.
    EXPECT_LT(body->object().position().y, 0.45f);
}

TEST_F(BodyTest, FastBodyIsSweptAndStopsAtAThinWall)
{
    add("Wall: {position: [0, 0, 5], BoxCollider: {Size: [8, 4, 0.05]}}");
    const Ref<RigidBody> bullet = ball("UseGravity: false", {0, 0, 0});
    // At 300 a second the ball covers 6 units in a step of 0.02, from z 0 to beyond the wall at 5,
    // which is 0.05 thick. Testing just the end of each step would miss the wall.
    bullet->setVelocity({0, 0, 300});
    // And one of two colliders, whose centre is not its object's.
    const Ref<Object> pair = add(R"(
Pair:
  position: [2, 0, 0]
  RigidBody: {UseGravity: false}
  SphereCollider: {Radius: 0.2, Center: [0, 0, 0.3]}
  SphereCollider#2: {Radius: 0.2, Center: [0, 0, -0.3]}
)");
    pair->get<RigidBody>()->setVelocity({0, 0, 300});
    play(0.5f);
    EXPECT_LT(bullet->object().position().z, 5);
    EXPECT_LT(pair->position().z, 5);
}

/// Lifts its object by a centimetre in every frame step.
class Lifter : public Component {
    void onFrame() override { object().translate({0, 0.01f, 0}, Space::World); }
};

TEST_F(BodyTest, PoseWrittenFromAFrameStepReachesTheBodyAtEveryFrameRate)
{
    types.add<Lifter>();
    // At 20 frames a second a frame spans two or three steps, at 144 most frames have none. A lift
    // could be overwritten by a step in the first case, or forgotten before the next step in the
    // second.
    for (int rate : {20, 60, 144}) {
        framesPerSecond = rate;
        const Ref<RigidBody> body = ball("UseGravity: false", {0, 0, 0});
        body->setVelocity({1, 0, 0});
        const Ref<Lifter> lifter = body->object().add<Lifter>();
        const float before = body->object().position().x;
        // As many frames as the rate make one second, so the lifts add up to 0.2, 0.6 and 1.44,
        // while a speed of 1 carries the ball one unit along x. The slack of 0.06 there is three
        // steps' worth of travel.
        frames(rate);
        // Not one lift lost, whether a frame had no step or several; and the steps went on moving it.
        EXPECT_NEAR(body->object().position().y, 0.01f * static_cast<float>(rate), 1e-4f) << rate;
        EXPECT_NEAR(body->object().position().x - before, 1, 0.06f) << rate;
        body->object().destroy();
        frames();
    }
}

TEST_F(BodyTest, CollidersUnderABodyFollowItAndMovedStaticOnesAreMet)
{
    const Ref<Object> door = add("Door: {position: [0, 1, 3], BoxCollider: {Size: [1, 2, 0.1]}}");
    const Ref<Object> cart = add(R"(
Cart:
  position: [0, 5, 0]
  RigidBody: {UseGravity: false}
  BoxCollider: {}
  children:
    Flag: {position: [0, 0, 2], SphereCollider: {Radius: 0.2}}
)");
    cart->get<RigidBody>()->setVelocity({2, 0, 0});
    play(1);
    // The cart has gone about 2 along x. Had the flag's collider stayed at x 0, a ray down at the
    // flag's present place would miss its radius of 0.2.
    const Vec3 flag = cart->findChild("Flag")->position();
    const std::optional<Hit> hit = physics().castRay(flag + Vec3(0, 1, 0), -Up, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "Flag");

    // A door leaf swings shut without a body, and a ball rolling that way meets it.
    door->setPosition({0, 1, 6});
    // The ball starts beyond the door's old place at z 3, so just the new one can stop it.
    // Unhindered it would reach z 7 within the second.
    const Ref<RigidBody> rolling = ball("UseGravity: false", {0, 1, 4});
    rolling->setVelocity({0, 0, 3});
    play(1);
    EXPECT_LT(rolling->object().position().z, 6);
}

/// Moves its object along x at a metre a second.
class Conveyor : public Component {
    void onFrame() override { object().translate({deltaTime(), 0, 0}, Space::World); }
};

TEST_F(BodyTest, KinematicPlatformMovedByCodeCarriesWhatStandsOnIt)
{
    types.add<Conveyor>();
    const Ref<Object> platform =
        add("Platform: {position: [0, -0.5, 0], BoxCollider: {Size: [4, 1, 4]}, RigidBody: {IsKinematic: true}}");
    const Ref<Object> crate = add("Crate: {position: [0, 0.5, 0], BoxCollider: {}, RigidBody: {}}");
    // The crate settles on the platform before the motion starts.
    play(0.5f);
    platform->add<Conveyor>();
    play(1.5f);
    // The platform travels about 1.5 meanwhile. A crate left behind would stay near x 0, far
    // outside the tolerance, and the platform, reaching 2 to either side, would still be under it.
    EXPECT_NEAR(crate->position().x, platform->position().x, 0.35f) << "carried, if slipping a little at first";
    EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
}

TEST_F(BodyTest, ContactsTellPointsAndNormalsOnEnterStayAndExit)
{
    floor();
    const Ref<Object> crate = add("Crate: {position: [2, 1, 0], BoxCollider: {}, RigidBody: {}, Recorder: {}}");
    // A recorder that is switched off is still expected to hear its contacts, as the log below
    // shows.
    crate->get<test::Recorder>()->setEnabled(false);
    EXPECT_TRUE(playUntil([&] { return !heard.empty(); }, 2));
    EXPECT_THAT(news(), ElementsAre("Floor contact-enter Crate", "Crate contact-enter Floor"));
    const Collision& first = crate->get<test::Recorder>()->collisions.at(0);
    EXPECT_EQ(&first.own.object(), crate.get());
    EXPECT_NEAR(first.point.y, 0, 0.05f);
    // The point may lie anywhere under the crate, which reaches 0.5 to either side of x 2; 0.05 is
    // slack.
    EXPECT_NEAR(first.point.x, 2, 0.55f);
    EXPECT_NEAR(dot(first.normal, Up), 1, 0.01f) << "away from the floor";
    const Collision& second = findObject("Floor")->get<test::Recorder>()->collisions.at(0);
    // Each side gets the normal that points towards itself, so the floor's is the crate's
    // reversed.
    EXPECT_NEAR(dot(second.normal, Up), -1, 0.01f);

    play(2);
    EXPECT_TRUE(crate->get<RigidBody>()->isSleeping());
    heard.clear();
    step();
    // Stays go on while the crate sleeps, one for each side in a step. The raw log is read here
    // because news() would drop them.
    EXPECT_THAT(heard, ElementsAre("Floor contact-stay Crate", "Crate contact-stay Floor"));
    heard.clear();
    crate->setPosition({2, 5, 0});
    step();
    EXPECT_THAT(news(), ElementsAre("Floor contact-exit Crate", "Crate contact-exit Floor"));
}

}

namespace {

TEST_F(BodyTest, ObjectsMadeAndRemovedDuringContactDispatchAreSafe)
{
    floor();
    add("Crate: {position: [0, 0.6, 0], BoxCollider: {}, RigidBody: {}, Recorder: {}}");
    // It starts at the same height as the crate, so both land together and its contact is still
    // waiting when the crate's handler runs.
    add("Other: {position: [3, 0.6, 0], BoxCollider: {}, RigidBody: {}, Recorder: {}}");
    test::Recorder::onContact = [&](test::Recorder& recorder, const Collision&) {
        // The check on the name keeps Late, which lands in the same place, from starting the chain
        // again.
        if (recorder.object().name() == "Crate") {
            add("Late: {position: [0, 0.6, 0], BoxCollider: {}, RigidBody: {}, Recorder: {}}");
            findObject("Other")->setActive(false);
            // The handler destroys the very object whose recorder is being called, so the dispatch
            // has to cope with an object that goes while its own contact is told.
            recorder.object().destroy();
        }
    };
    EXPECT_TRUE(playUntil([&] { return !findObject("Crate"); }, 1));
    EXPECT_TRUE(playUntil([&] { return std::ranges::count(heard, "Late contact-enter Floor") == 1; }, 1));
    EXPECT_EQ(std::ranges::count(heard, "Other contact-enter Floor"), 0) << "switched off before it was told";
}

}
