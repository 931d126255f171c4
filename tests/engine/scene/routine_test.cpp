/*
 * Checks routines, which are coroutines owned by a component, and delayed calls: when they go on,
 * in what order, and what ends them. A Runner offers small routines that trace their progress
 * along with the frame number, and the tests start them, play frames and compare the trace. The
 * expected frame numbers rest on the frame length, at which 0.05 s takes three frames.
 */
#include "engine/scene/scenes.hpp"
#include "tests/engine/scene/trace.hpp"

using namespace engine;
using test::takeTrace;
using test::trace;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Owns the routines of a test and tells when they go on.
struct Runner : Component {
    // Set by a test that needs to act from within the frame step; left empty, the step does
    // nothing.
    std::function<void(Runner&)> eachFrame;

    void onFrame() override
    {
        if (eachFrame)
            eachFrame(*this);
    }
    void onDisable() override { trace("runner disable"); }
    void onEnable() override { trace("runner enable"); }
    void onDestroy() override { trace("runner destroy"); }

    // Traces before each wait and once after the last: three nextFrame() waits begun at frame 0
    // trace 1 at frame 0, 2 at frame 1, 3 at frame 2, and done in frame 3. The same wait is
    // awaited anew each round.
    Routine steps(std::string name, Wait wait, int count)
    {
        for (int i = 1; i <= count; ++i) {
            trace(fmt::format("{} {} at frame {}", name, i, engine::clock().frame()));
            co_await wait;
        }
        trace(name + " done");
    }

    // The deed runs inside start(), while this routine is itself running. "after" shows that it
    // went on, "resumed" that it outlived its first wait.
    Routine selfish(std::function<void(Runner&)> deed)
    {
        trace("before");
        deed(*this);
        trace("after");
        co_await seconds(0.05f);
        trace("resumed");
    }

    Routine awaiting(RoutineHandle other)
    {
        co_await other;
        trace(fmt::format("awaited at frame {}", engine::clock().frame()));
    }

    Routine endOfFrames()
    {
        co_await endOfFrame();
        trace(fmt::format("end of frame {}", engine::clock().frame()));
        co_await endOfFrame();
        trace(fmt::format("end of frame {}", engine::clock().frame()));
    }

    Routine nested()
    {
        trace("outer");
        co_await steps("inner", nextFrame(), 1);
        trace("outer again");
    }

    Routine failing()
    {
        // Waits first, so that the failure comes from a resumed routine and not out of start().
        co_await nextFrame();
        Ref<Object> absent;
        absent->setActive(true);
    }

    void note() { trace(fmt::format("note at frame {}", engine::clock().frame())); }
    void other() { trace("other"); }

    static void describe(Type<Runner>& type)
    {
        type.method("note", &Runner::note);
        type.method("other", &Runner::other);
    }
};

class RoutineTest : public test::SceneTest {
protected:
    Ref<Runner> runner()
    {
        if (!runner_)
            runner_ = add("Runner: {}")->add<Runner>();
        // Drops the enable line of a new runner, so tests see only what they cause.
        takeTrace();
        return runner_;
    }

    Ref<Runner> runner_;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsTakeTheirTime)
{
    // At 0.05 s a round the second row goes on in frames 3 and 6 and is done in frame 9, within
    // the ten played. No physics step falls into frame 1, so the first wait for one ends in frame
    // 2.
    const struct {
        const char* name;
        Wait wait;
        std::vector<std::string> seen;
    } cases[] = {
        {"next frame", nextFrame(), {"a 1 at frame 0", "a 2 at frame 1", "a 3 at frame 2", "a done"}},
        {"0.05 s", seconds(0.05f), {"a 1 at frame 0", "a 2 at frame 3", "a 3 at frame 6", "a done"}},
        {"physics step", nextPhysicsStep(), {"a 1 at frame 0", "a 2 at frame 2", "a 3 at frame 3", "a done"}},
        {"end of frame", endOfFrame(), {"a 1 at frame 0", "a 2 at frame 1", "a 3 at frame 2", "a done"}},
    };
    for (const auto& [name, wait, seen] : cases) {
        SCOPED_TRACE(name);
        boot();
        // runner() hands out the one it made before, so the reference from the last boot must go
        // for a new one to be added.
        runner_ = nullptr;
        const Ref<Runner> owner = runner();
        owner->start(owner->steps("a", wait, 3));
        EXPECT_THAT(takeTrace(), ElementsAre(seen.front()));
        frames(10);
        EXPECT_THAT(takeTrace(), testing::ElementsAreArray(seen.begin() + 1, seen.end()));
    }
}

TEST_F(RoutineTest, ScaledTimeStandsStillAndRealTimeGoesOn)
{
    const Ref<Runner> owner = runner();
    engine::clock().setScale(0);
    owner->start(owner->steps("scaled", seconds(0.1f), 1));
    owner->start(owner->steps("real", realSeconds(0.1f), 1));
    owner->start(owner->steps("zero", seconds(0), 1));
    frames(12);
    EXPECT_THAT(takeTrace(),
        ElementsAre("scaled 1 at frame 0", "real 1 at frame 0", "zero 1 at frame 0", "zero done", "real done"));
    // At scale 2 the 0.1 s pass in 0.05 s of real time, three frames, so four are enough. At scale
    // 1 they would take six.
    engine::clock().setScale(2);
    frames(4);
    EXPECT_THAT(takeTrace(), ElementsAre("scaled done"));
}

TEST_F(RoutineTest, EndOfFrameAwaitedThereIsTheNextFramesEnd)
{
    const Ref<Runner> owner = runner();
    frames();
    owner->eachFrame = [](Runner& self) {
        trace("frame");
        // Started within frame 2, the routine still catches that frame's end. Its second wait
        // begins there, and so ends with frame 3 and not at once.
        if (engine::clock().frame() == 2)
            self.start(self.endOfFrames());
    };
    frames(3);
    EXPECT_THAT(takeTrace(), ElementsAre("frame", "end of frame 2", "frame", "end of frame 3", "frame"));
}

TEST_F(RoutineTest, RoutineAwaitsAnotherAndNestedOnesRunInPlace)
{
    const Ref<Runner> owner = runner();
    const RoutineHandle first = owner->start(owner->steps("first", seconds(0.05f), 1));
    owner->start(owner->awaiting(first));
    owner->start(owner->nested());
    frames(5);
    EXPECT_THAT(takeTrace(),
        ElementsAre("first 1 at frame 0", "outer", "inner 1 at frame 0", "inner done", "outer again", "first done",
            "awaited at frame 3"));
    EXPECT_TRUE(first.isDone());
}

TEST_F(RoutineTest, RoutineThatDestroysOrDeactivatesItsObjectRunsOnToItsNextWait)
{
    const std::pair<const char*, std::function<void(Runner&)>> cases[] = {
        {"destroys", [](Runner& self) { self.object().destroy(); }},
        {"deactivates", [](Runner& self) { self.object().setActive(false); }},
        {"removes itself", [](Runner& self) { self.remove(); }},
        {"stops all", [](Runner& self) { self.stopRoutines(); }},
    };
    for (const auto& [deed, act] : cases) {
        SCOPED_TRACE(deed);
        boot();
        runner_ = nullptr;
        const Ref<Runner> owner = runner();
        owner->start(owner->selfish(act));
        frames(3);
        // Where the component is still there, its object is made active again, to show that a
        // routine ended by deactivation does not come back. The frames played exceed the 0.05 s it
        // waited for.
        if (owner)
            owner->object().setActive(true);
        frames(3);
        const std::vector<std::string> seen = takeTrace();
        EXPECT_EQ(std::ranges::count(seen, "before"), 1);
        EXPECT_EQ(std::ranges::count(seen, "after"), 1);
        EXPECT_EQ(std::ranges::count(seen, "resumed"), 0);
    }
}

TEST_F(RoutineTest, HandleStopsOneRoutineAndDisabledOwnersKeepRunning)
{
    const Ref<Runner> owner = runner();
    RoutineHandle stopped = owner->start(owner->steps("stopped", nextFrame(), 5));
    owner->start(owner->steps("kept", nextFrame(), 2));
    owner->setEnabled(false);
    stopped.stop();
    frames(4);
    EXPECT_THAT(takeTrace(),
        ElementsAre("stopped 1 at frame 0", "kept 1 at frame 0", "runner disable", "kept 2 at frame 1", "kept done"));
    EXPECT_TRUE(stopped.isDone());

    owner->object().setActive(false);
    // Reads as: the handle is already done. On an inactive object start() runs not even the first
    // step. The component was disabled before, so deactivation adds no second disable line.
    EXPECT_FALSE(owner->start(owner->steps("never", nextFrame(), 1)).isDone() == false);
    EXPECT_THAT(takeTrace(), IsEmpty());
}

TEST_F(RoutineTest, FailureIsLoggedWithItsComponentAndPlayGoesOn)
{
    const Ref<Runner> owner = runner();
    owner->start(owner->failing());
    owner->start(owner->steps("other", nextFrame(), 2));
    frames(3);
    EXPECT_THAT(takeErrors(), ElementsAre("Runner on \"Runner\" failed in a routine: used an absent reference"));
    EXPECT_THAT(takeTrace(), testing::Contains("other done"));
}

TEST_F(RoutineTest, DelayedCallsAreNeverSynchronousAndKeepTheirOrder)
{
    const Ref<Runner> owner = runner();
    owner->callLater("note", 0.05f);
    owner->callLater("note", 0);
    owner->callLater([] { trace("function"); }, 0);
    EXPECT_THAT(takeTrace(), IsEmpty());
    frames(4);
    // Asked between frames, calls with no delay run in the next frame, in the order asked. The
    // note asked first, with 0.05 s, comes last.
    EXPECT_THAT(takeTrace(), ElementsAre("note at frame 1", "function", "note at frame 3"));

    bool asked = false;
    owner->eachFrame = [&asked](Runner& self) {
        // Asked during frame 5, the call runs in that same frame, but only after the callback that
        // asked has traced its line. The flag keeps frame 6 from asking again.
        if (!std::exchange(asked, true)) {
            self.callLater("note", 0);
            trace("asked");
        }
    };
    frames(2);
    EXPECT_THAT(takeTrace(), ElementsAre("asked", "note at frame 5"));
}

TEST_F(RoutineTest, DelayedCallsSurviveStoppingAndDeactivationAndDieWithTheirComponent)
{
    const Ref<Runner> owner = runner();
    owner->callLater("note", 0.05f);
    owner->callLater("other", 0.05f);
    owner->stopRoutines();
    owner->object().setActive(false);
    play(0.1f);
    EXPECT_THAT(takeTrace(), ElementsAre("runner disable", "note at frame 3", "other"));

    owner->object().setActive(true);
    owner->callLater("note", 0.05f);
    // The function captures nothing of the component, yet is dropped with it, since the call
    // belongs to the component it was asked of.
    owner->callLater([] { trace("function"); }, 0.05f);
    owner->remove();
    play(0.1f);
    EXPECT_THAT(takeTrace(), ElementsAre("runner enable", "runner disable", "runner destroy"));
}

TEST_F(RoutineTest, DelayedCallsAreCancelledByName)
{
    const Ref<Runner> owner = runner();
    owner->callLater("note", 0.05f);
    owner->callLater("note", 0.1f);
    owner->callLater("other", 0.05f);
    EXPECT_TRUE(owner->isCallPending("note"));
    // Withdraws both notes, the later one too, and leaves the other call pending.
    owner->cancelCalls("note");
    EXPECT_FALSE(owner->isCallPending("note"));
    EXPECT_TRUE(owner->isCallPending("other"));
    play(0.2f);
    EXPECT_THAT(takeTrace(), ElementsAre("other"));
    EXPECT_FALSE(owner->isCallPending("other"));

    // describe() registers no such method: the call is taken and, when due, traces nothing.
    owner->callLater("missing", 0);
    play(0.1f);
    EXPECT_THAT(takeTrace(), IsEmpty());
}

}
