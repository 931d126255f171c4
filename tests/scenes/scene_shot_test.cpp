/*
 * Plays timeline shots in the running game with a small shot class that counts its event calls and
 * finishes. The fixture registers that class and writes the timeline; adding the object starts the
 * shot by itself after 0.2 s, so a time played in a test lies 0.2 s ahead of the timeline. The
 * tests then skip, interrupt or pause the shot and compare the counts, the sounds and the recorded
 * shots. The content check is tested here as well, on a timeline with wrong references.
 */
#include "core/sound/sonq_bank_loader.hpp"
#include "engine/content/content_check.hpp"
#include "engine/input/input.hpp"
#include "engine/timeline/director.hpp"
#include "engine/timeline/lip_sync.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using SceneShots::Tarsel_SceneShot;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// A self-starting shot of the kind that story shots are, which counts its hooks.
class CountingShot : public Tarsel_SceneShot {
public:
    // Keyed by name in sorted order; reading a missing name with [] adds it with 0, so whole-map
    // comparisons are made before single counts are read.
    std::map<std::string, int> calls;

    static void describe(engine::Type<CountingShot>& type) { type.base<Tarsel_SceneShot>(); }

    void onStart() override
    {
        // The voice group is chosen before the shot is played, so that the clips can find their
        // lines in it.
        useVoiceGroup(&VoiceOver::Tarsel_VoiceOver::INGAME_1_The_radio_speaks_to_Nilo);
        PlayShot();
    }
    void EventOne() override { ++calls["EventOne"]; }
    void EventTwo() override { ++calls["EventTwo"]; }
    void onFinish() override
    {
        // The base class does its own finishing first; the count then shows how often the hook
        // ran, not whether it was the first time.
        Tarsel_SceneShot::onFinish();
        ++calls["finish"];
    }
};

class SceneShot : public test::SceneTest {
protected:
    SceneShot()
    {
        // The class has to be registered before a YAML text can name it as a component.
        types.add<CountingShot>();
        write("shot.yaml", R"(
type: Timeline
Length: 4
Tracks:
  - type: EventsPlayableTrack
    Clips:
      - {start: 0.5, end: 0.6, Template: {Event: EventOne}, Component: .}
      - {start: 1, end: 1.5, Template: {Event: EventTwo, At: End}, Component: .}
      - {start: 1, end: 1.5, Template: {Event: X}, Component: .}
      - {start: 3, end: 3.1, Template: {Event: FinishShot}, Component: .}
  - type: VoiceOverPlayableTrack
    Binding: .
    Clips:
      - {start: 0.2, end: 1.2, Template: {VoId: ro_0000042}}
      - {start: 1.3, end: 1.4, Template: {VoId: ro_wild_hello_01}}
      - {start: 2, end: 2.5, Template: {VoId: 0000042}}
  - type: SonqBankPlayableTrack
    Clips: [{start: 0, end: 2, Template: {Bank: thestrand}}]
  - type: SonqSoundPlayableTrack
    Clips: [{start: 0, end: 1, Template: {Sound: play_sx_never}, Origin: .}]
)");
    }

    // The fields follow "ShotDirector: ., ", so they need no comma of their own, and several are
    // parted by commas. Shot and director sit on the same object, which is why the reference is a
    // dot.
    engine::Ref<CountingShot> shot(const std::string& fields = "")
    {
        return add("Shot: {CountingShot: {ShotDirector: ., " + fields + "}, Director: {Timeline: shot.yaml}}")
            ->get<CountingShot>();
    }

    // Holds the button for two frames and releases it for two, so that both changes are seen and a
    // later tap counts as a new press.
    void tap()
    {
        engine::input().feedMouse(engine::MouseControl::Left, 1);
        frames(2);
        engine::input().feedMouse(engine::MouseControl::Left, 0);
        frames(2);
    }

    IGUI::Tarsel_YesOrNoPrompt& prompt() { return *IGUI::Tarsel_YesOrNoPrompt::Instance; }
};

TEST_F(SceneShot, AShotPlaysItsTracksInCutsceneAndEndsOnlyThroughItsFinishClip)
{
    startPlaying();
    const auto playing = shot();
    play(0.15f);
    EXPECT_EQ(states().CurrentState, GameState::Playing) << "the start waits 0.2 s";
    play(0.1f);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    EXPECT_THAT(heard(), Contains("soundbank_thestrand on -"));
    // This ends at 2.25 s, or 2.05 on the timeline: past EventTwo at 1.5 and the bank's end at 2,
    // but before the finish clip at 3.
    play(2);
    // Comparing the whole map also shows that the clip naming X added nothing and that the shot
    // has not finished yet.
    EXPECT_THAT(playing->calls, ElementsAre(std::pair("EventOne", 1), std::pair("EventTwo", 1)));
    const auto said = heard();
    EXPECT_THAT(said, Contains("play_vxro_0000042 on Shot")) << "listed without its prefix";
    EXPECT_THAT(said, Not(Contains("play_vxro_wild_hello_01 on Shot")));
    EXPECT_FALSE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::thestrand)) << "unloaded at its end";
    play(1.1f);
    EXPECT_EQ(playing->calls["finish"], 1);
    EXPECT_THAT(cutScenes(), ElementsAre(0));
    // The timeline runs past its Length of 4 here, and reaching the end must not count as another
    // finish.
    play(1);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene) << "the shot sets no state of its own";
    EXPECT_EQ(playing->calls["finish"], 1);
}

TEST_F(SceneShot, AOnceShotAlreadySeenGoesBeforeItsStartAndAnAlwaysShotIsNeverRecorded)
{
    startPlaying();
    profiles().VisualizeShot(Shots::CUTSCENE_1c_Granny_s_room);
    shot("ShotId: CUTSCENE_1c_Granny_s_room");
    play(0.3f);
    EXPECT_FALSE(find("Shot"));
    EXPECT_EQ(states().CurrentState, GameState::Playing);

    const auto always = shot("ShotId: CUTSCENE_1c_Granny_s_room, PlayMode: Always");
    play(3.5f);
    EXPECT_EQ(always->calls["finish"], 1);
    // The 2 comes from the recording made at the top of the test; the second run has finished and
    // adds no entry.
    EXPECT_THAT(cutScenes(), ElementsAre(2));
}

TEST_F(SceneShot, ATapOffersTheSkipAtOnceAndASkipSilencesTheLinesAndRecordsIt)
{
    startPlaying();
    const auto playing = shot();
    play(0.4f);
    EXPECT_FALSE(prompt().IsShowingSkip());
    tap();
    EXPECT_TRUE(prompt().IsShowingSkip());
    // Empties the list of sounds, so the check below sees only what is played after the skip.
    heard();
    prompt().PressSkip();
    frames();
    EXPECT_TRUE(playing->Skipped);
    EXPECT_TRUE(profile().SkippedCutscene);
    EXPECT_EQ(playing->calls["finish"], 1);
    // Three more seconds take the timeline past the line at 2, which must stay silent, and past
    // the finish clip at 3, which raises the count to 2.
    play(3);
    EXPECT_THAT(heard(), Not(Contains("play_vx_0000042 on Shot"))) << "after a skip";
    EXPECT_FALSE(prompt().IsShowingSkip()) << "the delayed offer shows nothing once finished";
    EXPECT_EQ(playing->calls["finish"], 2) << "the finish clip still calls";
}

TEST_F(SceneShot, WithoutSkipNeitherTheDelayNorATapOffersIt)
{
    startPlaying();
    shot("CanSkip: false");
    play(0.4f);
    tap();
    play(3);
    EXPECT_FALSE(prompt().IsShowingSkip());
}

TEST_F(SceneShot, AnotherCallersLineFinishesTheShotWithItsDirectorRunningAndThePromptLeft)
{
    startPlaying();
    const auto playing = shot();
    play(0.4f);
    tap();
    // Sends the message to the object by name, standing for a line that some other caller starts.
    // Unlike a skip, it leaves Skipped false and the prompt up.
    playing->object().send("StopVoiceOver");
    EXPECT_EQ(playing->calls["finish"], 1);
    EXPECT_TRUE(playing->ShotDirector->isPlaying());
    EXPECT_TRUE(prompt().IsShowingSkip());
    EXPECT_FALSE(playing->Skipped);
}

TEST_F(SceneShot, AVoiceClipMovesItsActorsMouthUntilTheShotFinishes)
{
    write("mouth.yaml", "type: LipSyncData\nOpening: [[0, 0], [0.5, 1], [3, 0.5]]");
    // This timeline has no finish clip, so the mouth stops only through the call to FinishShot
    // below. At 0.6 s the timeline stands at about 0.4, inside the voice clip from 0.1 to 3.
    write("lips.yaml", R"(
type: Timeline
Length: 4
Tracks:
  - type: VoiceOverPlayableTrack
    Binding: .
    Clips: [{start: 0.1, end: 3, Template: {VoId: "0000042", LipActor: Nana, RLipSyncData: mouth.yaml}}]
)");
    startPlaying();
    // LipActors ties the name in a clip to the LipSync it moves. Bob is listed too, so the test
    // can see that a clip for Nana leaves him still.
    add("Shot: {CountingShot: {ShotDirector: ., LipActors: [{Actor: Nana, Sync: ./Nana}, {Actor: Bob, Sync: ./Bob}]}, "
        "Director: {Timeline: lips.yaml}, children: {Nana: {LipSync: {}, children: {Jaw: {}}}, "
        "Bob: {LipSync: {}, children: {Jaw: {}}}}}");
    play(0.6f);
    EXPECT_TRUE(find<engine::LipSync>("Shot/Nana")->isPlaying());
    EXPECT_FALSE(find<engine::LipSync>("Shot/Bob")->isPlaying()) << "only the named actor";
    find<CountingShot>("Shot")->FinishShot();
    EXPECT_FALSE(find<engine::LipSync>("Shot/Nana")->isPlaying());
}

TEST_F(SceneShot, TheContentCheckNamesTheClipsReferencesAndMethodsThatAreNotThere)
{
    // Replaces the manifest before the game is first asked for, so the check meets this one scene.
    write("manifest.yaml", "scenes: {shot: shot_scene.yaml}");
    // The BoxCollider stands before the shot, and the clip's dot is taken as that collider, which
    // has no FinishShot to call.
    write("shot_scene.yaml",
        "objects: {Shot: {BoxCollider: {}, CountingShot: {ShotDirector: .}, Director: {Timeline: wrong.yaml}}}");
    write("wrong.yaml", R"(
type: Timeline
Tracks:
  - type: EventsPlayableTrack
    Clips:
      - {start: 0, end: 1, Template: {Event: EventOne}, Component: Nobody}
      - {start: 1, end: 2, Template: {Event: FinishShot}, Component: .}
  - {type: SonqSoundPlayableTrack, Clips: [{start: 0, end: 1, Origin: Nowhere}, {start: 1, end: 2}]}
)");
    running();
    engine::ContentCheck().run();
    const std::vector<std::string> errors = takeErrors();
    // The three are the component Nobody, the method missing on the collider and the origin
    // Nowhere. The sound clip without an origin is allowed and adds none.
    EXPECT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
    EXPECT_THAT(errors, Contains(testing::HasSubstr("\"Nobody\" as its events clip's component, which is not here")));
    EXPECT_THAT(
        errors, Contains(testing::HasSubstr("calls \"FinishShot\" on a BoxCollider, which has no such method")));
    EXPECT_THAT(errors, Contains(testing::HasSubstr("\"Nowhere\" as its sound clip's origin")));
}

}

namespace {

TEST_F(SceneShot, AnEndClipCallsAtEveryPauseThatFollowsItsPlay)
{
    startPlaying();
    const auto playing = shot();
    // The first 0.2 s is the wait before the start, so the timeline stands at about 1.2, inside
    // EventTwo's clip from 1 to 1.5.
    play(0.2f + 1.2f);
    engine::Director& director = *playing->ShotDirector;
    ASSERT_EQ(playing->calls["EventTwo"], 0) << "inside its clip";
    director.pause();
    frames(2);
    EXPECT_EQ(playing->calls["EventTwo"], 1) << "paused after playing";
    director.play();
    // From 1.2 the timeline goes on to about 1.7 and passes the clip's end, which calls a second
    // time. EventOne at 0.5 lies behind the pause and is not called again.
    play(0.5f);
    EXPECT_EQ(playing->calls["EventTwo"], 2) << "and again at the clip's end";
    EXPECT_EQ(playing->calls["EventOne"], 1);
}

}
