/*
 * Runs agents in a booted engine over a floor with a wall across it, and checks how they plan,
 * walk, stop and recover. A test adds an agent, sets its destination and then either reads the
 * path at once or plays frames until the remaining distance is small enough. Agents, surfaces and
 * colliders are switched off, moved and destroyed on the way, to see that the agent follows the
 * state of its object and of the mesh. Where there is no way to go, the remaining distance is
 * infinite and the desired velocity zero. Tests that loop over cases destroy the objects of one
 * row before the next.
 */
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/physics.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;

namespace {

// Start and Goal face each other across the middle of the wall, so the straight line is blocked
// and the ways round both ends are equally long.
const Vec3 Start{0, 0, -3};
const Vec3 Goal{0, 0, 3};
/// How far above the floor a point of the mesh may lie.
constexpr float OnTheSurface = 0.08f;

/// A floor twenty metres square, its top at height 0, with a wall across the middle that leaves a way round each end.
class NavAgentTest : public test::EngineTest {
protected:
    NavAgentTest()
    {
        // The layers are declared before the boot because the scene added after it refers to them
        // by name.
        write("manifest.yaml", "layers: [Default, Ground, Player]");
        boot();
        add(R"(
Surface: {NavSurface: {Layers: [Default, Ground]}}
Ground: {position: [0, -0.1, 0], layer: Ground, BoxCollider: {Size: [20, 0.2, 20]}}
Wall: {position: [0, 1, 0], BoxCollider: {Size: [12, 2, 0.4]}}
)");
    }

    // The fields go inside the agent's own braces, separated by commas; doubled braces in the
    // format come out as single ones. With the field StoppingDistance: 2 the text reads Walker:
    // {position: [0, 0, -3], NavAgent: {StoppingDistance: 2}}.
    Ref<NavAgent> addAgent(Vec3 at, const std::string& fields = "")
    {
        return add(fmt::format("Walker: {{position: [{}, {}, {}], NavAgent: {{{}}}}}", at.x, at.y, at.z, fields))
            ->get<NavAgent>();
    }

    /// How near the point comes to the wall's sides, seen from above.
    static float clearance(Vec3 point)
    {
        // Taking absolute values folds the four quadrants into one, and 6 and 0.2 are half the
        // wall's length and thickness. The point (6.3, 0.6) lies 0.3 and 0.4 outside, so 0.5 away;
        // a point within the wall gives 0.
        const Vec2 outside = glm::max(glm::abs(Vec2(point.x, point.z)) - Vec2(6, 0.2f), Vec2(0));
        return length(outside);
    }
};

}

TEST_F(NavAgentTest, PathIsReadyInTheCallThatSetsTheDestinationAndIsWalkedToTheStoppingDistance)
{
    for (const float stopping : {0.0f, 2.0f}) {
        const Ref<NavAgent> walker = addAgent(Start, fmt::format("StoppingDistance: {}", stopping));
        ASSERT_TRUE(walker->setDestination(Goal));
        EXPECT_EQ(walker->destination(), Goal);
        // No frame has been played since the call above, so the path must have been planned within
        // it.
        const NavPath& path = walker->path();
        EXPECT_EQ(path.status, NavPath::Status::Complete);
        EXPECT_FLOAT_EQ(walker->remainingDistance(), path.length());
        // Each half of the way spans 3 in z and, with at least 0.3 kept from the wall's end, 6.3
        // in x: about 13.96 together, against 6 straight through.
        EXPECT_GT(walker->remainingDistance(), 2 * std::hypot(6.3f, 3.0f)); // round an end of the wall

        const Vec3 velocity = walker->desiredVelocity();
        EXPECT_EQ(velocity.y, 0);
        EXPECT_NEAR(length(velocity), walker->Speed, 1e-3f);
        // The velocity points from the first corner to the second, within about 2.6 degrees.
        // Heights are flattened out because corners may lie a little above the floor while the
        // velocity is level.
        EXPECT_GT(dot(normalized(velocity), normalized(flattened(path.corners[1] - path.corners[0]))), 0.999f);

        float nearest = Infinity;
        // Keeps the last direction walked, since the velocity is zero by the time the agent has
        // arrived.
        Vec3 heading;
        ASSERT_TRUE(playUntil([&] {
            nearest = std::min(nearest, clearance(walker->object().position()));
            if (const Vec3 now = walker->desiredVelocity(); now != Vec3())
                heading = normalized(now);
            return walker->remainingDistance() <= stopping;
        })) << "stopping at "
            << stopping;
        EXPECT_GT(nearest, 0.3f);
        // Stopping too late would show here: the agent may go at most 0.1 past the stopping
        // distance.
        EXPECT_GT(walker->remainingDistance(), stopping - 0.1f);
        // The last stretch, from the wall's end to the goal, is straight, so the distance left
        // along the path is also the distance as the crow flies.
        EXPECT_NEAR(distance(walker->object().position(), Goal), stopping, 0.1f);
        EXPECT_EQ(walker->desiredVelocity(), Vec3());
        // The object faces the way it walked, within about 18 degrees.
        EXPECT_GT(dot(walker->object().forward(), heading), 0.95f) << "stopping at " << stopping;
        walker->object().destroy();
    }
}

TEST_F(NavAgentTest, CallsOnAnAgentThatIsOffOrOffTheMeshAreHarmless)
{
    // A way to take the agent off the mesh, and the way to bring it back.
    struct Case {
        const char* name;
        Vec3 at;
        std::function<void(NavAgent&)> setUp;
        std::function<void(NavAgent&)> undo;
    };
    // The third row looks the surface up again while it is inactive, so the undo relies on find()
    // returning inactive objects too.
    const std::vector<Case> cases{
        {"disabled", Start, [](NavAgent& agent) { agent.setEnabled(false); },
            [](NavAgent& agent) { agent.setEnabled(true); }},
        {"on an inactive object", Start, [](NavAgent& agent) { agent.object().setActive(false); },
            [](NavAgent& agent) { agent.object().setActive(true); }},
        {"without a surface", Start, [this](NavAgent&) { find("Surface")->setActive(false); },
            [this](NavAgent&) { find("Surface")->setActive(true); }},
        {"far off the mesh", {0, 0, 30}, [](NavAgent&) {}, [](NavAgent& agent) { agent.object().setPosition(Start); }},
    };
    for (const Case& row : cases) {
        const Ref<NavAgent> walker = addAgent(row.at);
        row.setUp(*walker);
        NavPath path;
        EXPECT_FALSE(walker->isOnMesh()) << row.name;
        EXPECT_FALSE(walker->setDestination(Goal)) << row.name;
        EXPECT_FALSE(walker->findPath(Goal, path)) << row.name;
        EXPECT_EQ(path.status, NavPath::Status::None) << row.name;
        // Infinity and not 0, so that a caller who compares the distance with a stopping distance
        // doesn't take having no way for having arrived.
        EXPECT_EQ(walker->remainingDistance(), Infinity) << row.name;
        EXPECT_EQ(walker->desiredVelocity(), Vec3()) << row.name;
        walker->clearPath();
        // Half a second of play must leave the object exactly where it was, even though a
        // destination was asked for.
        play(0.5f);
        EXPECT_EQ(walker->object().position(), row.at) << row.name;

        // Back on, it starts from where its object is.
        row.undo(*walker);
        // Two of the rows bring back the surface or move the object without touching the agent's
        // own switch, so the agent is turned off and on to take its place on the mesh anew.
        walker->setEnabled(false);
        walker->setEnabled(true);
        EXPECT_TRUE(walker->isOnMesh()) << row.name;
        EXPECT_TRUE(walker->setDestination(Goal)) << row.name;
        walker->object().destroy();
        frames();
    }
}

TEST_F(NavAgentTest, OnlyStaticSolidsThatStayCutTheMesh)
{
    struct Case {
        const char* name;
        std::string blocker; ///< across the whole floor at z = 0
        bool blocks;
    };
    // The inner brace is left open, so that a row can add more fields to the collider before
    // closing it.
    const std::string box = "BoxCollider: {Size: [20, 3, 0.4]";
    const std::vector<Case> cases{
        {"a wall", box + "}", true},
        {"a wall on an inactive object", "active: false, " + box + "}", true},
        {"a door leaf", box + ", InNavigation: false}", false},
        {"a trigger", box + ", IsTrigger: true}", false},
        {"a disabled collider", box + ", enabled: false}", false},
        {"a collider on a body", "RigidBody: {IsKinematic: true}, " + box + "}", false},
        {"a collider on a layer that is not walked", "layer: Player, " + box + "}", false},
    };
    // The wall of the fixture would lengthen the path, and the rows that don't block expect a
    // straight one.
    find("Wall")->destroy();
    frames();
    for (const Case& row : cases) {
        const Ref<Object> blocker = add("Blocker: {position: [0, 1.5, 0], " + row.blocker + "}");
        // A surface for this row alone, added after the blocker, so that its mesh is built with
        // the blocker in place. The fixture's surface is then switched off and can't answer the
        // query in its stead.
        const Ref<Object> surface = add("Probe: {NavSurface: {Layers: [Default, Ground]}}");
        find("Surface")->setActive(false);
        NavPath path;
        // A blocked way still gives a path, as far as the agent can get, so the status and not the
        // return value tells the rows apart.
        ASSERT_TRUE(navigation().findPath({0, 0, -4}, {0, 0, 4}, path)) << row.name;
        EXPECT_EQ(path.status == NavPath::Status::Partial, row.blocks) << row.name;
        if (!row.blocks) {
            EXPECT_NEAR(path.length(), 8, 0.1f) << row.name;
        }
        blocker->destroy();
        surface->destroy();
        // Put back for the next row, which looks it up by name to switch it off again.
        find("Surface")->setActive(true);
        frames();
    }
}

TEST_F(NavAgentTest, UnreachableTargetGivesAPartialPathThatIsWalkedToItsEnd)
{
    // Four walls closed at the corners, standing on the floor round (6, 6). The floor inside is
    // walkable but can't be reached from outside.
    add(R"(
Pen:
  position: [6, 1, 6]
  children:
    North: {position: [0, 0, 2], BoxCollider: {Size: [4.2, 2, 0.2]}}
    South: {position: [0, 0, -2], BoxCollider: {Size: [4.2, 2, 0.2]}}
    East: {position: [2, 0, 0], BoxCollider: {Size: [0.2, 2, 4.2]}}
    West: {position: [-2, 0, 0], BoxCollider: {Size: [0.2, 2, 4.2]}}
)");
    const Ref<NavAgent> walker = addAgent(Start);
    ASSERT_TRUE(walker->setDestination({6, 0, 6}));
    EXPECT_EQ(walker->path().status, NavPath::Status::Partial);
    EXPECT_LT(walker->remainingDistance(), Infinity);
    // The remaining distance counts to the end of the partial path, so it reaches 0 although the
    // target is never reached.
    ASSERT_TRUE(playUntil([&] { return walker->remainingDistance() == 0; }));
    EXPECT_EQ(walker->path().status, NavPath::Status::Partial);
    const Vec3 reached = walker->object().position();
    // The outer faces of the pen lie 2.1 from its middle, and the agent keeps its distance from
    // them. Even at a corner of the pen, 2.4 off on both axes, it would be about 3.4 from the
    // target, within the limit below.
    EXPECT_GT(glm::max(std::abs(reached.x - 6), std::abs(reached.z - 6)), 2.4f);
    EXPECT_LT(distance(reached, {6, 0, 6}), 3.5f);
}

TEST_F(NavAgentTest, PathQueryLeavesTheAgentsOwnPathAlone)
{
    const Ref<NavAgent> walker = addAgent(Start);
    ASSERT_TRUE(walker->setDestination(Goal));
    // A copy and not a reference: a reference would follow any change to the agent's path and the
    // comparison below could not fail.
    const NavPath before = walker->path();
    NavPath elsewhere;
    ASSERT_TRUE(walker->findPath({5, 0, -5}, elsewhere));
    EXPECT_EQ(elsewhere.status, NavPath::Status::Complete);
    EXPECT_NEAR(elsewhere.length(), distance(Start, {5, 0, -5}), 0.1f);
    EXPECT_EQ(walker->path().corners, before.corners);
    EXPECT_EQ(walker->destination(), Goal);
}

TEST_F(NavAgentTest, SimulatedPositionRunsAheadOfAnObjectThatTheAgentDoesNotMove)
{
    for (const bool turns : {false, true}) {
        const Ref<NavAgent> walker = addAgent(Start, fmt::format("MovesObject: false, TurnsObject: {}", turns));
        ASSERT_TRUE(walker->setDestination(Goal));
        // The whole length, against which the distance walked in one second and the return to the
        // start are measured.
        const float full = walker->remainingDistance();
        play(1);
        EXPECT_EQ(walker->object().position(), Start);
        EXPECT_NEAR(distance(walker->simulatedPosition(), Start), walker->Speed, 0.2f);
        EXPECT_NEAR(walker->remainingDistance(), full - walker->Speed, 0.2f);
        // Yaw reads from 0 up to 360, so a turn to either side passes 1 degree: one to the left
        // shows as a little under 360 or less, not as a negative angle.
        EXPECT_EQ(walker->object().euler().y > 1, turns) << "turns " << turns;

        // Put back where the object is, the agent leads on from there.
        walker->setSimulatedPosition(walker->object().position());
        EXPECT_NEAR(distance(walker->simulatedPosition(), Start), 0, OnTheSurface);
        EXPECT_NEAR(distance(walker->path().corners.front(), Start), 0, OnTheSurface);
        EXPECT_NEAR(walker->remainingDistance(), full, 0.05f);

        // Beside the wall's far side, it finds its way anew.
        walker->setSimulatedPosition({0, 0, 0.8f});
        // From z = 0.8 the goal at z = 3 is straight ahead, so 2.2 is left. Keeping the old path
        // would lead back round the wall.
        EXPECT_NEAR(walker->remainingDistance(), 2.2f, 0.2f);
        // The floor ends at z = 10, so this point is far beyond the mesh.
        walker->setSimulatedPosition({0, 0, 40});
        EXPECT_FALSE(walker->isOnMesh());
        EXPECT_EQ(walker->remainingDistance(), Infinity);
        walker->object().destroy();
    }
}

TEST_F(NavAgentTest, DisablingForgetsThePathAndEnablingTakesTheObjectsPosition)
{
    const Ref<NavAgent> walker = addAgent(Start);
    ASSERT_TRUE(walker->setDestination(Goal));
    walker->setEnabled(false);
    EXPECT_EQ(walker->remainingDistance(), Infinity);
    // Moved while the agent is off, so that only enabling can bring the new position in.
    walker->object().setPosition({4, 0, -6});
    walker->setEnabled(true);
    EXPECT_EQ(walker->simulatedPosition(), Vec3(4, 0, -6));
    EXPECT_TRUE(walker->isOnMesh());
    EXPECT_NEAR(walker->simulatedPosition().y, 0, OnTheSurface);

    // Moved by someone else, it carries on from there.
    ASSERT_TRUE(walker->setDestination(Goal));
    walker->object().setPosition({-4, 0, 5});
    frames();
    // The object now stands on the goal's side, about 4.47 away. Had the agent gone on from its
    // old place, the way round the wall would be far longer.
    EXPECT_NEAR(walker->remainingDistance(), distance(Vec3(-4, 0, 5), Goal), 0.2f);
}

TEST_F(NavAgentTest, SurfaceThatCannotBeBuiltSaysWhyAndLeavesAgentsOffTheMesh)
{
    find("Surface")->destroy();
    frames();
    // Joins the floor at z = 10 and widens the ground to 200 metres. With cells of 0.02 that makes
    // 200 / 0.02 = 10000 across, the number in the second complaint.
    add("Field: {position: [0, -0.1, 60], BoxCollider: {Size: [200, 0.2, 100]}}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CellSize: 0", "a cell size of 0.01 or more, not 0"},
        {"CellSize: 0.02", "would be 10000 by"},
    };
    for (const auto& [fields, complaint] : cases) {
        const Ref<Object> surface = add("Bad surface: {NavSurface: {" + fields + "}}");
        const Ref<NavAgent> walker = addAgent(Start);
        EXPECT_FALSE(walker->setDestination(Goal)) << fields;
        // Exactly one error is expected for a surface, naming the setting or size at fault.
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(complaint))) << fields;
        surface->destroy();
        walker->object().destroy();
        frames();
    }
}

TEST_F(NavAgentTest, AgentWalkingWhenItsMeshIsBuiltAgainHeadsOnOverTheNewOne)
{
    const Ref<NavAgent> walker = addAgent(Start);
    ASSERT_TRUE(walker->setDestination(Goal));
    play(1);
    const Ref<NavSurface> surface = find("Surface")->get<NavSurface>();
    // Off and on again replaces the mesh while the agent is halfway along a path planned on the
    // old one.
    surface->setEnabled(false);
    surface->setEnabled(true);
    // Comes before any frame is played, so this call is the first to meet the new mesh and must
    // leave a complete path over it.
    walker->setSimulatedPosition(walker->object().position());
    EXPECT_EQ(walker->path().status, NavPath::Status::Complete);
    ASSERT_TRUE(playUntil([&] { return walker->remainingDistance() <= walker->StoppingDistance; }));
    EXPECT_NEAR(distance(walker->object().position(), Goal), 0, 0.1f);

    // With no mesh at all it stands, and says that it has no way to go.
    ASSERT_TRUE(walker->setDestination(Start));
    // The destination was accepted just before, so the infinite distance below can come only from
    // losing the mesh.
    surface->setEnabled(false);
    frames();
    EXPECT_EQ(walker->remainingDistance(), Infinity);
    EXPECT_EQ(walker->desiredVelocity(), Vec3());
}
