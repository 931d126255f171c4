/*
 * Checks that joints hold bodies at an anchor, keep the swing within its limit and let go when
 * switched off or when the connected body is gone. A joint without a connected body hangs from the
 * world. The tests compare the anchor's world position, or the height of the body, after some time
 * of play.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

class JointTest : public test::PhysicsTest {};

TEST_F(JointTest, LimbHangsFromItsAnchorWithinItsSwing)
{
    const Ref<Object> limb = add(R"(
Limb:
  position: [0, 5, 0]
  RigidBody: {}
  BoxCollider: {Size: [0.2, 1, 0.2]}
  Joint: {Anchor: [0, 0.5, 0], Axis: [0, -1, 0], SwingLimit: 30, TwistLimit: 10}
)");
    play(0.1f);
    // The push is hard enough to reach the limit of 30 degrees: the widest swing must pass 20, and
    // may exceed the limit by less than 5.
    limb->get<RigidBody>()->addImpulse({5, 0, 0});
    float widest = 0;
    for (int i = 0; i < 120; ++i) {
        frames();
        widest = std::max(widest, angle(limb->up(), Up));
        EXPECT_LT(distance(limb->toWorldPoint({0, 0.5f, 0}), {0, 5.5f, 0}), 0.05f) << "frame " << i;
    }
    EXPECT_GT(widest, 20);
    EXPECT_LT(widest, 35);
}

TEST_F(JointTest, ConnectedBodiesDoNotCollideAndStayTogether)
{
    floor();
    const Ref<Object> upper = add("Upper: {position: [0, 2, 0], RigidBody: {}, BoxCollider: {Size: [0.4, 1, 0.4]}}");
    // Both anchors meet at height 1.6, and the boxes overlap between 1.5 and 1.7, so they would
    // report a contact at once if the joint did not keep them from colliding.
    const Ref<Object> lower = add(R"(
Lower:
  position: [0, 1.2, 0]
  RigidBody: {}
  BoxCollider: {Size: [0.4, 1, 0.4]}
  Joint: {Anchor: [0, 0.4, 0], SwingLimit: 60}
  Recorder: {}
)");
    lower->get<Joint>()->ConnectedBody = upper->get<RigidBody>();
    play(3);
    EXPECT_EQ(count("Lower contact-enter Upper"), 0);
    EXPECT_THAT(heard, testing::Contains("Lower contact-enter Floor"));
    EXPECT_LT(distance(lower->toWorldPoint({0, 0.4f, 0}), upper->toWorldPoint({0, -0.4f, 0})), 0.05f);
    EXPECT_LT(upper->position().y, 0.5f) << "the figure fell";

    // Without the body it hung from, a limb lies free rather than hanging from the world.
    upper->destroy();
    lower->setPosition({5, 3, 0});
    play(1);
    EXPECT_LT(lower->position().y, 1);
}

TEST_F(JointTest, JointWaitsForItsBodiesAndLetsGoWhenOff)
{
    const Ref<Object> limb = add(R"(
Limb:
  position: [0, 5, 0]
  RigidBody: {}
  SphereCollider: {Radius: 0.2}
  Joint: {Anchor: [0, 1, 0]}
)");
    play(0.5f);
    EXPECT_NEAR(limb->position().y, 5, 0.05f);
    limb->get<Joint>()->setEnabled(false);
    play(0.5f);
    // Half a second of free fall is about 1.2, well past this bound.
    EXPECT_LT(limb->position().y, 4.5f);
    limb->get<Joint>()->setEnabled(true);
    limb->get<RigidBody>()->setVelocity({});
    const float caught = limb->position().y;
    play(0.5f);
    // Switched on again, the joint holds the limb where it is now and does not pull it back to its
    // first height.
    EXPECT_NEAR(limb->position().y, caught, 0.05f);
}

}
