/*
 * Stands the jointed figure on boxes and checks where its feet, hips and body end up. `standing`
 * writes floor, boxes and figure as one piece of content, the test plays a while, and bone
 * positions are compared with heights worked out from the boxes. With the still graph the
 * GroundAligner does the bending; with the walk graph the clip's velocity moves a physical body.
 */
#include "engine/animation/ik.hpp"
#include "engine/physics/physics.hpp"
#include "tests/engine/animation/figure.hpp"

using namespace engine;

namespace {

/// The figure on ground that physics knows: floors, steps and slopes of boxes.
class GroundTest : public test::FigureTest {
protected:
    GroundTest()
    {
        write("still.yaml", "type: AnimatorGraph\nLayers: [{Name: Base, States: {Still: {}}}]");
        write("walk.yaml", R"(
type: AnimatorGraph
Parameters: {Forward: float}
Layers:
  - Name: Base
    States:
      Move:
        Blend:
          Parameter: Forward
          Clips:
            0: {Loop: true, Poses: {1: {Hips: [0, 0, 0]}}}
            1: {Loop: true, Velocity: [0, 0, 1.5], Poses: {1: {Hips: [0, 0, 0]}}}
)");
    }

    /// A figure standing at `place` above a floor whose top is at 0, with the boxes given and `more` of its own.
    Ref<Object> standing(
        Vec3 place, const std::string& boxes, const std::string& more = "", const std::string& graph = "still.yaml")
    {
        // Doubled braces are fmt's escape for single ones. The floor is 1 thick around -0.5, so
        // its top is at 0; `boxes` must be whole top-level entries, while `more` goes inside the
        // figure's braces.
        add(fmt::format(R"(
Floor: {{position: [0, -0.5, 0], BoxCollider: {{Size: [20, 1, 20]}}}}
{}
Figure: {{template: workshop/figure/figure.yaml, position: [{}, {}, {}], Animator: {{Graph: {}}},
  GroundAligner: {{Speed: 1000}} {}}}
)",
            boxes, place.x, place.y, place.z, graph, more.empty() ? "" : ", " + more));
        return find("Figure");
    }

    float footHeight(std::string_view foot) { return bone(foot)->position().y; }
};

constexpr float Ankle = 0.05f; ///< the height of a foot above its sole at rest

TEST_F(GroundTest, FeetStandOnStepsAndTheHipsComeDownForTheLowerFoot)
{
    struct Case {
        const char* name;
        float standing;
        std::string boxes;
        float left;
        float right;
        float hipsDown;
    };
    // The top is at 0.1 + 0.2 / 2 = 0.2, and x runs from -0.35 to -0.05, under the left foot
    // alone.
    const std::string leftStep = "Step: {position: [-0.2, 0.1, 0], BoxCollider: {Size: [0.3, 0.2, 1]}}";
    for (const Case& row : std::initializer_list<Case>{
             {"flat", 0, "", 0, 0, 0},
             {"a step under the left foot", 0, leftStep, 0.2f, 0, 0},
             {"standing on the step, the right foot over the floor", 0.2f, leftStep, 0.2f, 0, 0.2f},
             {"a wall far above the step", 0, "Wall: {position: [-0.2, 0.3, 0], BoxCollider: {Size: [0.3, 0.6, 1]}}", 0,
                 0, 0},
         }) {
        SCOPED_TRACE(row.name);
        boot();
        standing({0, row.standing, 0}, row.boxes);
        play(0.2f);
        EXPECT_NEAR(footHeight("LeftFoot"), row.left + Ankle, 0.01f);
        EXPECT_NEAR(footHeight("RightFoot"), row.right + Ankle, 0.01f);
        // The hips rest 1 above the figure; in the third row they sink to 0.2 + 1 - 0.2 = 1, so
        // that the right foot reaches the floor.
        EXPECT_NEAR(bone("Hips")->position().y, row.standing + 1 - row.hipsDown, 0.01f);
    }
}

TEST_F(GroundTest, FeetLieOnASlopeAndTheAlignerCanBeSwitchedOff)
{
    const Ref<Object> figure =
        standing({0, 0, 0}, "Slope: {position: [0, -0.5, 0], rotation: [-20, 0, 0], BoxCollider: {Size: [4, 1, 4]}}");
    play(0.2f);
    EXPECT_NEAR(angle(bone("LeftFoot")->up(), fromEuler(-20, 0, 0) * Up), 0, 1);
    EXPECT_GT(footHeight("LeftFoot"), Ankle + 0.005f) << "the slope rises forward under the heel";

    figure->get<GroundAligner>()->setEnabled(false);
    // One frame is enough to return to the animator's pose; nothing of the slope may linger.
    frames();
    EXPECT_NEAR(footHeight("LeftFoot"), Ankle, 1e-4f);
    EXPECT_NEAR(bent("LeftFoot"), 0, 0.01f);
    EXPECT_NEAR(bent("LeftThigh"), 0, 0.01f);
}

TEST_F(GroundTest, RootMotionDrivesTheBodyAgainstAWallAndUpASmallStep)
{
    // The step spans z 2 to 3 with its top at 0.15, and the wall's near face is at 5 - 0.2 = 4.8.
    // The capsule's lower end is at the figure's origin, 0.9 - 1.8 / 2 = 0.
    const Ref<Object> figure = standing({0, 0, 0},
        "Step: {position: [0, 0.075, 2.5], BoxCollider: {Size: [3, 0.15, 1]}}\n"
        "Wall: {position: [0, 1, 5], BoxCollider: {Size: [3, 2, 0.4]}}",
        "RigidBody: {}, CapsuleCollider: {Center: [0, 0.9, 0], Radius: 0.3, Height: 1.8}", "walk.yaml");
    figure->get<Animator>()->setFloat("Forward", 1);
    ASSERT_TRUE(playUntil([&] { return figure->position().z > 2.4f; }, 3));
    EXPECT_NEAR(figure->position().y, 0.15f, 0.03f) << "up on the step";
    EXPECT_NEAR(footHeight("LeftFoot"), 0.15f + Ankle, 0.03f);
    // Unhindered, 4 seconds at 1.5 would add 6; the capsule's radius holds it at 4.5, past the
    // step and down again.
    play(4);
    EXPECT_NEAR(figure->position().z, 4.8f - 0.3f, 0.05f) << "held by the wall";
    EXPECT_NEAR(figure->position().y, 0, 0.03f);
    EXPECT_NEAR(figure->position().x, 0, 0.01f);
}

}
