#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/physics.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;

namespace {

/// Walks a figure along its agent's path as the creatures do: the agent plans, and the animator's root motion, set
/// going by "Forward" and "Direction", carries the body.
class Steering : public Component {
public:
    Ref<Object> Goal;

private:
    static constexpr float Walk = 0.5f; ///< where the walk lies among the values of "Forward"
    static constexpr float TurnInPlace = Pi / 2; ///< radians off the path that turn the figure on the spot
    static constexpr float Damping = 0.1f; ///< seconds

    void onFirstFrame() override { get<NavAgent>()->setDestination(Goal->position()); }

    void onPhysicsStep() override
    {
        const Ref<NavAgent> agent = get<NavAgent>();
        const Ref<Animator> animator = get<Animator>();
        agent->setSimulatedPosition(object().position());
        const Vec3 ahead = object().toLocalDirection(agent->desiredVelocity() / agent->Speed);
        const float off = ahead == Vec3() ? 0 : std::atan2(ahead.x, ahead.z);
        animator->setFloat("Forward", Walk * std::max(ahead.z, 0.0f), Damping, deltaTime());
        animator->setFloat("Direction", std::clamp(off / TurnInPlace, -1.0f, 1.0f), Damping, deltaTime());
    }
};

/// Keeps the names of the static solids that a trigger touches, in the order it first meets them.
class Touches : public Component {
public:
    std::vector<std::string> names;

private:
    void onTriggerStay(Collider& other) override
    {
        if (!other.body() && std::ranges::find(names, other.object().name()) == names.end())
            names.push_back(other.object().name());
    }
};

/// Keeps the names of the objects that enter it.
class Tripwire : public Component {
public:
    std::vector<std::string> names;

private:
    void onTriggerEnter(Collider& other) override { names.push_back(other.body()->object().name()); }
};

class LocomotionTest : public test::EngineTest {
protected:
    LocomotionTest()
    {
        types.add<Steering, Touches, Tripwire>();
        useShippedContent();
    }
};

}

TEST_F(LocomotionTest, FigureOnRootMotionFollowsItsPathRoundTheWallAndUpTheStairs)
{
    for (const int rate : {20, 60, 144}) {
        framesPerSecond = rate;
        boot();
        scenes().load("workshop_locomotion");
        frames();
        const Ref<Object> walker = find("Walker");
        ASSERT_TRUE(walker);
        const Ref<Touches> left = find("LeftFoot")->add<Touches>();
        const Ref<Touches> right = find("RightFoot")->add<Touches>();
        const Ref<Tripwire> tripwire = find("Tripwire")->add<Tripwire>();
        walker->add<Steering>([&](Steering& steering) { steering.Goal = find("Goal"); });
        const Ref<NavAgent> agent = walker->get<NavAgent>();

        // It goes round an end of the wall, never through it.
        float widest = 0;
        bool throughTheWall = false;
        Vec3 before = walker->position();
        ASSERT_TRUE(playUntil(
            [&] {
                const Vec3 now = walker->position();
                widest = std::max(widest, std::abs(now.x));
                throughTheWall |= (before.z < 0) != (now.z < 0) && std::abs(now.x) < 5;
                before = now;
                return agent->remainingDistance() <= agent->StoppingDistance;
            },
            40))
            << rate << " frames a second";
        EXPECT_GT(widest, 5) << rate;
        EXPECT_FALSE(throughTheWall) << rate;
        EXPECT_LT(distance(walker->position(), find("Goal")->position()), 0.6f) << rate;
        EXPECT_NEAR(walker->position().y, 0.75f, 0.02f) << rate << ": it stands on the landing";

        EXPECT_THAT(tripwire->names, testing::ElementsAre("Walker")) << rate;
        for (const Ref<Touches>& foot : {left, right}) {
            ASSERT_FALSE(foot->names.empty()) << rate;
            EXPECT_EQ(foot->names.front(), "Ground") << rate << " " << foot->object().name();
            EXPECT_THAT(foot->names, testing::Contains("Landing")) << rate << " " << foot->object().name();
        }
    }
}
