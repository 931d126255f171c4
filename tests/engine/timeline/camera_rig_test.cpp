/*
 * Checks how a CameraRig carries virtual cameras over to the position, rotation and field of view
 * of the Camera on its own object. The fixture sets a Mover on the same object to fight for its
 * position, and binds a timeline with two overlapping camera clips. The tests advance time and
 * compare the rig with the virtual camera that should rule: the timeline's while its clips run,
 * otherwise the one with the higher Priority.
 */
#include "engine/render/camera.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "engine/timeline/director.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;

namespace {

/// Moves its object in the late steps, as a player's camera does.
class Mover : public Component {
private:
    // The rig has to write after this step for its view to stand, so a position of (99, 0, 0)
    // means that the rig no longer runs.
    void onLateFrame() override { object().setPosition({99, 0, 0}); }
};

class CameraRigTest : public test::EngineTest {
protected:
    CameraRigTest()
    {
        types.add<Mover>();
        write("shot.yaml", R"(
type: Timeline
Tracks:
  - type: CameraTrack
    Binding: Rig
    Clips:
      - {start: 0, end: 1, Camera: Wide}
      - {start: 0.5, end: 1.5, Camera: Close}
)");
        add(R"(
Rig: {Camera: {}, CameraRig: {}, Mover: {}}
Wide: {position: [0, 0, -5], VirtualCamera: {FieldOfView: 30, Priority: 5}}
Close: {position: [10, 0, 0], VirtualCamera: {FieldOfView: 60, LookAt: Target}}
Target: {position: [10, 0, 10]}
Shot: {Director: {Timeline: shot.yaml, Bindings: {Rig: Rig, Wide: Wide, Close: Close}}}
)");
        rig = find("Rig");
        lens = rig->get<Camera>();
    }

    void expectView(Vec3 position, Vec3 forward, float fieldOfView)
    {
        EXPECT_TRUE(nearlyEqual(rig->position(), position)) << Notation<Vec3>::text(rig->position());
        EXPECT_TRUE(nearlyEqual(rig->forward(), forward)) << Notation<Vec3>::text(rig->forward());
        EXPECT_NEAR(lens->fieldOfView, fieldOfView, 0.01f);
    }

    Ref<Object> rig;
    Ref<Camera> lens;
};

TEST_F(CameraRigTest, TimelineCutsAndBlendsBetweenCamerasAndThenPriorityRules)
{
    const Ref<Director> shot = find<Director>("Shot");
    frames();
    expectView({0, 0, -5}, Forward, 30);

    shot->play();
    play(0.25f);
    expectView({0, 0, -5}, Forward, 30);
    play(0.5f);
    // Frames need not land on 0.75 exactly, so the share comes from the director's own time. At
    // 0.75 it is 0.5, which gives x = 5 and a field of view of 45.
    const float blend = (shot->time() - 0.5f) / 0.5f;
    EXPECT_NEAR(rig->position().x, 10 * blend, 0.01f);
    EXPECT_NEAR(lens->fieldOfView, 30 + 30 * blend, 0.01f);
    play(0.5f);
    expectView({10, 0, 0}, Forward, 60);
    play(0.5f);
    EXPECT_FALSE(shot->isPlaying());
    expectView({0, 0, -5}, Forward, 30);
}

TEST_F(CameraRigTest, SwitchedOffItLeavesTheViewBehindAndNoiseShakesOnlyWithGain)
{
    find("Wide")->add<CameraNoise>();
    frames();
    const Quat still = rig->rotation();
    auto& noise = *find<CameraNoise>("Wide");
    noise.AmplitudeGain = 1;
    noise.FrequencyGain = 1;
    std::vector<float> angles;
    for (int i = 0; i < 3; ++i) {
        play(0.2f);
        angles.push_back(angle(rig->rotation(), still));
    }
    EXPECT_GT(angles[0], 0.1f);
    EXPECT_NE(angles[0], angles[1]);
    EXPECT_LT(std::ranges::max(angles), 15);

    noise.AmplitudeGain = 0;
    frames();
    EXPECT_TRUE(nearlyEqual(rig->rotation(), still));

    rig->get<CameraRig>()->setEnabled(false);
    // Close now outranks Wide's 5, so a rig that still ran would switch to a field of view of 60.
    find<VirtualCamera>("Close")->Priority = 10;
    frames();
    EXPECT_EQ(rig->position(), Vec3(99, 0, 0)) << "only the late step moves it";
    EXPECT_NEAR(lens->fieldOfView, 30, 0.01f);
}

}
