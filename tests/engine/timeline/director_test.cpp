/*
 * Runs timelines through a Director frame by frame and checks what clips, mixers and scene objects
 * are told, and in what order. Log tracks write their callbacks into one shared journal, so that a
 * whole run can be compared as a list, while call tracks send named calls to an Ear, which counts
 * them. A test writes its timeline file first, then builds an object whose Director names it,
 * plays it and reads the result. Activation and animation tracks and the errors of the content
 * check are tested on real objects and files.
 */
#include "engine/content/content_check.hpp"
#include "engine/timeline/director.hpp"
#include "engine/timeline/tracks.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by the file because the director gets its behaviours and mixers from the clips and
// tracks, which leaves a test no handle on them. Clear it before each run that is compared as a
// whole.
std::vector<std::string> journal;

void note(std::string what)
{
    journal.push_back(std::move(what));
}

/// Writes down what its clip is told.
struct LogBehaviour : ClipBehaviour {
    std::string name;
    Ref<Director> director;
    bool halts = false;

    void onGraphStart() override { note("start " + name); }

    void onPlay(const TimelineClip&) override
    {
        // Noted before the switch-off, which can end the run and so log the pause from inside this
        // call.
        note("play " + name);
        if (halts)
            director->object().setActive(false);
    }

    void onPause(const TimelineClip&) override { note("pause " + name); }
};

class LogClip : public TimelineClip {
public:
    std::string Name;
    bool Halts = false; ///< deactivates the director's object when it plays

    static void describe(Type<LogClip>& type)
    {
        type.base<TimelineClip>();
        type.field("Name", &LogClip::Name);
        type.field("Halts", &LogClip::Halts);
    }

    std::unique_ptr<ClipBehaviour> createBehaviour(Director& director) const override
    {
        auto behaviour = std::make_unique<LogBehaviour>();
        behaviour->name = Name;
        behaviour->director = director;
        behaviour->halts = Halts;
        return behaviour;
    }
};

// A fresh run gets a new mixer with its count at zero, so "mix" is noted once for each run,
// whatever the frame rate. A track without a Binding gives "mix -".
class LogMixer : public TrackMixer {
public:
    void onFrame(const TrackFrame& frame) override
    {
        if (frames_++ == 0)
            note("mix " + (frame.binding ? entityAs<Object>(frame.binding)->name() : std::string("-")));
    }

    void onStop() override { note("stop"); }

private:
    int frames_ = 0;
};

class LogTrack : public Track {
public:
    std::unique_ptr<TrackMixer> createMixer() const override { return std::make_unique<LogMixer>(); }

private:
    const TypeInfo& clipType() const override { return typeOf<LogClip>(); }
};

/// Calls a method by name when its clip starts, or when it is paused after it played: a clip template of the kind
/// that games write, with a reference into the scene that each director resolves.
struct CallBehaviour : ClipBehaviour {
    enum class When { Start, End };

    // Filled in by CallClip::prepare and left out of describe, since it depends on the director
    // that plays the clip.
    Ref<engine::Component> Target;
    std::string Method;
    When At = When::Start;
    // Lasts as long as the run's copy of the template: a clip resumed after a pause does not make
    // its Start call again, but a fresh run does.
    bool fired = false;

    static void describe(Type<CallBehaviour>& type)
    {
        type.field("Method", &CallBehaviour::Method);
        type.field("At", &CallBehaviour::At);
        type.field("fired", &CallBehaviour::fired);
    }

    void onPlay(const TimelineClip&) override
    {
        if (fired)
            return;
        fired = true;
        if (At == When::Start)
            call();
    }

    void onPause(const TimelineClip&) override
    {
        // The flag is not cleared here, so an End call goes out at each pause, not just at the end
        // of the clip.
        if (At == When::End && fired)
            call();
    }

    void call() const
    {
        // A name of one character or none counts as no call, as with the clip whose Method is X.
        // The call is put off, so tests run frames before they count.
        if (Target && Method.size() > 1)
            Target->callLater(Method, 0);
    }
};

class CallClip : public TemplateClip<CallBehaviour> {
public:
    Exposed<engine::Component> Target;

    static void describe(Type<CallClip>& type)
    {
        type.base<TimelineClip>();
        type.field("Template", &CallClip::Template);
        type.field("Target", &CallClip::Target);
    }

private:
    // Works on the run's copy, so the shared Template stays free of scene references. Target may
    // be a name from the Director's Bindings, as Listener is, or the name of the object itself, as
    // Ears is.
    void prepare(CallBehaviour& behaviour, Director& director) const override
    {
        behaviour.Target = director.resolve(Target);
    }
};

class CallTrack : public Track {
private:
    const TypeInfo& clipType() const override { return typeOf<CallClip>(); }
};

class Ear : public Component {
public:
    std::map<std::string, int> heard;

    static void describe(Type<Ear>& type)
    {
        type.method("EventOne", &Ear::eventOne);
        type.method("EventTwo", &Ear::eventTwo);
    }

private:
    void eventOne() { ++heard["EventOne"]; }
    void eventTwo() { ++heard["EventTwo"]; }
};

/// Notes its first frame and late steps, to show where the timelines come between.
class Stepper : public Component {
private:
    void onFrame() override
    {
        if (!framed_++)
            note("frame step");
    }

    void onLateFrame() override
    {
        if (!late_++)
            note("late step");
    }

    int framed_ = 0;
    int late_ = 0;
};

class DirectorTest : public test::EngineTest {
protected:
    DirectorTest()
    {
        journal.clear();
        types.add<LogTrack, CallTrack, Ear, Stepper>();
        // The clips are listed out of order, yet they are reported by start time, with a and z,
        // which tie at 0, in their listed order. At 2 ms, b is shorter than a frame even at 144 a
        // second (about 6.9 ms), and z has no length at all, so each must be played and paused
        // without a frame ever falling inside it.
        write("log.yaml", R"(
type: Timeline
Length: 3
Tracks:
  - type: LogTrack
    Binding: Prop
    Clips:
      - {start: 1.5, end: 2, Name: c}
      - {start: 0, end: 0.5, Name: a}
      - {start: 1.01, end: 1.012, Name: b}
      - {start: 0, end: 0, Name: z}
)");
    }

    // The text in more is spliced in right after the timeline's name, so it must open with a
    // comma. The doubled braces come out of fmt as single ones.
    Ref<Director> director(std::string_view timeline, std::string_view more = "")
    {
        const Ref<Object> object = add(fmt::format(
            "Shot: {{Director: {{Timeline: {}{}}}, children: {{Prop: {{}}, Ears: {{Ear: {{}}}}}}}}", timeline, more));
        return object->get<Director>();
    }

    void playOut(const Ref<Director>& playing)
    {
        EXPECT_TRUE(playUntil([&] { return !playing->isPlaying(); }));
    }
};

TEST_F(DirectorTest, EveryClipPlaysThenPausesAtAnyFrameRateEvenWhenShorterThanAFrame)
{
    for (int rate : {20, 30, 60, 144}) {
        journal.clear();
        framesPerSecond = rate;
        boot();
        const Ref<Director> shot = director("log.yaml");
        shot->play();
        playOut(shot);
        EXPECT_THAT(journal,
            ElementsAre("start a", "start z", "start b", "start c", "mix Prop", "play a", "play z", "pause z",
                "pause a", "play b", "pause b", "play c", "pause c", "stop"))
            << rate << " frames a second";
        // The run ends at Length, 3, not with the last clip at 2. The allowance is one frame, such
        // as 0.05 at 20 a second, plus rounding.
        EXPECT_NEAR(running().clock().time(), 3, 1.0 / rate + 1e-4);
    }
}

// With PlayOnEnable the start notes are there before the first frame step, but the mixer and the
// clips wait for the timeline's own place in the frame.
TEST_F(DirectorTest, TimelinesComeAfterFrameStepsAndBeforeLateSteps)
{
    add("Steps: {Stepper: {}}");
    director("log.yaml", ", PlayOnEnable: true");
    frames();
    EXPECT_THAT(journal,
        ElementsAre("start a", "start z", "start b", "start c", "frame step", "mix Prop", "play a", "play z", "pause z",
            "late step"));
}

TEST_F(DirectorTest, PausingAndStoppingInsideAClipReportItAndAFreshRunStartsAgain)
{
    const Ref<Director> shot = director("log.yaml");
    shot->play();
    play(0.25f);
    shot->pause();
    const float pausedAt = shot->time();
    play(1);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_EQ(shot->time(), pausedAt);
    shot->play();
    // Playing what already plays adds nothing: both calls together give one more "play a". z was
    // over before the pause, so resuming does not play it again.
    shot->play();
    shot->stop();
    EXPECT_EQ(shot->time(), 0);
    shot->play();
    frames();
    EXPECT_THAT(journal,
        ElementsAre("start a", "start z", "start b", "start c", "mix Prop", "play a", "play z", "pause z", "pause a",
            "play a", "pause a", "stop", "start a", "start z", "start b", "start c", "mix Prop", "play a", "play z",
            "pause z"));
}

TEST_F(DirectorTest, EndOfTheTimelineStopsHoldsOrLoops)
{
    // After 4 seconds of a timeline 3 long, Stop is back at 0, Hold stays at 3 and still counts as
    // playing, and Loop stands at 4 - 3 = 1, with a played twice.
    struct Case {
        const char* ending;
        bool playing;
        float time;
        int plays;
    };
    for (const Case& row : {Case{"Stop", false, 0, 1}, Case{"Hold", true, 3, 1}, Case{"Loop", true, 1, 2}}) {
        journal.clear();
        boot();
        const Ref<Director> shot = director("log.yaml", fmt::format(", AtEnd: {}", row.ending));
        shot->play();
        play(4);
        EXPECT_EQ(shot->isPlaying(), row.playing) << row.ending;
        EXPECT_NEAR(shot->time(), row.time, 0.05f) << row.ending;
        EXPECT_EQ(std::ranges::count(journal, "play a"), row.plays) << row.ending;
    }
}

// b starts at the same time as a but is never played, because a ends the run first. Having played,
// a still gets its pause before the mixer is stopped.
TEST_F(DirectorTest, DisablingTheDirectorFromItsOwnClipEndsTheRunThere)
{
    write("halt.yaml", R"(
type: Timeline
Tracks:
  - type: LogTrack
    Clips: [{start: 0, end: 1, Name: a, Halts: true}, {start: 0, end: 1, Name: b}]
)");
    const Ref<Director> shot = director("halt.yaml", ", PlayOnEnable: true");
    play(1);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_THAT(journal, ElementsAre("start a", "start b", "mix -", "play a", "pause a", "stop"));
}

TEST_F(DirectorTest, ClipTemplatesAreCopiedForEachRunAndResolveTheirReferences)
{
    write("calls.yaml", R"(
type: Timeline
Tracks:
  - type: CallTrack
    Clips:
      - {start: 0, end: 1, Template: {Method: EventOne}, Target: Ears}
      - {start: 0, end: 1, Template: {Method: EventTwo, At: End}, Target: Listener}
      - {start: 0, end: 1, Template: {Method: X}, Target: Ears}
)");
    const Ref<Director> shot = director("calls.yaml", ", Bindings: {Listener: Ears}");
    const Ref<Ear> ear = find<Ear>("Shot/Ears");
    shot->play();
    // Both rounds pause inside the clips, so EventTwo goes out twice, while EventOne goes out just
    // at the first play.
    for (int i = 0; i < 2; ++i) {
        play(0.2f);
        shot->pause();
        shot->play();
    }
    frames();
    EXPECT_THAT(ear->heard, ElementsAre(std::pair("EventOne", 1), std::pair("EventTwo", 2)));
    // Stopping pauses the End clip once more, which makes 3, and the new run copies the templates
    // again with fired false, so EventOne goes out a second time.
    shot->stop();
    shot->play();
    play(0.2f);
    EXPECT_THAT(ear->heard, ElementsAre(std::pair("EventOne", 2), std::pair("EventTwo", 3)));
}

TEST_F(DirectorTest, ActivationTrackShowsItsObjectDuringItsClipsAndLeavesItAsAsked)
{
    // Restore gives true because Prop was active before the run, and Leave gives false because the
    // clip was already over when the run stopped.
    const std::map<std::string, bool> afterwards{
        {"Leave", false}, {"Restore", true}, {"Active", true}, {"Inactive", false}};
    for (const auto& [ending, active] : afterwards) {
        write("door.yaml",
            "type: Timeline\nLength: 2\nTracks: [{type: ActivationTrack, Binding: Prop, AtStop: " + ending
                + ", Clips: [[0.5, 1]]}]");
        boot();
        const Ref<Director> shot = director("door.yaml", ", PlayOnEnable: true");
        const Ref<Object> prop = find("Shot/Prop");
        std::vector<bool> seen;
        // The samples fall at about 0.4, 0.8 and 1.2: before, inside and after the clip from 0.5
        // to 1.
        for (int i = 0; i < 3; ++i) {
            play(0.4f);
            seen.push_back(prop->activeSelf());
        }
        EXPECT_THAT(seen, ElementsAre(false, true, false)) << ending;
        shot->stop();
        EXPECT_EQ(prop->activeSelf(), active) << ending;
    }

    // Held at its end, the run goes on showing what its last clip shows.
    write("door.yaml", "type: Timeline\nTracks: [{type: ActivationTrack, Binding: Prop, Clips: [[0.5, 1]]}]");
    boot();
    const Ref<Director> held = director("door.yaml", ", PlayOnEnable: true, AtEnd: Hold");
    play(2);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_TRUE(find("Shot/Prop")->activeSelf());
}

TEST_F(DirectorTest, ContentCheckNamesBindingsAndCamerasThatAreNotThere)
{
    write("manifest.yaml", "scenes: {shot: shot.yaml}");
    write("shot.yaml", R"(
objects:
  Shot:
    Director: {Timeline: broken.yaml}
)");
    write("broken.yaml", R"(
type: Timeline
Tracks:
  - {type: ActivationTrack, Binding: Door, Clips: [[2, 1]]}
  - {type: CameraTrack, Clips: [{start: 0, end: 1, Camera: Nobody}]}
  - {type: LogTrack, Clips: [{start: 0, end: 1, Name: a, Colour: red}]}
  - {type: AnimationTrack, Binding: .}
)");
    running();
    ContentCheck().run();
    const std::vector<std::string> errors = takeErrors();
    const auto mentions = [&](std::string_view text) {
        return std::ranges::count_if(errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    };
    EXPECT_EQ(mentions("broken.yaml:4"), 1) << testing::PrintToString(errors);
    EXPECT_EQ(mentions("unknown field \"Colour\""), 1);
    EXPECT_EQ(mentions("\"Door\", which is not here"), 1);
    EXPECT_EQ(mentions("\"Nobody\", which is no VirtualCamera"), 1);
    EXPECT_EQ(mentions("needs a Binding with an Animator"), 1);
}

TEST_F(DirectorTest, AnimationTrackLaysItsStretchOfAClipOverTheAnimatorUntilTheRunStops)
{
    write("moves.yaml", R"(
assets:
  raise: {type: AnimationClip, Poses: {0: {Arm: [0, 0, 0]}, 1: {Arm: [-90, 0, 0]}}, Events: {0.5: EventOne}}
)");
    write("raise.yaml", R"(
type: Timeline
Length: 3
Tracks:
  - type: AnimationTrack
    Binding: Puppet
    Clips: [{start: 0.5, end: 2.5, Clip: moves.yaml#raise, ClipIn: 0.25, Speed: 0.5}]
)");
    add(R"(
Puppet: {Animator: {}, Ear: {}, children: {Arm: {rotation: [0, 0, 10]}}}
Shot: {Director: {Timeline: raise.yaml, Bindings: {Puppet: Puppet}}}
)");
    const Ref<Director> shot = find<Director>("Shot");
    const Ref<Object> arm = find("Puppet/Arm");
    // Compares the whole rotation, so the arm's own 10 degrees about z must be gone while the clip
    // is laid over it.
    const auto raisedBy = [&](float degrees) { return angle(arm->localRotation(), fromEuler(-degrees, 0, 0)) < 0.5f; };

    shot->play();
    play(0.25f);
    EXPECT_TRUE(nearlyEqual(arm->localRotation(), fromEuler(0, 0, 10)));
    ASSERT_TRUE(playUntil([&] { return shot->time() >= 1.25f; }));
    // Clip time is ClipIn plus Speed times the time since the start: at 1.25 it is 0.25 + 0.5 *
    // 0.75 = 0.625, so the arm is raised by 56.25 degrees. The event at 0.5 was passed once, at
    // timeline time 1.
    EXPECT_TRUE(raisedBy(90 * (0.25f + 0.5f * (shot->time() - 0.5f)))) << toEuler(arm->localRotation()).x;
    EXPECT_EQ(find<Ear>("Puppet")->heard["EventOne"], 1);
    play(1.5f);
    // At its end the clip would be at 0.25 + 0.5 * 2 = 1.25, past the last pose at 1, so the arm
    // stops at 90. It keeps that pose after the clip is over, until stop().
    EXPECT_TRUE(raisedBy(90));
    shot->stop();
    EXPECT_TRUE(nearlyEqual(arm->localRotation(), fromEuler(0, 0, 10)));
}

}
