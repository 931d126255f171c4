/*
 * Checks what colliders report about themselves, their world bounds and triangles, and that casts
 * agree with it after changes at run time. Shapes are made from text with various poses and
 * scales, and the expected boxes are worked out by hand. The later part turns to mesh colliders,
 * which collide with their own triangles or with a convex hull, and where a ray through a hole
 * tells the two apart.
 */
#include "engine/physics/physics.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;

namespace {

class ColliderTest : public test::EngineTest {};

void expectNear(Vec3 actual, Vec3 expected, const std::string& what, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(ColliderTest, BoundsFollowShapePoseAndScaleAlsoWhileOff)
{
    struct Case {
        std::string yaml;
        Bounds expected;
    };
    // Scale acts on the centre as well: doubled along x, a centre of 1 lies at 2 and the box runs
    // from 1 to 3. A quarter turn about y swaps the extents along x and z. A sphere stays round
    // under uneven scale and takes the largest factor, 0.5 * 3 = 1.5. A capsule's height includes
    // its caps, so a height of 2 around y 1 runs from 0 to 2.
    const std::vector<Case> cases{
        {"{position: [1, 2, 3], BoxCollider: {Size: [2, 4, 6]}}", {{0, 0, 0}, {2, 4, 6}}},
        {"{scale: [2, 1, 1], BoxCollider: {Center: [1, 0, 0]}}", {{1, -0.5f, -0.5f}, {3, 0.5f, 0.5f}}},
        {"{rotation: [0, 90, 0], BoxCollider: {Size: [2, 1, 4]}}", {{-2, -0.5f, -1}, {2, 0.5f, 1}}},
        {"{position: [0, 1, 0], scale: [1, 3, 1], SphereCollider: {Radius: 0.5}}",
            {{-1.5f, -0.5f, -1.5f}, {1.5f, 2.5f, 1.5f}}},
        {"{CapsuleCollider: {Center: [0, 1, 0], Radius: 0.25, Height: 2}}", {{-0.25f, 0, -0.25f}, {0.25f, 2, 0.25f}}},
        {"{CapsuleCollider: {Radius: 0.5, Height: 3, Axis: Z}}", {{-0.5f, -0.5f, -1.5f}, {0.5f, 0.5f, 1.5f}}},
        {"{rotation: [0, 0, 90], CapsuleCollider: {Radius: 0.5, Height: 3}}",
            {{-1.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}}},
    };
    for (const Case& row : cases) {
        const Ref<Object> shape = add("Shape: " + row.yaml);
        const Ref<Collider> collider = shape->get<Collider>();
        expectNear(collider->bounds().min, row.expected.min, row.yaml);
        expectNear(collider->bounds().max, row.expected.max, row.yaml);
        shape->setActive(false);
        // Bounds are still wanted from a collider that takes no part in the simulation.
        expectNear(collider->bounds().max, row.expected.max, row.yaml + " while off");
        shape->destroy();
        frames();
    }
}

TEST_F(ColliderTest, TrianglesFaceOutwardsAndFillTheBounds)
{
    // The mirrored box is among them because a negative scale turns the winding round unless the
    // corner order is turned back.
    for (const std::string yaml : {
             "{position: [3, 0, 0], rotation: [10, 20, 30], BoxCollider: {Size: [1, 2, 3]}}",
             "{scale: [-1, 1, 1], BoxCollider: {}}",
             "{SphereCollider: {Center: [0, 1, 0], Radius: 2}}",
             "{rotation: [45, 0, 0], CapsuleCollider: {Radius: 0.5, Height: 3, Axis: X}}",
         }) {
        const Ref<Collider> collider = add("Shape: " + yaml)->get<Collider>();
        // One filler corner stands in front to show that the call appends. The triangles therefore
        // start at index 1, and the filler is taken off before counting in threes.
        std::vector<Vec3> corners{Vec3(99)};
        collider->appendTriangles(corners);
        // A closed solid needs at least four triangles, which is 12 corners besides the filler.
        ASSERT_GT(corners.size(), 12u) << yaml;
        ASSERT_EQ((corners.size() - 1) % 3, 0u) << yaml;
        EXPECT_EQ(corners[0], Vec3(99)) << "appends";

        const Bounds bounds = collider->bounds();
        Vec3 low = corners[1], high = corners[1];
        for (std::size_t i = 1; i + 2 < corners.size(); i += 3) {
            const Vec3 middle = (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f;
            // By the winding this points out of the front face. Its length does not matter, as
            // just the sign of the dot product is used; the shapes are symmetric about the centre
            // of their bounds, so outwards means away from it.
            const Vec3 facing = cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            EXPECT_GT(dot(facing, middle - bounds.center()), 0) << yaml << ", triangle " << i / 3;
            for (int k = 0; k < 3; ++k) {
                low = glm::min(low, corners[i + k]);
                high = glm::max(high, corners[i + k]);
            }
        }
        // Round shapes are cut into facets that stay within them.
        const float facets = 0.05f * length(bounds.size());
        expectNear(low, bounds.min, yaml, facets);
        expectNear(high, bounds.max, yaml, facets);
    }
}

TEST_F(ColliderTest, ChangesAtRunTimeReachBoundsAndCasts)
{
    const Ref<BoxCollider> box = add("Box: {position: [0, 0, 5], BoxCollider: {}}")->get<BoxCollider>();
    frames();
    EXPECT_NEAR(physics().castRay({0, 0, 0}, Forward, 10)->distance, 4.5f, 1e-3f);

    box->setSize({1, 1, 4});
    box->setCenter({0, 0, 1});
    // The box now spans 4 units around z 5 + 1 = 6, so it runs from 4 to 8. No frame runs between
    // the changes and these checks, so neither bounds nor casts may use stale values.
    EXPECT_NEAR(box->bounds().min.z, 4, 1e-4f);
    EXPECT_NEAR(physics().castRay({0, 0, 0}, Forward, 10)->distance, 4, 1e-3f);

    box->object().setPosition({0, 3, 0});
    EXPECT_FALSE(physics().castRay({0, 0, 0}, Forward, 10));
    // Asking for triggers too rules out that the box is merely hidden from the plain cast.
    EXPECT_TRUE(physics().castRay({0, 0, 0}, Forward, 10, LayerMask::all(), Triggers::Hit) == std::nullopt);

    box->object().setPosition({0, 0, 5});
    box->setTrigger(true);
    EXPECT_FALSE(physics().castRay({0, 0, 0}, Forward, 10));
    EXPECT_TRUE(physics().castRay({0, 0, 0}, Forward, 10, LayerMask::all(), Triggers::Hit));

    const Ref<SphereCollider> ball = add("Ball: {position: [0, 0, 20], SphereCollider: {}}")->get<SphereCollider>();
    ball->setRadius(2);
    // The sphere's near side is at 20 - 2 = 18, six units from the start, which lies beyond the
    // box.
    EXPECT_NEAR(physics().castRay({0, 0, 12}, Forward, 10)->distance, 6, 1e-3f);
}

}

namespace {

TEST_F(ColliderTest, MeshColliderCollidesWithItsTrianglesOrItsHull)
{
    const Ref<Object> ramp = add("Ramp: {position: [0, 0.5, 0], scale: [2, 1, 2], MeshCollider: {Mesh: wedge}}");
    const Ref<MeshCollider> collider = ramp->get<MeshCollider>();
    expectNear(collider->bounds().min, {-1, 0, -1}, "bounds");
    expectNear(collider->bounds().max, {1, 1, 1}, "bounds");
    std::vector<Vec3> corners;
    collider->appendTriangles(corners);
    // A collider that is not convex hands on the mesh's own triangles; those of a hull could
    // differ in number.
    EXPECT_EQ(corners.size(), collider->mesh()->triangles().size());

    // The wedge rises towards +z: a ray down meets its slope halfway up in the middle.
    const std::optional<Hit> slope = physics().castRay({0, 5, 0}, -Up, 10);
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->point.y, 0.5f, 0.01f);
    // The slope rises 1 over a depth of 2, so its normal is (0, 2, -1) / sqrt(5), about (0, 0.89,
    // -0.45). The bounds check its direction loosely.
    EXPECT_GT(slope->normal.y, 0.5f);
    EXPECT_LT(slope->normal.z, -0.1f);
    EXPECT_FALSE(physics().castRay({0, 0.5f, 0}, Up, 10)) << "from inside, no back faces";

    const Ref<Object> rock =
        add("Rock: {position: [5, 3, 0], RigidBody: {}, MeshCollider: {Mesh: pyramid, Convex: true}}");
    add("Ground: {position: [5, -0.5, 0], BoxCollider: {Size: [4, 1, 4]}}");
    play(2);
    // The ground's top is at 0 and the pyramid's base lies 0.5 below its origin.
    EXPECT_NEAR(rock->position().y, 0.5f, 0.05f);

    collider->setMesh(nullptr);
    EXPECT_FALSE(physics().castRay({0, 5, 0}, -Up, 10));

    // A body that is switched off moves nothing: the ring keeps its hole.
    const Ref<Object> ring = add("Holder: {position: [-5, 0, 0], RigidBody: {IsKinematic: true, enabled: false}, "
                                 "children: {Ring: {MeshCollider: {Mesh: torus}}}}");
    frames();
    int passed = 0;
    // The rays go through the ring's centre from three sides, long enough to come out again. One
    // runs along the hole and the other two meet the tube; a hull would close the hole and stop
    // all three.
    for (const Vec3& way : {Up, Forward, Right})
        passed += physics().castRay(ring->position() + way * 5.0f, -way, 10) ? 0 : 1;
    EXPECT_EQ(passed, 1) << "one ray goes through the hole";
}

}
