/*
 * Checks how an upright capsule body gets about: falling, sliding along walls, climbing stairs,
 * riding a lift and giving way to what moves into it. It is driven in two ways, by root motion
 * added before each frame in walk(), or by velocity and gravity alone while play() runs; the
 * bodies of the second kind freeze their rotation about X and Z. The results are read from the
 * object's position, which is at the capsule's feet, and from clearance(), which measures down to
 * the ground with a ray. SetUp lays out the floor, wall and stairs that the tests' coordinates
 * refer to.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

constexpr float Rest = 0.02f; ///< how far above the ground a walker may stand

class WalkerTest : public test::PhysicsTest {
protected:
    void SetUp() override
    {
        floor();
        // The near face is at z = 5 - 0.5 = 4.5. A walker of radius 0.3 is therefore stopped at z
        // = 4.2.
        add("Wall: {position: [0, 1, 5], BoxCollider: {Size: [10, 2, 1]}}");
        // Five steps of 0.2 up towards -z, then a landing.
        add(R"(
Stairs:
  position: [10, 0, 0]
  children:
    Step1: {position: [0, 0.1, -1.15], BoxCollider: {Size: [2, 0.2, 0.3]}}
    Step2: {position: [0, 0.2, -1.45], BoxCollider: {Size: [2, 0.4, 0.3]}}
    Step3: {position: [0, 0.3, -1.75], BoxCollider: {Size: [2, 0.6, 0.3]}}
    Step4: {position: [0, 0.4, -2.05], BoxCollider: {Size: [2, 0.8, 0.3]}}
    Step5: {position: [0, 0.5, -2.35], BoxCollider: {Size: [2, 1.0, 0.3]}}
    Landing: {position: [0, 0.5, -4.5], BoxCollider: {Size: [2, 1.0, 4]}}
)");
    }

    // The capsule is 1.8 high with its centre at 0.9, so its lowest point is the object's own
    // position. The body text is pasted between the braces of RigidBody; left empty, it gives the
    // defaults.
    Ref<RigidBody> walker(Vec3 at, const std::string& body = "")
    {
        return add(fmt::format("Walker: {{position: [{}, {}, {}], RigidBody: {{{}}}, "
                               "CapsuleCollider: {{Center: [0, 0.9, 0], Radius: 0.3, Height: 1.8}}}}",
                       at.x, at.y, at.z, body))
            ->get<RigidBody>();
    }

    /// Root motion as an animation gives it, a frame's worth at a time.
    void walk(RigidBody& body, Vec3 perSecond, float seconds, float turnPerSecond = 0)
    {
        // The motion has to be added before the frame that uses it. The parts add up to perSecond
        // times seconds: one metre a second for 4 seconds makes 4 metres. A fraction of a frame at
        // the end is cut off.
        for (int i = 0; i < static_cast<int>(seconds * framesPerSecond); ++i) {
            const float dt = 1.0f / static_cast<float>(framesPerSecond);
            body.addRootMotion(perSecond * dt, angleAxis(turnPerSecond * dt, Up));
            frames();
        }
    }

    /// How far its feet stand above what is under them.
    static float clearance(const RigidBody& body)
    {
        const Vec3 feet = body.object().position();
        // The ray starts 0.1 above the feet, so that feet slightly sunk in still find the ground,
        // and the 0.1 is taken off again: a hit at 0.08 gives -0.02. Ground more than 0.9 below
        // the feet is out of reach and gives Infinity, which fails the upper limits.
        const std::optional<Hit> ground =
            physics().castRay(feet + Vec3(0, 0.1f, 0), -Up, 1, ~LayerMask::of({"Player"}));
        return ground ? ground->distance - 0.1f : Infinity;
    }
};

TEST_F(WalkerTest, RootMotionCapsuleFallsAndRestsOnTheGround)
{
    const Ref<RigidBody> body = walker({0, 1, 0});
    walk(*body, {0, 0, 0}, 1);
    EXPECT_GE(clearance(*body), 0);
    EXPECT_LE(clearance(*body), Rest);
    const Vec3 resting = body->object().position();
    play(0.5f);
    // The comparison is exact: without new motion the body must not creep at all.
    EXPECT_EQ(body->object().position(), resting) << "stands still";
    walk(*body, {0, 0, 1}, 1);
    EXPECT_NEAR(body->object().position().z, 1, 0.05f);
    EXPECT_LE(clearance(*body), Rest);
}

TEST_F(WalkerTest, WalkerSlidesAlongAWallAndTurns)
{
    const Ref<RigidBody> body = walker({0, 0, 3});
    // The speed along each axis is 2 / sqrt(2), about 1.41, which makes 2.83 metres in two
    // seconds. Unhindered, z would reach 5.83; x must still cover more than 2.2 of its 2.83.
    walk(*body, normalized(Vec3(1, 0, 1)) * 2.0f, 2);
    const Vec3 at = body->object().position();
    EXPECT_NEAR(at.z, 4.5f - 0.3f, 0.02f) << "stopped by the wall";
    EXPECT_GT(at.x, 2.2f) << "slid along it";
    EXPECT_LE(clearance(*body), Rest);

    walk(*body, {}, 1, 90);
    EXPECT_NEAR(body->object().euler().y, 90, 1);
}

TEST_F(WalkerTest, WalkerClimbsStairsAndWalksDownThem)
{
    const Ref<RigidBody> body = walker({10, 0, 0});
    // The landing begins at z = -2.5 with its top at 1. Four metres of motion may lose up to half
    // a metre on the steps and still pass.
    walk(*body, {0, 0, -1}, 4);
    EXPECT_LT(body->object().position().z, -3.5f);
    EXPECT_NEAR(body->object().position().y, 1, Rest);
    EXPECT_LE(clearance(*body), Rest);

    walk(*body, {0, 0, 1}, 4.5f);
    EXPECT_GT(body->object().position().z, 0);
    EXPECT_NEAR(body->object().position().y, 0, Rest);
}

TEST_F(WalkerTest, LimbsOfItsOwnDoNotStopAWalker)
{
    const Ref<RigidBody> body = walker({0, 0, 0});
    // The arm fills z from 0.31 to 0.41, just ahead of the capsule's 0.3, so it would bar the way
    // if it counted as an obstacle.
    const Ref<Object> arm =
        add("Arm: {position: [0, 1, 0.36], RigidBody: {IsKinematic: true}, BoxCollider: {Size: [0.1, 0.6, 0.1]}}");
    arm->setParent(body->object());
    const Ref<Object> hand =
        add("Hand: {position: [0, 0.8, 0.36], SphereCollider: {Radius: 0.1, IsTrigger: true}, Recorder: {}}");
    hand->setParent(body->object());
    body->object().add<test::Recorder>();
    walk(*body, {0, 0, 1}, 1);
    EXPECT_NEAR(body->object().position().z, 1, 0.05f);
    EXPECT_THAT(heard, testing::Not(testing::Contains(testing::HasSubstr("Arm"))));
}

TEST_F(WalkerTest, WalkerIsPushedOutOfWhatMovesIntoIt)
{
    const Ref<RigidBody> sunk = walker({-5, -0.1f, 0}, "FreezeRotation: {X: true, Z: true}");
    const Ref<RigidBody> body = walker({0, 0, 2}, "FreezeRotation: {X: true, Z: true}");
    play(0.5f);
    EXPECT_LE(clearance(*sunk), Rest);
    EXPECT_GE(sunk->object().position().y, 0);

    // The wall slides into it; it gives way.
    const Ref<Object> wall = findObject("Wall");
    // The wall's near face comes to 2.6 - 0.5 = 2.1 while the capsule reaches 2.3. The overlap of
    // 0.2 must push the walker back to 1.8.
    wall->setPosition({0, 1, 2.6f});
    play(0.5f);
    EXPECT_NEAR(body->object().position().z, 2.6f - 0.5f - 0.3f, 0.03f);
}

TEST_F(WalkerTest, WalkerSlidesDownWhatIsTooSteepToStandOn)
{
    // Tilted by 60 degrees, the lower end lies about 3 * sin 60 = 2.6 below the centre at y = 2.
    // It thus ends under the floor, and the walker can slide off onto the ground.
    add("Slope: {position: [-8, 2, 0], rotation: [-60, 0, 0], BoxCollider: {Size: [3, 0.2, 6]}}");
    const Ref<RigidBody> body = walker({-8, 3.2f, 0}, "FreezeRotation: {X: true, Z: true}");
    play(0.5f);
    const Vec3 held = body->object().position();
    EXPECT_GT(held.y, 0.5f) << "on the slope";
    play(0.5f);
    EXPECT_LT(body->object().position().y, held.y - 0.1f);
    EXPECT_GT(body->velocity().y, -5) << "no faster than it slides";
    play(5);
    EXPECT_LE(clearance(*body), Rest) << "at the foot of the slope, on the ground";
}

/// Moves its object up or down at a metre a second.
class Lift : public Component {
public:
    float Direction = 1;

private:
    void onFrame() override { object().translate({0, Direction * deltaTime(), 0}, Space::World); }
};

TEST_F(WalkerTest, WalkerRidesALiftUpAndDown)
{
    types.add<Lift>();
    const Ref<Object> cage = add("Cage: {position: [-10, 0.1, -8], BoxCollider: {Size: [2, 0.2, 2]}}");
    const Ref<RigidBody> body = walker({-10, 0.2f, -8}, "FreezeRotation: {X: true, Z: true}");
    play(0.5f);
    const Ref<Lift> lift = cage->add<Lift>();
    // The turn from up to down comes without a pause, so the walker must follow a floor that
    // suddenly drops away under it.
    for (float direction : {1.0f, -1.0f}) {
        lift->Direction = direction;
        for (int i = 0; i < 60; ++i) {
            frames();
            EXPECT_NEAR(body->object().position().y, cage->position().y + 0.1f, 0.05f) << direction << ", frame " << i;
        }
    }
}

TEST_F(WalkerTest, GreatDragStopsAWalkerOnTheSpotButLetsItSinkInTheAir)
{
    const Ref<RigidBody> body = walker({0, 0.5f, 0}, "FreezeRotation: {X: true, Z: true}");
    play(1);
    body->setVelocity({0, 0, 3});
    body->Drag = 80;
    step();
    step();
    const Vec3 stopped = body->object().position();
    play(0.5f);
    EXPECT_TRUE(nearlyEqual(body->object().position(), stopped));

    // In a second of falling it must sink by 0.1 to 0.3 metres: the drag slows the fall but does
    // not hold the body up.
    body->object().setPosition({0, 3, 0});
    play(1);
    EXPECT_LT(body->object().position().y, 3 - 0.1f);
    EXPECT_GT(body->object().position().y, 3 - 0.3f);
}

TEST_F(WalkerTest, UprightBodyWithoutRootMotionWalksOnItsVelocity)
{
    const Ref<RigidBody> body = walker({0, 0.5f, 0}, "FreezeRotation: {X: true, Z: true}");
    play(1);
    EXPECT_LE(clearance(*body), Rest);
    body->setVelocity({0, 0, 3});
    play(2);
    // Three metres a second for two seconds would lead to z = 6, so the wall at 4.5 less the
    // radius of 0.3 sets the end.
    EXPECT_NEAR(body->object().position().z, 4.2f, 0.02f);
    EXPECT_LE(clearance(*body), Rest);
}

TEST_F(WalkerTest, WalkerSetsOffTriggersAndItsFootTriggerReportsTheFloor)
{
    add("Zone: {position: [0, 1, 2], BoxCollider: {Size: [2, 2, 1], IsTrigger: true}, Recorder: {}}");
    const Ref<RigidBody> body = walker({0, 0.05f, 0});
    body->object().add<test::Recorder>();
    // The foot's centre is at most 0.1 above the walker's feet and its radius is 0.12, so it
    // reaches below them into the floor.
    const Ref<Object> foot =
        add("Foot: {position: [0.1, 0.1, 0], SphereCollider: {Radius: 0.12, IsTrigger: true}, Recorder: {}}");
    foot->setParent(body->object());
    walk(*body, {0, 0, 0.5f}, 0.5f);
    EXPECT_GT(count("Foot stay Floor"), 0);
    walk(*body, {0, 0, 1}, 2);
    EXPECT_GT(count("Zone enter Walker"), 0);
    EXPECT_GT(count("Walker contact-stay Floor"), 0);
}

}
