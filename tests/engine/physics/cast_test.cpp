/*
 * Checks ray, line and sphere casts against one fixed scene that is set up anew for each test. The
 * objects stand in a row along z, with a trigger in front and a kinematic sphere above, so the
 * name and distance of a hit show which collider was chosen and which were passed over. Casts run
 * straight after setup or after a move, mostly without a frame or step in between.
 */
#include "tests/engine/physics/physics_test.hpp"

using namespace engine;

namespace {

class CastTest : public test::PhysicsTest {
protected:
    // Sizes are left at their defaults, which puts the front faces at z 1.5 for Zone, 3.5 for Near
    // and 7.5 for Far. Body's sphere starts at 3.5 too, but at height 3, out of the way of casts
    // along the axis.
    void SetUp() override
    {
        add("Near: {position: [0, 0, 4], layer: Enemy, BoxCollider: {}}");
        add("Far: {position: [0, 0, 8], BoxCollider: {}}");
        add("Zone: {position: [0, 0, 2], BoxCollider: {IsTrigger: true}}");
        add("Body: {position: [0, 3, 4], RigidBody: {IsKinematic: true}, SphereCollider: {}}");
    }

    static std::string nameOf(const std::optional<Hit>& hit) { return hit ? hit->collider->object().name() : "none"; }
};

TEST_F(CastTest, CastsGiveTheNearestHitThatTheirMaskAndTriggerChoiceAllow)
{
    const LayerMask enemy = LayerMask::of({"Enemy"});
    struct Case {
        std::function<std::optional<Hit>()> cast;
        std::string hit;
        float distance;
    };
    const std::vector<Case> cases{
        {[] {
             // The direction has length 2, yet the distance is 3.5: it counts in world units, not
             // in multiples of the direction.
             return physics().castRay({0, 0, 0}, {0, 0, 2}, 20);
         },
            "Near", 3.5f},
        {[] {
             return physics().castRay({0, 0, 0}, Forward, 3);
         },
            "none", 0},
        {[&] {
             return physics().castRay({0, 0, 0}, Forward, 20, ~enemy);
         },
            "Far", 7.5f},
        {[] {
             return physics().castRay({0, 0, 0}, Forward, 20, LayerMask::all(), Triggers::Hit);
         },
            "Zone", 1.5f},
        {[] {
             // The two lines end just short of Near's face at 3.5 and just past it.
             return physics().castLine({0, 0, 0}, {0, 0, 3.4f});
         },
            "none", 0},
        {[] {
             return physics().castLine({0, 0, 0}, {0, 0, 3.6f});
         },
            "Near", 3.5f},
        {[] {
             return physics().castRay({0, 3, 0}, Forward, 20);
         },
            "Body", 3.5f},
        {[] {
             // The distance is how far the centre travels: 3.5 less the radius of 0.5 gives 3.
             return physics().castSphere({0, 0, 0}, 0.5f, Forward, 20);
         },
            "Near", 3},
        {[] {
             // The centres pass 0.6 apart in height and touch when 1 apart, which leaves sqrt(1 -
             // 0.36) = 0.8 along z. So the sphere stops at 4 - 0.8 = 3.2, having cleared Near's
             // top at 0.5.
             return physics().castSphere({0, 2.4f, 0}, 0.5f, Forward, 20);
         },
            "Body", 3.2f},
        {[] {
             return physics().castSphere({0, 0, 0}, 0.5f, Forward, 20, LayerMask::all(), Triggers::Hit);
         },
            "Zone", 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::optional<Hit> hit = cases[i].cast();
        EXPECT_EQ(nameOf(hit), cases[i].hit) << "case " << i;
        if (hit) {
            EXPECT_NEAR(hit->distance, cases[i].distance, 0.02f) << "case " << i;
        }
    }
}

TEST_F(CastTest, HitTellsPointAndNormal)
{
    const std::optional<Hit> hit = physics().castRay({0.2f, 0.1f, 0}, Forward, 20);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(nearlyEqual(hit->point, {0.2f, 0.1f, 3.5f}));
    EXPECT_TRUE(nearlyEqual(hit->normal, -Forward));
    const std::optional<Hit> round = physics().castSphere({0, 3, 0}, 0.5f, Forward, 20);
    ASSERT_TRUE(round);
    EXPECT_TRUE(nearlyEqual(round->point, {0, 3, 3.5f}));
    EXPECT_TRUE(nearlyEqual(round->normal, -Forward));
}

TEST_F(CastTest, CastThatStartsInsideAColliderPassesThroughIt)
{
    EXPECT_EQ(nameOf(physics().castRay({0, 0, 4}, Forward, 20)), "Far");
    EXPECT_EQ(nameOf(physics().castRay({0, 0, 4.4f}, -Forward, 20)), "none");
    EXPECT_EQ(nameOf(physics().castRay({0, 0, 2}, Forward, 20, LayerMask::all(), Triggers::Hit)), "Near");
    // From 3.2 the sphere reaches to 3.7 and so overlaps Near already, though its centre is still
    // outside.
    EXPECT_EQ(nameOf(physics().castSphere({0, 0, 3.2f}, 0.5f, Forward, 20)), "Far");
    EXPECT_EQ(nameOf(physics().castRay({0, 3, 4}, Forward, 20)), "none");
}

TEST_F(CastTest, CastSeesCollidersWhereTheyAreNowBeforeAnyStep)
{
    frames();
    // No frame runs from here on, so the casts themselves have to take up the new places and the
    // switching off. Near's face is now at 5.5, hence 10.5 from the start at -5.
    findObject("Near")->setPosition({0, 0, 6});
    findObject("Body")->setPosition({0, 0, 1});
    EXPECT_EQ(nameOf(physics().castRay({0, 0, -5}, Forward, 20)), "Body");
    findObject("Body")->setActive(false);
    EXPECT_NEAR(physics().castRay({0, 0, -5}, Forward, 20)->distance, 10.5f, 0.01f);
}

}
