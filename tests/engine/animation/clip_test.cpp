/*
 * Checks what an AnimationClip makes of its YAML: sampled poses, root travel, events, and errors
 * that name the right line. Tests write a clip through clip(), load it in the running engine and
 * query it directly at chosen times, without an Animator or a figure. Spans of time may reach over
 * several passes of a loop, so much of the arithmetic concerns where one pass ends and the next
 * begins.
 */
#include "engine/animation/animation_clip.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ClipTest : public test::EngineTest {
protected:
    Ref<AnimationClip> clip(const std::string& yaml)
    {
        write("clip.yaml", "type: AnimationClip\n" + yaml);
        return running().content().load<AnimationClip>("clip.yaml");
    }

    static const AnimationClip::Channel& channel(const AnimationClip& clip, std::string_view bone)
    {
        // The bone must have a channel, as the result of the search is dereferenced unchecked.
        return *std::ranges::find(clip.channels(), bone, &AnimationClip::Channel::bone);
    }

    static Quat rotationAt(const AnimationClip& clip, std::string_view bone, float time)
    {
        const Vec4 value = channel(clip, bone).sample(time);
        // A sample holds x, y, z, w, but the quaternion's constructor takes w first.
        return {value.w, value.x, value.y, value.z};
    }
};

TEST_F(ClipTest, PosesAreSampledBetweenTheirKeys)
{
    const Ref<AnimationClip> wave = clip(R"(
Poses:
  0: {Arm: [0, 0, 0], Hips position: [0, 1, 0]}
  1: {Arm: [0, 90, 0], Hips position: [0, 2, 0]}
SteppedPoses:
  0: {Jaw: [0, 0, 0]}
  1: {Jaw: [20, 0, 0]}
SmoothPoses:
  0: {Head: [0, 0, 0]}
  1: {Head: [0, 40, 0]}
  2: {Head: [0, 0, 0]}
)");
    // The longest section decides: the last key of Head is at 2, although Arm and Jaw end at 1.
    EXPECT_FLOAT_EQ(wave->length(), 2);
    struct Case {
        std::string_view bone;
        float time;
        Vec3 euler;
    };
    // Arm turns evenly, so half-way it is at 45. Jaw is stepped and keeps 0 until its key at 1 is
    // reached. Head is smooth and passes the middle of its rise at 20.
    for (const Case& row : std::initializer_list<Case>{
             {"Arm", 0.5f, {0, 45, 0}},
             {"Arm", 1.5f, {0, 90, 0}}, // held after its last key
             {"Jaw", 0.9f, {0, 0, 0}},
             {"Jaw", 1, {20, 0, 0}},
             {"Head", 1, {0, 40, 0}},
             {"Head", 0.5f, {0, 20, 0}},
         }) {
        EXPECT_TRUE(nearlyEqual(rotationAt(*wave, row.bone, row.time), fromEuler(row.euler)))
            << row.bone << " at " << row.time;
    }
    const AnimationClip::Channel& hips = channel(*wave, "Hips");
    EXPECT_EQ(hips.property, AnimationClip::Property::Position);
    EXPECT_TRUE(nearlyEqual(Vec3(hips.sample(0.25f)), Vec3(0, 1.25f, 0)));
    // A smooth curve eases out of its first key.
    EXPECT_LT(toEuler(rotationAt(*wave, "Head", 0.1f)).y, 4);
}

TEST_F(ClipTest, BonePathsWithSpacesAndRelativeKeys)
{
    // The property and "relative" are read from the end of the key, and what is left, spaces
    // included, is the path of the bone.
    const Ref<AnimationClip> nod = clip("Poses: {0: {Upper Body/Left Arm rotation relative: [10, 0, 0]}}");
    ASSERT_EQ(nod->channels().size(), 1u);
    EXPECT_EQ(nod->channels()[0].bone, "Upper Body/Left Arm");
    EXPECT_TRUE(nod->channels()[0].relative);
}

TEST_F(ClipTest, RootTravelsOnThroughTheLoopsPasses)
{
    const Ref<AnimationClip> walk = clip(R"(
Loop: true
Poses: {0: {Hips: [0, 0, 0]}, 2: {Hips: [0, 0, 0]}}
Velocity: {0: [0, 0, 1], 1: [0, 0, 3], 2: [0, 0, 1]}
Turn: 45
)");
    // The clip is 2 seconds long, so 5 is two whole passes and 1 second.
    EXPECT_FLOAT_EQ(walk->timeInPass(5), 1);
    const Vec4 onePass = walk->travel(0, 2);
    // The speed rises from 1 to 3 and falls back, an average of 2 over 2 seconds, which makes 4.
    // The turn comes in w: 45 degrees a second for 2 seconds is 90.
    EXPECT_NEAR(onePass.z, 4, 1e-4f);
    EXPECT_NEAR(onePass.w, 90, 1e-4f);
    // From 1 to 5 is half a pass, a whole one and another half: 2 + 4 + 2 = 8.
    EXPECT_NEAR(walk->travel(1, 5).z, 8, 1e-4f);
    // Over the first half second the speed goes from 1 to 2, so the way is 1.5 * 0.5 = 0.75.
    EXPECT_NEAR(walk->travel(0, 0.5).z, 0.5f + 0.25f, 1e-4f);

    walk->Loop = false;
    // Only the second from 1 to 2 counts now, at an average speed of 2.
    EXPECT_NEAR(walk->travel(1, 5).z, 2, 1e-4f) << "nothing after the end";
}

TEST_F(ClipTest, EventsFireOncePerPassHoweverLongTheFrame)
{
    const Ref<AnimationClip> steps = clip(R"(
Loop: true
Poses: {0: {Hips: [0, 0, 0]}, 0.5: {Hips: [0, 0, 0]}}
Events:
  0: _eventStep 0
  0.25: [_eventStep 1, "DeathAnimationEnded", brainAnimatorEvent Attack now]
)");
    std::vector<std::string> heard;
    const auto listen = [&](double from, double to) {
        steps->forEachEvent(from, to, [&](const AnimationClip::Event& event) {
            heard.push_back(event.method + ":" + Notation<Argument>::text(event.argument));
        });
    };
    // A span includes its start but not its end: the event at 0 is heard, the ones at 0.25 are
    // left to the next span, so frames that follow each other neither skip nor repeat one.
    listen(0, 0.25);
    EXPECT_THAT(heard, ElementsAre("_eventStep:0"));
    heard.clear();
    // With passes of 0.5 seconds, this span meets the events at 0.25, 0.5, 0.75 and 1; the next
    // would come at 1.25.
    listen(0.25, 1.1);
    EXPECT_THAT(heard,
        ElementsAre("_eventStep:1", "DeathAnimationEnded:", "brainAnimatorEvent:Attack now", "_eventStep:0",
            "_eventStep:1", "DeathAnimationEnded:", "brainAnimatorEvent:Attack now", "_eventStep:0"));
    // A number in the event's text is kept as an int, not as a string.
    EXPECT_TRUE(std::holds_alternative<int>(steps->events()[0].argument));
}

TEST_F(ClipTest, MistakesPointAtTheirLine)
{
    struct Case {
        std::string yaml;
        std::string error;
    };
    for (const Case& row : std::initializer_list<Case>{
             {"Poses:\n  1: {Arm: [0, 0, 0]}\n  0.5: {Arm: [0, 0, 0]}", "clip.yaml:4: expected a time later"},
             {"Poses:\n  soon: {Arm: [0, 0, 0]}", "clip.yaml:3: expected a number, found \"soon\""},
             {"Poses:\n  0: {Arm: [0, 0]}", "clip.yaml:3: expected a list of 3 numbers"},
             {"Events:\n  0: \" \"", "clip.yaml:3: expected the name of a method"},
             {"Events:\n  -0.5: Heard", "clip.yaml:3: expected a time of 0 or more"},
             {"Velocity:\n  -1: [0, 0, 1]", "clip.yaml:3: expected a time of 0 or more"},
             {"Poses:\n  0: {Arm: [0, 0, 0]}\nSteppedPoses:\n  1: {Arm: [0, 0, 0]}", "clip.yaml:5: \"Arm\" is keyed"},
         }) {
        boot();
        EXPECT_FALSE(clip(row.yaml)) << row.yaml;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(row.error))) << row.yaml;
    }
}

TEST_F(ClipTest, StatesNameTheirClipByPathOrWriteItInPlace)
{
    write("wave.yaml", "type: AnimationClip\nPoses: {3: {Arm: [0, 0, 0]}}");
    running();
    const auto within = [](const std::string& yaml) { return AnimationClip::within(Node::parse(yaml, "state")); };
    EXPECT_FLOAT_EQ(within("wave.yaml")->length(), 3);
    EXPECT_FLOAT_EQ(within("{Tag: Move, Clip: wave.yaml}")->length(), 3);
    const Ref<AnimationClip> inPlace = within("{Tag: Move, Loop: true, Poses: {2: {Arm: [0, 0, 0]}}}");
    EXPECT_TRUE(inPlace->Loop);
    EXPECT_FLOAT_EQ(inPlace->length(), 2);
    // A state with neither a Clip nor poses has no clip, which is no error. Naming a file and also
    // writing clip keys in place is one, and throws.
    EXPECT_FALSE(within("{Tag: Move}"));
    EXPECT_THROW(within("{Clip: wave.yaml, Loop: true}"), ContentError);

    // The copy must bring along the keys read from YAML, or its length and channels would be lost.
    const Ref<AnimationClip> copy = running().content().clone(inPlace);
    EXPECT_FLOAT_EQ(copy->length(), 2);
    EXPECT_EQ(copy->channels().size(), 1u);
}

}
