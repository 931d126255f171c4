/*
 * Checks the order of the stages within a frame, how frame time turns into fixed physics steps,
 * and that a routine can wait for a scene to load. Component callbacks, stage listeners and
 * routines write into one shared trace, so their order can be read as a single list.
 */
#include "engine/scene/scenes.hpp"
#include "engine/scene/scheduler.hpp"
#include "tests/engine/scene/trace.hpp"

using namespace engine;
using test::takeTrace;
using test::trace;
using testing::ElementsAre;

namespace {

/// Marks each moment of the frame that a component can take part in.
struct Marker : Component {
    void onFirstFrame() override { trace("first frame"); }
    void onPhysicsStep() override { trace(fmt::format("physics step, {}", deltaTime())); }
    void onFrame() override { trace(fmt::format("frame, {:.4f}", deltaTime())); }
    void onLateFrame() override { trace("late frame"); }
    // The overlay is called twice in a frame, first to lay out and then to paint, and the
    // scheduler tells which pass is running.
    void onOverlay() override { trace(scheduler().overlayPainting() ? "overlay paint" : "overlay layout"); }
    void onDestroy() override { trace("destroyed"); }

    void call() { trace("delayed call"); }

    Routine afterPhysics()
    {
        co_await nextPhysicsStep();
        trace("after physics step");
    }

    Routine nextFrames()
    {
        co_await nextFrame();
        trace("routine");
    }

    Routine endOfFrames()
    {
        co_await endOfFrame();
        trace("end of frame");
    }

    // Resumes when the load is done, so the progress it writes is 1.
    Routine loading(SceneLoad load)
    {
        co_await load;
        trace(fmt::format("loaded, {}", load.progress()));
    }

    // callLater finds the method by this text, so it has to be described here.
    static void describe(Type<Marker>& type) { type.method("call", &Marker::call); }
};

class FrameTest : public test::SceneTest {};

TEST_F(FrameTest, EachFrameRunsItsStagesInOrder)
{
    // A frame of 1/50 second is as long as one physics step, so exactly one step falls into it.
    framesPerSecond = 50;
    running().on(Stage::Input, [] { trace("input"); });
    running().on(Stage::Interface, [] { trace("interface"); });
    const Ref<Marker> marker = add("Marker: {}")->add<Marker>();
    running().on(Stage::Animation, [marker] {
        trace("animation");
        // Destroying is put off: the late frame, both overlay passes and the end of the frame
        // still reach the marker, which goes after the Destruction listeners.
        marker->object().destroy();
    });
    running().on(Stage::Destruction, [] { trace("destruction"); });
    marker->callLater("call", 0);
    marker->start(marker->afterPhysics());
    marker->start(marker->nextFrames());
    marker->start(marker->endOfFrames());
    frames();
    EXPECT_THAT(takeTrace(),
        ElementsAre("input", "first frame", "physics step, 0.02", "after physics step", "interface", "frame, 0.0200",
            "delayed call", "routine", "animation", "late frame", "overlay layout", "overlay paint", "end of frame",
            "destruction", "destroyed"));
}

TEST_F(FrameTest, PhysicsStepsFollowScaledTimeAndAFrameCountsAsAQuarterSecondAtMost)
{
    // Time left over is carried to the next frame: two frames of 0.05 s make 0.1 s, or 5 steps of
    // 0.02 s, not 2 and 2. A frame of 1 s counts as 0.25 s, so two give 25 steps. At half speed
    // 0.05 s holds 2 steps.
    const struct {
        double frameSeconds;
        float scale;
        int steps; ///< in two frames
        float delta;
    } cases[] = {
        {1.0 / 20, 1, 5, 0.05f},
        {1.0 / 144, 1, 0, 1.0f / 144},
        {1, 1, 25, 0.25f},
        {1.0 / 20, 0.5f, 2, 0.025f},
        {1.0 / 20, 0, 0, 0},
    };
    for (const auto& [frameSeconds, scale, steps, delta] : cases) {
        // A fresh start for each case, so neither leftover time nor the previous listener carries
        // over.
        boot();
        engine::clock().setScale(scale);
        int stepsSeen = 0;
        running().on(Stage::PhysicsSteps, [&] {
            ++stepsSeen;
            // Within a step, deltaTime() is the fixed step; after the frame it is the scaled frame
            // time again.
            EXPECT_EQ(deltaTime(), Clock::PhysicsStep);
        });
        for (int frame = 0; frame < 2; ++frame)
            running().runFrame(frameSeconds);
        EXPECT_EQ(stepsSeen, steps) << frameSeconds << " at " << scale;
        EXPECT_FLOAT_EQ(deltaTime(), delta);
        // Real time ignores the scale but is still held to a quarter second.
        EXPECT_FLOAT_EQ(engine::clock().realDeltaTime(), std::min(frameSeconds, 0.25));
        EXPECT_NEAR(engine::clock().time(), 2 * delta, 1e-6);
    }
}

TEST_F(FrameTest, RoutineAwaitsAnAsynchronousLoad)
{
    write("manifest.yaml", "scenes: {hall: hall.yaml}");
    write("hall.yaml", "objects: {Chair: {}}");
    boot();
    const Ref<Marker> marker = add("Marker: {}")->add<Marker>();
    // The marker has to outlive the scene change, since its routine runs on it.
    marker->object().keepAcrossScenes();
    marker->start(marker->loading(scenes().loadAsync("hall")));
    EXPECT_TRUE(playUntil([] { return std::ranges::count(test::traceLines(), "loaded, 1") == 1; }, 1));
    EXPECT_TRUE(find("Chair"));
}

}
