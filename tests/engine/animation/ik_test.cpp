/*
 * Checks how goals for hands and gaze bend the figure's bones, by measuring the bones after a
 * frame. Goals arrive in two ways: a test component writes them into the animator during its IK
 * callback, or the BodyIk and LookAtIk components follow a ball in the scene. Bones are read at
 * rest first where a result is judged against the rest pose. Each test also relies on the pose
 * being laid afresh every frame, so that a goal that is lowered or switched off leaves no bend
 * behind.
 */
#include "engine/animation/ik.hpp"
#include "tests/engine/animation/figure.hpp"

using namespace engine;
using testing::Each;
using testing::ElementsAre;

namespace {

/// Sets the animator's goals from its IK callback.
struct Reacher : Component {
    LookGoal look;
    LimbGoal hand;
    std::vector<int> layers;

    // Copies the goals anew at each call, so a test changes `look` or `hand` between frames and
    // sees the effect after the next one. The Animator must be on the same object.
    void onAnimatorIk(int layer) override
    {
        layers.push_back(layer);
        const Ref<Animator> animator = get<Animator>();
        animator->lookGoal() = look;
        animator->handGoal(Side::Right) = hand;
    }
};

class IkTest : public test::FigureTest {
protected:
    IkTest()
    {
        // The type has to be known before content names it, and the graph's layer needs `Ik: true`
        // or the callback would not come.
        types.add<Reacher>();
        write("still.yaml", "type: AnimatorGraph\nLayers: [{Name: Base, Ik: true, States: {Still: {}}}]");
    }

    /// The figure, and a ball for it to reach, written in one go so that they may refer to each other.
    Ref<Object> figureWithBall(const std::string& more, Vec3 ball)
    {
        add(fmt::format("{{Ball: {{position: [{}, {}, {}]}}, Figure: {{template: workshop/figure/figure.yaml, {}}}}}",
            ball.x, ball.y, ball.z, more));
        return find("Figure");
    }

    // Runs one frame before handing out the driver, so that a test can read the rest pose from
    // bones that the animator has already laid.
    Ref<Reacher> reacher()
    {
        const Ref<Object> body = figure("Animator: {Graph: still.yaml}, Reacher: {}");
        frames();
        return body->get<Reacher>();
    }

    /// Degrees between where the bone faces, as the figure did at rest, and the point.
    float offAim(std::string_view name, Vec3 point)
    {
        return angle(bone(name)->forward(), point - bone(name)->position());
    }

    Vec3 hand() { return bone("RightHand")->position(); }
};

// Two frames over three layers: layers 0 and 2 ask for IK and are called in order, layer 1 does
// not and is skipped, which gives 0, 2, 0, 2.
TEST_F(IkTest, TheCallbackComesForEachIkLayer)
{
    write("two.yaml", R"(
type: AnimatorGraph
Layers:
  - {Name: Base, Ik: true, States: {Still: {}}}
  - {Name: Arms, States: {Still: {}}}
  - {Name: Hands, Ik: true, States: {Still: {}}}
)");
    const Ref<Object> body = figure("Animator: {Graph: two.yaml}, Reacher: {}");
    frames(2);
    EXPECT_THAT(body->get<Reacher>()->layers, ElementsAre(0, 2, 0, 2));
}

TEST_F(IkTest, HandGoalsMoveAndTurnTheHandByTheirWeights)
{
    const Ref<Reacher> driver = reacher();
    const Vec3 rest = hand();
    const Quat restRotation = bone("RightHand")->rotation();
    const Vec3 target(0.35f, 1.3f, 0.3f);
    const Quat turned = fromEuler(-90, 30, 0);
    struct Case {
        float position;
        float rotation;
    };
    // The rows share one figure, so each must also undo the one before; the last, with both
    // weights 0, has to end at the rest pose.
    for (const Case& row : std::initializer_list<Case>{{1, 0}, {0.5f, 0}, {1, 1}, {0, 1}, {0, 0.5f}, {0, 0}}) {
        SCOPED_TRACE(testing::Message() << row.position << " " << row.rotation);
        driver->hand = {target, turned, row.position, row.rotation};
        frames();
        // A weight is a fraction of the way from rest: at 0.5 the hand stops midway to the target.
        EXPECT_NEAR(distance(hand(), lerp(rest, target, row.position)), 0, 0.01f);
        // With no position weight the arm stays still, so the hand's turn can be compared with a
        // plain slerp from rest. Once the arm bends it carries the hand along, and only a full
        // rotation weight has a known result.
        if (row.position == 0) {
            EXPECT_LT(angle(bone("RightHand")->rotation(), slerp(restRotation, turned, row.rotation)), 0.5f);
        } else if (row.rotation == 1) {
            EXPECT_LT(angle(bone("RightHand")->rotation(), turned), 0.5f);
        }
    }
    EXPECT_NEAR(distance(hand(), rest), 0, 1e-4f) << "straightened again when the goal goes";
    EXPECT_NEAR(bent("RightUpperArm"), 0, 0.01f);
}

TEST_F(IkTest, AHandOutOfReachStretchesTowardIt)
{
    const Ref<Reacher> driver = reacher();
    // The upper arm turns about this point, so it stays valid after the arm has moved.
    const Vec3 shoulder = bone("RightUpperArm")->position();
    const Vec3 far = shoulder + Vec3(0, 0, 3);
    driver->hand = {far, {}, 1, 0};
    frames();
    // The target is 3 away but the straight arm measures 0.55, so the hand ends at that distance,
    // in the target's direction.
    EXPECT_NEAR(distance(hand(), shoulder), 0.55f, 0.01f);
    EXPECT_LT(angle(hand() - shoulder, far - shoulder), 0.5f);
}

TEST_F(IkTest, LookGoalsShareTheTurnAmongBodyHeadAndEyes)
{
    const Ref<Reacher> driver = reacher();
    const Vec3 target(0.6f, 1.9f, 2);
    struct Case {
        float body;
        float head;
        float eyes;
    };
    // Shares are body, head, eyes. In the last row body and head do not aim fully, and the eyes at
    // 1 make up the rest.
    for (const Case& row : std::initializer_list<Case>{{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {0.3f, 0.7f, 1}}) {
        SCOPED_TRACE(testing::Message() << row.body << " " << row.head << " " << row.eyes);
        driver->look = {target, 1, row.body, row.head, row.eyes};
        frames();
        // Tests both ways at once: a part with a share turns by more than a degree, a part without
        // one stays within it.
        EXPECT_EQ(bent("Chest") > 1, row.body > 0);
        EXPECT_EQ(bent("Head") > 1, row.head > 0);
        if (row.eyes == 1) {
            EXPECT_LT(offAim("LeftEye", target), 0.5f);
            EXPECT_LT(offAim("RightEye", target), 0.5f);
        }
        if (row.head == 1) {
            EXPECT_LT(offAim("Head", target), 1);
        }
        if (row.eyes == 0) {
            EXPECT_NEAR(bent("LeftEye"), 0, 0.01f);
        }
    }

    driver->look = {target, 0.5f, 0, 1, 0};
    frames();
    // With no body share the head stays in place and starts out facing Forward, so half the weight
    // should leave half of this angle.
    const float full = angle(Forward, target - bone("Head")->position());
    EXPECT_NEAR(offAim("Head", target), full / 2, 1) << "the goal's weight scales every share";
}

TEST_F(IkTest, SolversBendTheAnimatorsFigureAndCanBeSwitchedOff)
{
    const Ref<Object> body = figureWithBall("Animator: {Graph: still.yaml}, LookAtIk: {Target: Ball, HeadWeight: 1, "
                                            "EyesWeight: 1}, BodyIk: {RightHand: {Target: Ball, PositionWeight: 1}}",
        {0.4f, 1.35f, 0.35f});
    const Vec3 ball = find("Ball")->position();
    frames();
    EXPECT_LT(distance(hand(), ball), 0.01f);
    EXPECT_LT(offAim("LeftEye", ball), 0.5f);

    // Half the weight leaves the hand short of the ball, while the head and eyes, whose solver is
    // now off, go back to rest at once.
    body->get<BodyIk>()->RightHand.PositionWeight = 0.5f;
    body->get<LookAtIk>()->setEnabled(false);
    frames();
    EXPECT_NEAR(bent("Head"), 0, 0.01f);
    EXPECT_NEAR(bent("LeftEye"), 0, 0.01f);
    EXPECT_GT(distance(hand(), ball), 0.05f);

    body->get<BodyIk>()->setEnabled(false);
    frames();
    const std::vector<float> bends{bent("RightUpperArm"), bent("RightForearm"), bent("Head")};
    EXPECT_THAT(bends, Each(testing::Lt(0.01f)));
}

TEST_F(IkTest, IkBendsThePoseThatTheClipsLaid)
{
    // The figure keeps its template's graph here, since no Animator is laid over it.
    const Ref<Object> body =
        figureWithBall("BodyIk: {RightHand: {Target: Ball, PositionWeight: 1}}", {0.35f, 1.3f, 0.3f});
    const Ref<Animator> animator = body->get<Animator>();
    // The id is set before the trigger, so that it is in place when the transition is taken.
    animator->setInt("ActionId", 2);
    animator->setTrigger("Action");
    play(1);
    EXPECT_TRUE(animator->currentState().is("Base.Actions.Wave"));
    EXPECT_LT(distance(hand(), find("Ball")->position()), 0.01f);
    body->get<BodyIk>()->setEnabled(false);
    frames();
    // The solver only covered the clip's pose: once it is off, the arm shows the angle that the
    // wave gives it.
    EXPECT_NEAR(bone("RightUpperArm")->localEuler().z, 150, 1) << "the wave is back";
}

}
