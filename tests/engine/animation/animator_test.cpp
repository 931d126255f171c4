/*
 * Checks how an Animator runs its graph, blends layers and overlays, moves its object and calls
 * events. The fixture writes a shared graph.yaml, and tests that need another graph or clip write
 * their own before loading it. A test sets parameters, lets frames or seconds pass, then reads the
 * current and next state, the bones' rotations, or what was recorded. Recorder collects state
 * changes in the global told, while Listener keeps the clips' events on the figure itself.
 */
#include "engine/animation/animator_graph.hpp"
#include "engine/content/content_check.hpp"
#include "tests/engine/animation/figure.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Global because the graph makes its Recorder from YAML and the tests hold no reference to it. The
// fixture's constructor empties it, so no test starts with the lines of another.
std::vector<std::string> told;

/// Writes down what a graph tells its behaviours, by the names of the paths that the test knows.
struct Recorder : StateBehaviour {
    // An id is not turned back into text; the known paths are turned into ids and compared. A
    // state missing from this list is recorded as "?", so a new path in the graph has to be added
    // here before a test can expect it.
    static std::string name(NameId id)
    {
        for (const char* path : {"Base", "Base.Idle", "Base.Timed", "Base.Actions", "Base.Actions.Reach",
                 "Base.Actions.Deep", "Base.Actions.Deep.Wait"}) {
            if (nameId(path) == id)
                return path;
        }
        return "?";
    }

    void onStateEnter(Animator&, const StateInfo& state, int layer) override
    {
        told.push_back(fmt::format("enter {} {}", name(state.path), layer));
    }

    // Exits leave out the layer, so the expected lines read "enter Base.Idle 0" but "exit
    // Base.Idle".
    void onStateExit(Animator&, const StateInfo& state, int) override { told.push_back("exit " + name(state.path)); }

    void onMachineEnter(Animator&, NameId path) override { told.push_back("enter machine " + name(path)); }
    void onMachineExit(Animator&, NameId path) override { told.push_back("exit machine " + name(path)); }
};

/// Hears the clips' events.
struct Listener : Component {
    std::vector<std::string> heard;

    // Clips call these methods by the names given here: the event "HeardNumber 7" adds "7" to the
    // list, "HeardText quarter" adds "quarter", and "Heard", which has no argument, adds "-".
    static void describe(Type<Listener>& type)
    {
        type.method("HeardNumber", &Listener::heardNumber);
        type.method("HeardText", &Listener::heardText);
        type.method("Heard", &Listener::heardNothing);
    }

    void heardNumber(int number) { heard.push_back(std::to_string(number)); }
    void heardText(std::string text) { heard.push_back(text); }
    void heardNothing() { heard.emplace_back("-"); }
};

class AnimatorTest : public test::FigureTest {
protected:
    AnimatorTest()
    {
        types.add<Recorder, Listener>();
        told.clear();
        // The times in this graph carry the numbers in the tests. Idle loops over one second and
        // can leave for Timed half-way through, while Hold is set. Timed runs at double speed, so
        // its one-second clip takes half a second. Reach lasts one second, fades in over 0.2 and
        // out over 0.3. Both ways into Actions need the trigger and a Mode. The Walk layer starts
        // without weight, and its clips turn both thighs although its mask names only the left.
        write("graph.yaml", R"(
type: AnimatorGraph
Parameters: {Go: trigger, Mode: int, Forward: float 0.25, Hold: bool, Turn: float}
Layers:
  - Name: Base
    Behaviours: {type: Recorder}
    Start: Idle
    Any:
      - {To: Actions.Reach, When: [Go, Mode == 1], Duration: 0.2}
      - {To: Actions.Deep, When: [Go, Mode == 2]}
    States:
      Idle:
        Tag: Rest
        Loop: true
        Poses: {0: {Head: [0, 0, 0]}, 1: {Head: [0, 0, 0]}}
        Events: {0.25: HeardText quarter}
        Transitions: [{To: Timed, ExitTime: 0.5, When: Hold}]
      Timed:
        Tag: Wait
        Speed: 2
        Poses: {0: {Head: [0, 40, 0]}, 1: {Head: [0, 40, 0]}}
        Transitions: [{To: Idle, ExitTime: 1}]
    Machines:
      Actions:
        States:
          Reach:
            Tag: Action
            Poses: {0: {RightUpperArm: [0, 0, 0]}, 1: {RightUpperArm: [-90, 0, 0]}}
            Events: {0.5: HeardNumber 7, 1: Heard}
            Transitions: [{To: Idle, ExitTime: 1, Duration: 0.3}]
        Machines:
          Deep:
            States: {Wait: {Loop: true, Poses: {1: {Head: [0, 0, 0]}}}}
            Any: [{To: Base.Idle, When: "Mode == 0"}]
  - Name: Walk
    Weight: 0
    Mask: [LeftThigh]
    States:
      Stride:
        Blend:
          Parameter: Forward
          Clips:
            0: {Loop: true, Poses: {0: {LeftThigh: [0, 0, 0], RightThigh: [0, 0, 0]}}}
            0.5: {Loop: true, Velocity: [0, 0, 1], Poses: {0: {LeftThigh: [-40, 0, 0], RightThigh: [-40, 0, 0]}}}
)");
    }

    // The graph file must have been written before this is called. The Listener sits on the same
    // object as the Animator, where the clips' events find their methods.
    Ref<Animator> animated(const std::string& graph = "graph.yaml")
    {
        return figure("Animator: {Graph: " + graph + "}, Listener: {}")->get<Animator>();
    }

    Ref<Listener> listener() { return find<Listener>("Figure"); }
};

TEST_F(AnimatorTest, ParametersOfEveryKindAreReadable)
{
    const Ref<Animator> animator = animated();
    EXPECT_FLOAT_EQ(animator->getFloat("Forward"), 0.25f) << "its first value";
    animator->setInt("Mode", 3);
    animator->setBool("Hold", true);
    animator->setFloat("Turn", -0.5f);
    EXPECT_EQ(animator->getInt("Mode"), 3);
    EXPECT_TRUE(animator->getBool("Hold"));
    EXPECT_FLOAT_EQ(animator->getFloat("Turn"), -0.5f);
    animator->setTrigger("Go");
    // A trigger is read like a bool: true while it is set and not yet taken.
    EXPECT_TRUE(animator->getBool("Go"));
    animator->resetTrigger("Go");
    EXPECT_FALSE(animator->getBool("Go"));

    // Damped, it all but arrives after a few times the damping time, and never overshoots.
    float most = 0;
    // 50 steps of 0.02 make one second, ten times the damping time of 0.1, which is ample for
    // coming within 0.01 of the target.
    for (int step = 0; step < 50; ++step) {
        animator->setFloat("Turn", 1, 0.1f, 0.02f);
        most = std::max(most, animator->getFloat("Turn"));
    }
    EXPECT_NEAR(animator->getFloat("Turn"), 1, 0.01f);
    EXPECT_LE(most, 1);
    // Set at once in mid-swing, it starts again from rest.
    for (int step = 0; step < 3; ++step)
        animator->setFloat("Turn", -1, 0.1f, 0.02f);
    // The three damped steps towards -1 leave the value moving downwards. Setting it without
    // damping must also drop that speed, or the next damped step would carry it past 0 although it
    // is already at its target.
    animator->setFloat("Turn", 0);
    animator->setFloat("Turn", 0, 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(animator->getFloat("Turn"), 0);

    // Two writes and a read of an unknown parameter change nothing, give 0, and warn a single time
    // between them.
    animator->setFloat("Nothing", 1);
    animator->setBool("Nothing", true);
    EXPECT_EQ(animator->getInt("Nothing"), 0);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("no parameter \"Nothing\""))) << "once";
    // Reflection shows the parameters as one map from names to floats, so the int Mode appears in
    // it as 3.
    const Value named = animator->typeInfo().member(selfOf(*animator), "Parameters");
    using Named = std::map<std::string, float>;
    ASSERT_TRUE(named.as<Named>());
    EXPECT_EQ(named.as<Named>()->at("Mode"), 3);
}

TEST_F(AnimatorTest, TriggerLatchesUntilATransitionTakesItAndDoesNotCount)
{
    const Ref<Animator> animator = animated();
    frames();
    animator->setTrigger("Go");
    // The second call finds the trigger already set and must not store a second use.
    animator->setTrigger("Go");
    play(1);
    EXPECT_TRUE(animator->getBool("Go")) << "no transition wanted it with Mode 0";
    EXPECT_TRUE(animator->currentState().is("Base.Idle"));

    animator->setInt("Mode", 1);
    frames();
    EXPECT_FALSE(animator->getBool("Go"));
    EXPECT_TRUE(animator->nextState().is("Base.Actions.Reach"));
    ASSERT_TRUE(playUntil([&] { return animator->currentState().is("Base.Idle") && !animator->inTransition(); }));
    // Mode is still 1, so a leftover trigger would start Reach again during these two seconds.
    play(2);
    EXPECT_TRUE(animator->currentState().is("Base.Idle")) << "two settings were one";
}

TEST_F(AnimatorTest, TransitionsTakeTimeDuringWhichTheNextTagIsRead)
{
    const Ref<Animator> animator = animated();
    frames();
    animator->setInt("Mode", 1);
    animator->setTrigger("Go");
    frames();
    EXPECT_TRUE(animator->inTransition());
    EXPECT_TRUE(animator->currentState().hasTag("Rest"));
    EXPECT_TRUE(animator->nextState().hasTag("Action"));
    // The fade takes 0.2 seconds, so it is still running after 0.1 and over after 0.25.
    play(0.1f);
    EXPECT_TRUE(animator->inTransition());
    play(0.15f);
    EXPECT_FALSE(animator->inTransition());
    EXPECT_TRUE(animator->currentState().hasTag("Action"));
    // With no transition under way, nextState() no longer reports Reach, which has become the
    // current state.
    EXPECT_FALSE(animator->nextState().hasTag("Action"));
    // Reach counts its time from the start of the fade, not from its end: 0.1 + 0.15 seconds of a
    // one-second clip is 0.25.
    EXPECT_NEAR(animator->currentState().normalizedTime, 0.25f, 0.02f);
}

TEST_F(AnimatorTest, BehavioursHearStatesAndMachinesEnteredAndLeft)
{
    const Ref<Animator> animator = animated();
    frames();
    EXPECT_THAT(told, ElementsAre("enter Base.Idle 0")) << "starting inside a machine is no entry";

    told.clear();
    animator->setInt("Mode", 1);
    animator->setTrigger("Go");
    frames();
    // The machine is entered before the state in it. Idle is not left yet, as it stays the current
    // state until the fade of 0.2 seconds is over.
    EXPECT_THAT(told, ElementsAre("enter machine Base.Actions", "enter Base.Actions.Reach 0"));
    play(0.3f);
    EXPECT_THAT(told, ElementsAre("enter machine Base.Actions", "enter Base.Actions.Reach 0", "exit Base.Idle"));

    told.clear();
    ASSERT_TRUE(playUntil([&] { return animator->currentState().is("Base.Idle") && !animator->inTransition(); }));
    // The same order holds on the way back: the machine is left as the fade begins, Reach only
    // when it ends.
    EXPECT_THAT(told, ElementsAre("exit machine Base.Actions", "enter Base.Idle 0", "exit Base.Actions.Reach"));

    told.clear();
    animator->setInt("Mode", 2);
    animator->setTrigger("Go");
    frames();
    // Deep lies inside Actions, so the outer machine is entered first. The transition has no
    // Duration, which puts the exit of Idle in the same frame as the entries.
    EXPECT_THAT(told,
        ElementsAre("enter machine Base.Actions", "enter machine Base.Actions.Deep", "enter Base.Actions.Deep.Wait 0",
            "exit Base.Idle"))
        << "at once, without a duration";
    told.clear();
    // The Any transition inside Deep waits for Mode 0 and needs no trigger. Its target is in
    // neither machine, so both are left, the inner one first.
    animator->setInt("Mode", 0);
    frames();
    EXPECT_THAT(told,
        ElementsAre("exit machine Base.Actions.Deep", "exit machine Base.Actions", "enter Base.Idle 0",
            "exit Base.Actions.Deep.Wait"));
}

TEST_F(AnimatorTest, ATransitionThatBreaksInLetsTheStateFadingInTakeOver)
{
    const Ref<Animator> animator = animated();
    frames();
    animator->setInt("Mode", 1);
    animator->setTrigger("Go");
    // This stops half-way through the fade of 0.2 seconds from Idle to Reach.
    play(0.1f);
    told.clear();
    animator->setInt("Mode", 2);
    animator->setTrigger("Go");
    frames();
    // Idle is left first because Reach takes its place as the current state, and Reach is left in
    // the same frame because the new transition has no duration. Actions is not entered again,
    // since Reach was already inside it.
    EXPECT_THAT(told,
        ElementsAre("enter machine Base.Actions.Deep", "enter Base.Actions.Deep.Wait 0", "exit Base.Idle",
            "exit Base.Actions.Reach"));
    EXPECT_TRUE(animator->currentState().is("Base.Actions.Deep.Wait"));
    EXPECT_FALSE(animator->inTransition());
}

TEST_F(AnimatorTest, BonesAreFoundByNameOrWhereBonesSay)
{
    const Ref<Object> plain = figure();
    EXPECT_EQ(plain->get<Animator>()->bone(Bone::Head), find("Figure/Hips/Spine/Chest/Neck/Head"));
    EXPECT_EQ(plain->get<Animator>()->bone(Bone::RightHand)->name(), "RightHand");

    write("nod.yaml", "type: AnimationClip\nLoop: true\nPoses: {0: {Head: [20, 0, 0]}}");
    // Bones says that this figure's Head is the object at the neck. The clip still names Head, so
    // its 20 degrees must land on Neck while the object called Head keeps its rest rotation.
    const Ref<Object> renamed =
        figure("Animator: {Graph: ~, Clip: nod.yaml, Bones: {Head: Hips/Spine/Chest/Neck}}", "Renamed");
    EXPECT_EQ(renamed->get<Animator>()->bone(Bone::Head)->name(), "Neck");
    frames();
    EXPECT_NEAR(renamed->findChild("Hips/Spine/Chest/Neck")->localEuler().x, 20, 0.01f);
    EXPECT_NEAR(angle(Quat(), renamed->findChild("Hips/Spine/Chest/Neck/Head")->localRotation()), 0, 0.01f);
}

TEST_F(AnimatorTest, ExitTimesComeInEveryPassOfALoop)
{
    const Ref<Animator> animator = animated();
    // Idle stands at 0.7 of its pass, beyond its exit time of 0.5, when Hold is set. The
    // transition must wait for 0.5 of the next pass, 1.5 seconds after the start.
    play(0.7f);
    animator->setBool("Hold", true);
    frames();
    EXPECT_TRUE(animator->currentState().is("Base.Idle")) << "past the exit time of this pass";
    ASSERT_TRUE(playUntil([&] { return animator->currentState().is("Base.Timed"); }));
    EXPECT_NEAR(find("Figure")->get<Animator>()->currentState().normalizedTime, 0, 0.05f);
    EXPECT_NEAR(running().clock().time(), 1.5, 0.03) << "in the second pass, at 0.5";
    // At speed 2 the one-second clip ends after 0.5 seconds: Timed is still current after 0.4 and
    // has gone after 0.55.
    play(0.4f);
    EXPECT_TRUE(animator->currentState().is("Base.Timed"));
    play(0.15f);
    EXPECT_TRUE(animator->currentState().is("Base.Idle")) << "a state of speed 2 ends its second of clip in half";
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtAnyFrameRate)
{
    // The single key at 0.1 makes the clip a tenth of a second long, so one second holds ten
    // passes. At 4 frames a second each frame covers two and a half of them, and no event may be
    // lost or doubled.
    write("beat.yaml", "type: AnimationClip\nLoop: true\nPoses: {0.1: {Head: [0, 0, 0]}}\nEvents: {0.05: Heard}");
    for (const int rate : {4, 20, 30, 60, 144}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        boot();
        const Ref<Animator> animator = animated();
        const Ref<Listener> drummer = add("Drummer: {Animator: {Clip: beat.yaml}, Listener: {}}")->get<Listener>();
        play(1);
        EXPECT_EQ(drummer->heard.size(), 10u) << "a clip far shorter than a frame";
        play(2);
        // Three seconds of Idle pass 0.25 three times: at 0.25, 1.25 and 2.25.
        EXPECT_THAT(listener()->heard, ElementsAre("quarter", "quarter", "quarter"));

        listener()->heard.clear();
        animator->setInt("Mode", 1);
        animator->setTrigger("Go");
        // 1.5 seconds take in all of Reach and its fade back to Idle. The "-" belongs to the event
        // at the very end of the clip, the moment at which the exit time is also reached.
        play(1.5f);
        EXPECT_EQ(std::ranges::count(listener()->heard, "7"), 1) << "an action that does not loop";
        EXPECT_EQ(std::ranges::count(listener()->heard, "-"), 1);
    }
}

TEST_F(AnimatorTest, SpeedZeroHoldsTimeTransitionsEventsAndRootMotionAlsoOfOverlays)
{
    const Ref<Animator> animator = animated();
    animator->setLayerWeight(1, 1);
    animator->setFloat("Forward", 0.5f);
    frames();
    animator->Speed = 0;
    const float time = animator->currentState().normalizedTime;
    const Vec3 place = find("Figure")->position();
    animator->setInt("Mode", 1);
    animator->setTrigger("Go");
    write("step.yaml", "type: AnimationClip\nVelocity: [0, 0, 1]\nEvents: {0.5: Heard}");
    // The overlay spans its clip from 0 to 1 at full weight, so it crosses the event at 0.5 and
    // would bring in a velocity. Speed 0 has to hold back both.
    animator->overlay(*running().content().load<AnimationClip>("step.yaml"), 0, 1, 1);
    play(2);
    EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, time);
    EXPECT_FALSE(animator->inTransition());
    // The trigger stays set while time stands still, and is taken in the first frame after Speed
    // returns to 1.
    EXPECT_TRUE(animator->getBool("Go"));
    EXPECT_THAT(listener()->heard, IsEmpty());
    EXPECT_EQ(find("Figure")->position(), place);

    animator->Speed = 1;
    frames();
    EXPECT_TRUE(animator->inTransition());
}

TEST_F(AnimatorTest, RootMotionOfTheFirstLayerMovesAndTurnsTheObject)
{
    // The Hips keys at 1 give each clip a length of one second. What differs between them is the
    // root motion: none, 2 units a second forwards, or 90 degrees a second of turning.
    write("walk.yaml", R"(
type: AnimatorGraph
Parameters: {Forward: float, Direction: float}
Layers:
  - Name: Base
    States:
      Move:
        Blend:
          Parameters: [Direction, Forward]
          Clips:
            "0 0": {Loop: true, Poses: {1: {Hips: [0, 0, 0]}}}
            "0 1": {Loop: true, Velocity: [0, 0, 2], Poses: {1: {Hips: [0, 0, 0]}}}
            "1 0": {Loop: true, Turn: 90, Poses: {1: {Hips: [0, 0, 0]}}}
)");
    const Ref<Animator> animator = animated("walk.yaml");
    const Ref<Object> body = find("Figure");
    frames();
    animator->setFloat("Forward", 1);
    play(1);
    EXPECT_NEAR(body->position().z, 2, 0.05f);
    EXPECT_NEAR(body->position().x, 0, 1e-4f);

    animator->setFloat("Forward", 0);
    animator->setFloat("Direction", 1);
    // One second of turning at 90 degrees a second makes a quarter turn on the spot, so z keeps
    // its 2.
    play(1);
    EXPECT_NEAR(body->euler().y, 90, 1);
    EXPECT_NEAR(body->position().z, 2, 0.05f);

    animator->setFloat("Direction", 0);
    animator->setFloat("Forward", 1);
    // Half a second at 2 units a second is one unit, now along x because of the turn.
    play(0.5f);
    EXPECT_NEAR(body->position().x, 1, 0.05f) << "along its own forward, which now points right";

    animator->ApplyRootMotion = false;
    play(0.5f);
    EXPECT_NEAR(body->position().x, 1, 0.05f);
}

TEST_F(AnimatorTest, BlendTreesWeighTheirClipsByTheParameters)
{
    // The clips of Row are written out of order, -1, 1, 0, and must still blend between
    // neighbours: X 0.5 lies half-way from 0 to 60 degrees, which makes 30. Values beyond the
    // outermost clip hold that clip, so X 3 gives 60. Plane lies over Row on another bone, so both
    // can be read in the same frame.
    write("blend.yaml", R"(
type: AnimatorGraph
Parameters: {X: float, Y: float}
Layers:
  - Name: Row
    States:
      Row:
        Blend:
          Parameter: X
          Clips:
            -1: {Loop: true, Poses: {0: {Head: [0, -60, 0]}}}
            1: {Loop: true, Poses: {0: {Head: [0, 60, 0]}}}
            0: {Loop: true, Poses: {0: {Head: [0, 0, 0]}}}
  - Name: Plane
    Weight: 1
    States:
      Plane:
        Blend:
          Parameters: [X, Y]
          Clips:
            "0 0": {Loop: true, Poses: {0: {Neck: [0, 0, 0]}}}
            "1 0": {Loop: true, Poses: {0: {Neck: [0, 40, 0]}}}
            "0 1": {Loop: true, Poses: {0: {Neck: [40, 0, 0]}}}
            "-1 0": {Loop: true, Poses: {0: {Neck: [0, -40, 0]}}}
)");
    const Ref<Animator> animator = animated("blend.yaml");
    struct Case {
        Vec2 at;
        float headYaw;
        Vec3 neck;
    };
    for (const Case& row : std::initializer_list<Case>{
             {{0.5f, 0}, 30, {0, 20, 0}},
             {{1, 0}, 60, {0, 40, 0}},
             {{-0.25f, 0}, -15, {0, -10, 0}},
             {{3, 0}, 60, {0, 40, 0}},
             {{0, 1}, 0, {40, 0, 0}},
             {{-2, 0}, -60, {0, -40, 0}},
         }) {
        animator->setFloat("X", row.at.x);
        animator->setFloat("Y", row.at.y);
        frames();
        // deltaAngle brings the yaw into a signed range, since an Euler angle may read 345 where
        // the table says -15.
        EXPECT_NEAR(deltaAngle(0, bone("Head")->localEuler().y), row.headYaw, 0.5f) << row.at.x << " " << row.at.y;
        EXPECT_LT(angle(bone("Neck")->localRotation(), fromEuler(row.neck)), 0.5f) << row.at.x << " " << row.at.y;
    }
}

TEST_F(AnimatorTest, LayersLieOverTheFirstByWeightWithinTheirMask)
{
    const Ref<Animator> animator = animated();
    animator->setFloat("Forward", 0.5f);
    frames();
    EXPECT_NEAR(bent("LeftThigh"), 0, 0.01f) << "the layer has no weight yet";

    animator->setLayerWeight(1, 0.5f);
    EXPECT_FLOAT_EQ(animator->layerWeight(1), 0.5f);
    frames();
    // The blend tree gives -40 at Forward 0.5, and half weight brings the thigh half-way there
    // from the 0 below; bent() reads the size of the turn without its sign.
    EXPECT_NEAR(bent("LeftThigh"), 20, 0.1f);
    EXPECT_NEAR(bent("RightThigh"), 0, 0.01f) << "outside the layer's mask";

    // The weight is clamped to 1. At Forward 0.25 the tree itself gives only -20, so the same 20
    // degrees now come from the blend and not from the weight.
    animator->setLayerWeight(1, 7);
    animator->setFloat("Forward", 0.25f);
    frames();
    EXPECT_NEAR(bent("LeftThigh"), 20, 0.1f) << "half-way along its blend tree, at full weight";
    EXPECT_FLOAT_EQ(animator->layerWeight(1), 1);

    animator->setLayerWeight(0, 0);
    EXPECT_FLOAT_EQ(animator->layerWeight(0), 1) << "the first layer is always whole";
    // A layer that does not exist reads as weight 0 and as a state without a path.
    EXPECT_FLOAT_EQ(animator->layerWeight(9), 0);
    EXPECT_EQ(animator->currentState(9).path, NameId::None);
}

TEST_F(AnimatorTest, AnAdditiveLayerAddsItsTurnsToThePoseBelow)
{
    write("add.yaml", R"(
type: AnimatorGraph
Layers:
  - {Name: Base, States: {Look: {Loop: true, Poses: {0: {Head: [0, 30, 0], Hips position: [0, 1, 0]}}}}}
  - Name: Nod
    Weight: 0.5
    Blend: Additive
    States: {Nod: {Loop: true, Poses: {0: {Head: [0, 20, 0], Hips position: [0, 1.2, 0]}}}}
)");
    animated("add.yaml");
    frames();
    // The turn below counts whole and the added one by its weight: 30 + 0.5 * 20 = 40.
    EXPECT_NEAR(bone("Head")->localEuler().y, 40, 0.1f);
    // Only the 0.2 by which the added hips rise above 1 is weighed: 1 + 0.5 * 0.2 = 1.1. Adding
    // the whole position would give 1.6.
    EXPECT_NEAR(bone("Hips")->localPosition().y, 1.1f, 1e-4f);
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesTheBonesAloneAndKeepsItsState)
{
    const Ref<Animator> animator = animated();
    animator->setInt("Mode", 1);
    animator->setTrigger("Go");
    play(0.5f);
    const float armed = bent("RightUpperArm");
    const float time = animator->currentState().normalizedTime;
    // Half a second into Reach the arm is about half-way to its 90 degrees, with the fade already
    // over.
    EXPECT_GT(armed, 20);

    animator->setEnabled(false);
    // The arm is put back by hand, so that a single write by the disabled animator would show.
    bone("RightUpperArm")->setLocalRotation({});
    play(1);
    EXPECT_FLOAT_EQ(bent("RightUpperArm"), 0);
    EXPECT_FLOAT_EQ(animator->currentState().normalizedTime, time);
    EXPECT_TRUE(animator->currentState().is("Base.Actions.Reach"));

    animator->setEnabled(true);
    frames();
    // The state goes on from the time it had kept, so the arm is a little further than before it
    // was disabled.
    EXPECT_GT(bent("RightUpperArm"), armed);
}

TEST_F(AnimatorTest, OverlaysLieOverTheGraphAndGiveBackWhatOnlyTheyMoved)
{
    write("nod.yaml",
        "type: AnimationClip\nPoses: {0: {Head: [0, 0, 0], Jaw: [0, 0, 0]}, 1: {Head: [30, 0, 0], Jaw: [20, 0, 0]}}");
    const Ref<Animator> animator = animated();
    const Ref<AnimationClip> nod = running().content().load<AnimationClip>("nod.yaml");
    bone("Jaw")->setLocalEuler({5, 0, 0});
    frames();
    // The pose is taken at the end of the span, 1, where the head is at 30 degrees. Two weights of
    // 0.25 make 0.5, hence 15; the jaw goes half-way from its own 5 to 20, which is 12.5.
    animator->overlay(*nod, 0.9, 1, 0.25f);
    animator->overlay(*nod, 0.9, 1, 0.25f);
    frames();
    EXPECT_NEAR(bent("Head"), 15, 0.1f) << "weights of one frame add up";
    EXPECT_NEAR(bent("Jaw"), 12.5f, 0.1f);
    frames();
    EXPECT_NEAR(bent("Head"), 0, 0.01f) << "the graph keys the head, and takes it back";
    EXPECT_NEAR(bent("Jaw"), 12.5f, 0.1f) << "nothing else moves the jaw";
    // The jaw gets back the 5 degrees set by hand before the overlays, not the rest pose.
    animator->endOverlays();
    EXPECT_NEAR(bent("Jaw"), 5, 0.01f);
}

TEST_F(AnimatorTest, AClipOverlaidOnceCanGoAndAnotherTakeItsPlace)
{
    const Ref<Animator> animator = animated();
    write("jaw.yaml", "type: AnimationClip\nPoses: {0: {Jaw: [10, 0, 0]}}");
    write("eyes.yaml", "type: AnimationClip\nPoses: {0: {Jaw: [10, 0, 0], LeftEye: [0, 30, 0], RightEye: [0, 30, 0]}}");
    {
        const Ref<AnimationClip> jaw = running().content().load<AnimationClip>("jaw.yaml");
        animator->overlay(*jaw, 0, 0.1, 1);
        frames();
        animator->endOverlays();
        // Destroying the clip frees its place in memory for the next one. If the animator still
        // matched clips to bones by address, it would use the jaw clip's single channel for the
        // new clip and leave the eyes unmoved.
        jaw->destroy();
    }
    frames();
    // The next clip may well be made where the last one was.
    const Ref<AnimationClip> eyes = running().content().load<AnimationClip>("eyes.yaml");
    animator->overlay(*eyes, 0, 0.1, 1);
    frames();
    EXPECT_NEAR(bent("LeftEye"), 30, 0.1f);
    EXPECT_NEAR(bent("Jaw"), 10, 0.1f);
}

TEST_F(AnimatorTest, AClipPlaysWithoutAGraph)
{
    write("wave.yaml",
        "type: AnimationClip\nLoop: true\nVelocity: [0, 0, 1]\nPoses: {0: {Head: [0, 0, 0]}, 2: {Head: [0, 80, 0]}}");
    const Ref<Object> waving = figure("Animator: {Graph: ~, Clip: wave.yaml}");
    play(1);
    // One second is half of the two-second clip, so the head has made half of its 80 degrees.
    EXPECT_NEAR(bent("Head"), 40, 1);
    EXPECT_NEAR(waving->position().z, 1, 0.05f);
    // Without a graph the state takes its path from a layer called Base and the name of the clip's
    // file.
    EXPECT_TRUE(waving->get<Animator>()->currentState().is("Base.wave"));
}

TEST_F(AnimatorTest, GraphMistakesNameTheirFileAndLine)
{
    struct Case {
        std::string layers;
        std::string error;
    };
    for (const Case& row : std::initializer_list<Case>{
             {"- {Name: A, States: {S: {Transitions: [{To: T, ExitTime: 1}]}}}", "bad.yaml:4: there is no state"},
             {"- {Name: A, States: {S: {Transitions: [{To: S, When: Jump}]}}}", "unknown parameter \"Jump\""},
             {"- {Name: A, States: {S: {Transitions: [{To: S, When: \"Go > 1\"}]}}}", "\"Go\" is no number"},
             {"- {Name: A, States: {S: {Transitions: [{To: S}]}}}", "expected conditions When, an ExitTime"},
             {"- {Name: A, States: {S: {Colour: red}}}", "unknown key \"Colour\" of a state"},
             {"- {Name: A, Start: Nowhere, States: {S: {}}}", "no state or machine \"Nowhere\""},
             {"- {Name: A, States: {S: {Blend: {Parameter: Go, Clips: {0: {Loop: true}}}}}}", "a float or int"},
             {"- {Name: A}", "expected some States"},
         }) {
        boot();
        write("bad.yaml", "type: AnimatorGraph\nParameters: {Go: trigger}\nLayers:\n" + row.layers);
        EXPECT_FALSE(running().content().load<AnimatorGraph>("bad.yaml"));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(row.error))) << row.layers;
    }
}

TEST_F(AnimatorTest, TheContentCheckReportsWhatPlayPassesOver)
{
    write("odd.yaml", "type: AnimationClip\nPoses: {0: {Tail: [0, 0, 0]}}\nEvents: {0: Wag 2, 0.5: HeardNumber 1}");
    write("scene.yaml", R"(
objects:
  Odd:
    template: workshop/figure/figure.yaml
    Animator: {Graph: ~, Clip: odd.yaml, Bones: {Hips: Pelvis}}
    Listener: {}
  Masked: {template: workshop/figure/figure.yaml, Animator: {Graph: masked.yaml}}
  Lonely: {LookAtIk: {}}
)");
    write("masked.yaml",
        "type: AnimatorGraph\nLayers: [{Name: Base, States: {S: {}}}, {Name: Arm, Mask: [Wing], States: {S: {}}}]");
    write("manifest.yaml", "scenes: {odd: scene.yaml}");
    running();
    ContentCheck().run();
    // The event HeardNumber is not reported, because the Listener beside the animator has a method
    // of that name. The order of the errors is left open.
    EXPECT_THAT(takeErrors(),
        testing::UnorderedElementsAre(HasSubstr("there is no bone \"Pelvis\""), HasSubstr("moves \"Tail\""),
            HasSubstr("understands the event \"Wag\""), HasSubstr("LookAtIk on \"Lonely\" has no Animator"),
            HasSubstr("the layer Arm of \"masked\" masks \"Wing\"")));
}

}
