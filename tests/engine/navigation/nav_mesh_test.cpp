/*
 * Builds navigation meshes straight from lists of triangles, without an engine or a scene, and
 * checks what can be walked on them. Shapes are put together from boxes and wedges, gathered into
 * one geometry and built; paths and nearest points are then asked of the mesh. Expected distances
 * follow from the sizes of the shapes and the agent's radius, height, step and slope limits in the
 * default settings, except where a test sets its own. An unreachable target still yields a path,
 * marked partial, so most tests tell success by the status.
 */
#include "engine/navigation/nav_mesh.hpp"
#include "tests/engine/navigation/shapes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using test::append;
using test::box;
using test::Shape;
using test::wedge;

namespace {

/// Twenty metres square, its top at height 0.
const Shape Floor = box({0, -0.1f, 0}, {20, 0.2f, 20});

// Gathers the shapes into one geometry, so that they cut and carry each other. An empty list is
// allowed and gives a mesh without polygons.
std::shared_ptr<NavMesh> build(const std::vector<Shape>& shapes, NavSettings settings = {})
{
    NavGeometry geometry;
    for (const Shape& shape : shapes)
        geometry.add(shape);
    return NavMesh::build(geometry, settings);
}

// The path must have at least one corner, as back() on an empty vector is undefined.
Vec3 end(const NavPath& path)
{
    return path.corners.back();
}

/// Heights on the mesh lie up to this far above the surface.
constexpr float CellHeight = 0.08f;

/// A flight of steps from z = 2 up to a landing, each step 0.4 deep.
Shape stairs(int steps, float rise)
{
    Shape shape;
    for (int i = 0; i < steps; ++i) {
        // Each step is a solid box from the floor to its top, hence centred at half its height.
        // With a rise of 0.28, four steps have their tops at 0.28, 0.56, 0.84 and 1.12.
        const float top = static_cast<float>(i + 1) * rise;
        append(shape, box({0, top / 2, 2.2f + 0.4f * static_cast<float>(i)}, {2, top, 0.4f}));
    }
    // The landing is level with the last step and begins where that one ends: after four steps at
    // z = 2 + 0.4 * 4 = 3.6, so its middle is at 5.1.
    const float landing = static_cast<float>(steps) * rise, from = 2 + 0.4f * static_cast<float>(steps);
    append(shape, box({0, landing / 2, from + 1.5f}, {2, landing, 3}));
    return shape;
}

/// Two metres long from z = 2, up to a landing.
Shape ramp(float degrees)
{
    // Rise over a run of 2 metres: 30 degrees gives about 1.15, 60 degrees about 3.46. The landing
    // begins at z = 4, where the ramp ends.
    const float top = 2 * std::tan(toRadians(degrees));
    Shape shape = wedge({-1, 0, 2}, {2, 0.01f, 2}, top);
    append(shape, box({0, top / 2, 5.5f}, {3, top, 3}));
    return shape;
}

}

TEST(NavMeshTest, PathGoesRoundAWallKeepingTheAgentsRadiusFromIt)
{
    const std::shared_ptr<NavMesh> mesh = build({Floor, box({0, 1, 0}, {12, 2, 0.4f})});
    const std::optional<NavPath> path = mesh->findPath({0, 0, -3}, {0, 0, 3});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->status, NavPath::Status::Complete);
    EXPECT_NEAR(path->corners.front().z, -3, 0.01f);
    EXPECT_NEAR(end(*path).z, 3, 0.01f);
    // Round either end of the wall, at 6.4 from the middle.
    EXPECT_GT(path->length(), 2 * std::hypot(6.3f, 3.0f));
    // Together with the line above this brackets the way round at 6.4, about 14.14 long: a shorter
    // path would cut into the radius, a longer one would swing too wide.
    EXPECT_LT(path->length(), 2 * std::hypot(6.9f, 3.0f));
    for (const Vec3& corner : path->corners)
        EXPECT_TRUE(std::abs(corner.x) > 6.2f || std::abs(corner.z) > 0.5f) << corner.x << ", " << corner.z;
    // Planning from the other side must give the same length, so the result doesn't hang on which
    // end the search starts from.
    EXPECT_NEAR(path->length(), mesh->findPath({0, 0, 3}, {0, 0, -3})->length(), 0.01f);
}

TEST(NavMeshTest, PointIsOnTheMeshOnlyNearIt)
{
    const std::shared_ptr<NavMesh> mesh = build({Floor});
    const std::vector<std::pair<Vec3, bool>> cases{
        {{2, 0, 3}, true},
        {{2, 1.2f, 3}, true}, // in a jump
        {{9.9f, 0, 0}, true}, // within the agent's radius of the edge, beside the mesh
        {{12, 0, 0}, false},
        {{2, 5, 3}, false},
        {{2, -3, 3}, false},
    };
    for (const auto& [point, near] : cases) {
        // Empty when no part of the mesh is close enough, which differs from a point found at the
        // origin.
        const std::optional<NavPoint> found = mesh->nearest(point);
        EXPECT_EQ(bool(found), near) << point.x << ", " << point.y << ", " << point.z;
        if (found && near) {
            EXPECT_NEAR(found->position.y, 0, CellHeight);
        }
    }
    EXPECT_FALSE(build({})->nearest({0, 0, 0}));
    EXPECT_EQ(build({})->polygonCount(), 0);
}

TEST(NavMeshTest, UnreachableTargetGivesAPartialPathToTheNearestReachablePoint)
{
    // A closed pen four metres square around the origin, and a raised block far off.
    Shape pen;
    for (const float side : {-2.0f, 2.0f}) {
        // At 4.2 the walls reach past the middle lines of their neighbours, so the corners are
        // closed.
        append(pen, box({side, 1, 0}, {0.2f, 2, 4.2f}));
        append(pen, box({0, 1, side}, {4.2f, 2, 0.2f}));
    }
    // The block's top, at height 2, is walkable but has no way up, so it is an island like the
    // inside of the pen.
    const std::shared_ptr<NavMesh> mesh = build({Floor, pen, box({0, 1, 7}, {3, 2, 3})});

    const std::optional<NavPath> intoThePen = mesh->findPath({0, 0, -6}, {0, 0, 0});
    ASSERT_TRUE(intoThePen);
    EXPECT_EQ(intoThePen->status, NavPath::Status::Partial);
    // Outside the pen: its outer faces lie at 2.1, and the agent's radius is added to that.
    EXPECT_GT(glm::max(std::abs(end(*intoThePen).x), std::abs(end(*intoThePen).z)), 2.4f);
    EXPECT_LT(length(end(*intoThePen)), 3);

    const std::optional<NavPath> outOfThePen = mesh->findPath({0, 0, 0}, {0, 0, -6});
    ASSERT_TRUE(outOfThePen);
    EXPECT_EQ(outOfThePen->status, NavPath::Status::Partial);
    // The inner face of the wall is at z = -1.9, and the agent's radius holds the end back to
    // about -1.5.
    EXPECT_NEAR(end(*outOfThePen).z, -1.5f, 0.3f);

    const std::optional<NavPath> ontoTheBlock = mesh->findPath({0, 0, -6}, {0, 2, 7});
    ASSERT_TRUE(ontoTheBlock);
    EXPECT_EQ(ontoTheBlock->status, NavPath::Status::Partial);
    // The path ends on the floor beside the block, not on top of it.
    EXPECT_LT(end(*ontoTheBlock).y, 0.1f);
}

TEST(NavMeshTest, StepsAndSlopesAreClimbedWithinTheAgentsLimits)
{
    struct Case {
        const char* name;
        Shape way; ///< up to a landing from z = 2
        Vec3 top;
        bool climbed;
    };
    // The points to reach lie on the landings: six steps of 0.2 end 1.2 up, with the landing
    // running from z = 4.4 to 7.4, so z = 6 is well on it.
    const std::vector<Case> cases{
        {"steps of 0.2", stairs(6, 0.2f), {0, 1.2f, 6}, true},
        {"steps of 0.28, just below the step height", stairs(4, 0.28f), {0, 1.12f, 5.1f}, true},
        {"steps of 0.45", stairs(3, 0.45f), {0, 1.35f, 4.7f}, false},
        {"a slope of 30 degrees", ramp(30), {0, 2 * std::tan(toRadians(30)), 5.5f}, true},
        {"a slope of 60 degrees", ramp(60), {0, 2 * std::tan(toRadians(60)), 5.5f}, false},
    };
    for (const Case& row : cases) {
        const std::shared_ptr<NavMesh> mesh = build({Floor, row.way});
        const std::optional<NavPath> path = mesh->findPath({0, 0, -3}, row.top);
        ASSERT_TRUE(path) << row.name;
        // Too steep a way leaves the path partial, ending below, so the status must match the row
        // in both directions.
        EXPECT_EQ(path->status == NavPath::Status::Complete, row.climbed) << row.name;
        if (row.climbed) {
            EXPECT_NEAR(end(*path).y, row.top.y, 0.25f) << row.name;
        }
    }
}

TEST(NavMeshTest, SurfacesFaceUpHoweverTheyAreWound)
{
    const Shape plate{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Reversing the whole list turns the winding of both triangles round as well as swapping their
    // order.
    const Shape flipped{plate.rbegin(), plate.rend()};
    // A block floating above the floor, too steep on top and flat underneath, whose inside is tall enough to stand in
    // at its high end: only its underside is flat enough, and that faces down.
    const NavSettings gentle{.maxSlope = 20};
    // Climbs at 30 degrees, above the limit of 20 set for this build, so the top can't be walked
    // whichever way it is wound.
    const auto roof = [](bool inverted) {
        return wedge({-3, 4, -3}, {6, 0.5f, 6}, 6 * std::tan(toRadians(30)), inverted);
    };

    for (const bool inverted : {false, true}) {
        for (const Shape& floor : {box({0, -0.1f, 0}, {10, 0.2f, 10}, inverted), inverted ? flipped : plate}) {
            const std::shared_ptr<NavMesh> mesh = build({floor});
            EXPECT_GT(mesh->polygonCount(), 0) << "inverted " << inverted;
            // Asked half a metre above the floor, so the answer must have been drawn down to the
            // surface.
            const std::optional<NavPoint> point = mesh->nearest({1, 0.5f, 1});
            ASSERT_TRUE(point);
            EXPECT_NEAR(point->position.y, 0, CellHeight);
        }
        const std::shared_ptr<NavMesh> mesh = build({Floor, roof(inverted)}, gentle);
        // Just above the underside at height 4, inside the block and towards its high end: a mesh
        // laid on the underside by mistake would be found here.
        const std::optional<NavPoint> point = mesh->nearest({0, 4.3f, 2});
        EXPECT_FALSE(point) << "inverted " << inverted << " at height " << point.value_or(NavPoint()).position.y;
    }
}

TEST(NavMeshTest, PassagesLetThroughOnlyAnAgentThatFits)
{
    struct Case {
        const char* name;
        Shape wall; ///< with a door across the floor at z = 0
        bool passes;
    };
    const auto wallWithDoor = [](float width, float height) {
        // A side piece runs from the door's edge to the floor's edge at 10. For a door 1.2 wide it
        // is 9.4 wide and centred at 5.3, so it reaches from 0.6 to 10.
        Shape wall = box({-5 - width / 4, 1.5f, 0}, {10 - width / 2, 3, 0.4f});
        append(wall, box({5 + width / 4, 1.5f, 0}, {10 - width / 2, 3, 0.4f}));
        // The lintel fills the wall from the door's height up to 3. It is a metre wider than the
        // door on both sides and overlaps the side pieces, which leaves no gap.
        append(wall, box({0, 1.5f + height / 2, 0}, {width + 2, 3 - height, 0.4f}));
        return wall;
    };
    const std::vector<Case> cases{
        {"a door 1.2 wide", wallWithDoor(1.2f, 2.2f), true},
        {"a door 0.6 wide", wallWithDoor(0.6f, 2.2f), false},
        {"a door 1.4 high", wallWithDoor(1.2f, 1.4f), false},
    };
    for (const Case& row : cases) {
        // The wall reaches the floor's edges, so the door is the only way.
        const std::optional<NavPath> path = build({Floor, row.wall})->findPath({0, 0, -4}, {0, 0, 4});
        ASSERT_TRUE(path) << row.name;
        EXPECT_EQ(path->status == NavPath::Status::Complete, row.passes) << row.name;
        if (row.passes) {
            // The door is in the middle, so the way through it is the straight line from z = -4 to
            // 4.
            EXPECT_NEAR(path->length(), 8, 0.1f) << row.name;
        }
    }
}

TEST(NavMeshTest, MoveSlidesAlongAWallAndTheCorridorFollows)
{
    const std::shared_ptr<NavMesh> mesh = build({Floor, box({0, 1, 0}, {12, 2, 0.4f})});
    const NavPoint start = *mesh->nearest({0, 0, -3});
    const NavPoint goal = *mesh->nearest({0, 0, 3});
    NavCorridor corridor;
    // Fills the corridor with the polygons from start to goal; moving and reading corners both
    // work on it afterwards.
    mesh->plan(start, goal, corridor);
    ASSERT_FALSE(corridor.empty());
    EXPECT_FALSE(corridor.partial);

    // Aims through the wall. The near face is at z = -0.2 and the agent keeps its radius from it,
    // so the move ends at about -0.6 on the near side.
    const NavPoint stopped = mesh->move(start, {1, 0, 3}, corridor);
    EXPECT_LT(stopped.position.z, -0.55f);
    EXPECT_GT(stopped.position.z, -0.7f);
    ASSERT_FALSE(corridor.empty());
    // The corridor must begin with the polygon the agent stands on, or the corners read from it
    // would start in the wrong place.
    EXPECT_EQ(corridor.polygons.front(), stopped.polygon);
    NavPath rest;
    // No new plan is made: the corridor changed by the move still leads from the stopping point
    // round the wall to the goal.
    mesh->corners(stopped.position, corridor, rest);
    EXPECT_EQ(rest.status, NavPath::Status::Complete);
    EXPECT_NEAR(end(rest).z, 3, 0.01f);
}
