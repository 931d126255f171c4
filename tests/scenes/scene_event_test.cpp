/*
 * Plays scene events that begin when the player enters their trigger volume: radios that speak, a
 * telephone that rings and a light that pulses. The fixture writes the voice lines these radios
 * speak and collects the amulet before each test. The tests then add the event and the player, in
 * either order, and let time pass, since an event first makes a start check that takes up to about
 * a second. Results are read from the sounds heard, the profile's recorded events, the loaded
 * sound banks and whether the object still exists.
 */
#include "core/sound/sonq_bank_loader.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "puzzles/phone/puzzle_phone.hpp"
#include "scenes/events/phone_events.hpp"
#include "scenes/events/radio_events.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class SceneEvent : public test::SceneTest {
protected:
    SceneEvent()
    {
        // Each group is named after the event that speaks it. The first has two lines, so the
        // tests can tell a radio that goes on to its next line from one that was stopped; the
        // other groups have one line each, with no delay.
        write("vot.xml", R"(<Tarsel_VoiceOver>
  <INGAME_1_The_radio_speaks_to_Nilo>
    <VoiceOver Id="0000042" Delay="0.5" Length="2" />
    <VoiceOver Id="wild_hello_01" Delay="0.25" Length="1.5" />
  </INGAME_1_The_radio_speaks_to_Nilo>
  <INGAME_4_Vessa_replies><VoiceOver Id="vessa_01" Delay="0" Length="1" /></INGAME_4_Vessa_replies>
  <INGAME_4_Vessa_replies_b><VoiceOver Id="vessa_02" Delay="0" Length="1" /></INGAME_4_Vessa_replies_b>
</Tarsel_VoiceOver>)");
    }

    void SetUp() override
    {
        startPlaying();
        profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
        profile().PointingDollState = 1;
    }

    // The object is named Radio whatever its kind. Only a kind ending in 1 is given the
    // CustomLight field; for the others that slot of the text stays empty.
    engine::Ref<engine::Object> radio(
        const std::string& kind = "Tarsel_SceneEvent_INGAME1", const std::string& id = "RadioSpeaksToNilo")
    {
        return add(fmt::format(R"(
Radio:
  BoxCollider: {{Size: [2, 2, 2], IsTrigger: true}}
  {}: {{Id: {}, RadioAudioSourceObject: ./Speaker, {}RadioMaterial: {{}},
    IntensityOvertime: [[0, 0], [0.5, 1], [1, 0]]}}
  children: {{Speaker: {{}}, Lamp: {{active: false, Light: {{}}}}}}
)",
            kind, id, kind.ends_with('1') ? "CustomLight: ./Lamp, " : ""));
    }

    engine::Ref<engine::Object> walkIn()
    {
        return add("Player: {tag: Player, RigidBody: {IsKinematic: true}, SphereCollider: {}}");
    }

    // Keeps the voice calls and leaves out the rest. Reading heard() also empties it, so each call
    // here returns only what came since the last read, and the sounds left out are gone as well.
    std::vector<std::string> voices()
    {
        std::vector<std::string> found;
        for (const std::string& call : heard()) {
            if (call.starts_with("play_vx") || call.starts_with("stop_all_vx"))
                found.push_back(call);
        }
        return found;
    }
};

TEST_F(SceneEvent, ARadioSpeaksItsLinesWithItsLampRecordsItselfAndGoes)
{
    radio();
    play(1.1f); // past the longest start check
    walkIn();
    play(0.1f);
    EXPECT_TRUE(find("Radio/Lamp")->activeSelf());
    EXPECT_THAT(profile().EventsExcuted, ElementsAre(EventId::RadioSpeaksToNilo));
    EXPECT_TRUE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::vx_ingame_01));
    // Delays and lengths of the two lines come to 0.5 + 2 + 0.25 + 1.5 = 4.25 s, so 4.6 s after
    // the entry both have been started.
    play(4.5f);
    EXPECT_THAT(voices(), ElementsAre("play_vx_0000042 on Speaker", "play_vx_wild_hello_01 on Speaker"));
    EXPECT_GT(find<engine::Light>("Radio/Lamp")->intensity, 0) << "the lamp pulses";
    play(7);
    EXPECT_FALSE(find("Radio"));
    EXPECT_FALSE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::vx_ingame_01));
}

TEST_F(SceneEvent, ARecordedRadioGoesAfterItsCheckAndAnEarlyEntryDoesNotReplayIt)
{
    // The event is recorded and the player already stands in the volume before the radio appears,
    // so the entry comes ahead of the check that removes it.
    profiles().ExecuteEvent(EventId::RadioSpeaksToNilo);
    walkIn();
    radio();
    play(1.2f);
    EXPECT_FALSE(find("Radio"));
    EXPECT_THAT(voices(), ElementsAre());
    EXPECT_THAT(profile().EventsExcuted, ElementsAre(EventId::RadioSpeaksToNilo));
}

TEST_F(SceneEvent, AnEntryBeforeTheCheckIsHandledAfterIt)
{
    walkIn();
    radio();
    // 1.6 s leaves room for the longest start check, 1.1 s, and the first line's delay of 0.5 s,
    // but not for the second line.
    play(1.6f);
    EXPECT_THAT(voices(), ElementsAre("play_vx_0000042 on Speaker"));
}

TEST_F(SceneEvent, AnotherCallersLineStopsTheRadioWhichWindsDownAfterItsCurrentLine)
{
    radio();
    play(1.1f);
    walkIn();
    // One second after the entry the first line, which begins at 0.5 s and lasts 2 s, is still
    // being spoken.
    play(1);
    // Drops the first line's own call, so that the empty list expected below speaks only of what
    // follows the interruption.
    heard();
    VoiceOver::Tarsel_VoiceOverManager::Instance->PlayVoiceOver("someone_else", nullptr, nullptr, 1);
    frames(2);
    EXPECT_THAT(heard(), Contains("stop_all_vx_ingame_01 on Speaker"));
    EXPECT_FALSE(find("Radio/Lamp")->activeSelf());
    EXPECT_FALSE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::vx_ingame_01));
    play(3);
    EXPECT_THAT(voices(), ElementsAre()) << "the next line never comes";
    play(5.5f);
    EXPECT_FALSE(find("Radio"));
}

TEST_F(SceneEvent, TheTotemsChooseBetweenTheTwoLaterRadios)
{
    struct Case {
        bool totems;
        const char* heardLine;
    };
    for (const Case& row : {Case{false, "play_vx_vessa_01 on Speaker"}, Case{true, "play_vx_vessa_02 on Speaker"}}) {
        // Runs the fixture's set-up again for each row, so that the row's progress is added on top
        // of a newly started game.
        SetUp();
        profiles().SolvePuzzle(PuzzleId::JewelryBox);
        if (row.totems) {
            profiles().CollectObject(ObjectId::BurningCrimsonTotem, 1);
            profiles().CollectObject(ObjectId::MoonchildTotem, 1);
        }
        // Both radios stand at the same place, so a single player enters both, and only their
        // conditions decide which one speaks.
        radio("Tarsel_SceneEvent_INGAME2", "VessaReplies");
        radio("Tarsel_SceneEvent_INGAME4", "VessaRepliesPartB");
        play(1.1f);
        walkIn();
        play(0.5f);
        EXPECT_THAT(voices(), ElementsAre(row.heardLine)) << row.totems;
    }
}

TEST_F(SceneEvent, ThePhoneRingsForTheAmuletAndTheLightGlyphAndLosesItsVolume)
{
    profiles().UnlockGlyph(Glyphs::Light);
    add(R"(
Phone:
  BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
  Tarsel_Puzzle_Phone: {}
  Tarsel_SceneEvent_INGAME3: {Id: ThePhoneCallStart, PhoneAudioSourceObject: ., PuzzlePhone: .}
)");
    play(1.1f);
    walkIn();
    play(0.1f);
    EXPECT_THAT(heard(), Contains("play_sx_env_phone_ring on Phone"));
    EXPECT_TRUE(find<Puzzles::Tarsel_Puzzle_Phone>("Phone")->IsPhoneRingging);
    EXPECT_THAT(profile().EventsExcuted, ElementsAre()) << "the telephone records the call";
    // Once the ring is over the phone object must remain, without its collider, so it can't be
    // entered a second time.
    play(4);
    EXPECT_FALSE(find("Phone")->get<engine::Collider>());
}

TEST_F(SceneEvent, TheMessagesLightPulsesEveryTwoSecondsUntilTheLightGlyphIsTaken)
{
    add(R"(
Messages:
  BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
  Tarsel_SceneEvent_VessaMessages: {Id: MessagesFromVessa, PhoneLight: ./Light}
  children: {Light: {Light: {}}}
)");
    play(1.1f);
    walkIn();
    play(0.1f);
    const auto events = find<Scene::Tarsel_SceneEvent_VessaMessages>("Messages");
    EXPECT_EQ(events->Status, Scene::Tarsel_SceneEvent::EventStatus::Running);
    const auto light = find<engine::Light>("Messages/Light");
    // The light is off 2.1 s after the entry and on again at 4.1 s. The last wait ends at 6.4 s,
    // past the next turn at about 6 s, where the unlocked glyph is noticed and the object goes.
    play(2);
    EXPECT_FALSE(light->enabled());
    play(2);
    EXPECT_TRUE(light->enabled());
    profiles().UnlockGlyph(Glyphs::Light);
    play(2.3f);
    EXPECT_FALSE(find("Messages"));
}

}
