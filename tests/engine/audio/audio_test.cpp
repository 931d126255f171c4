/*
 * Checks sound banks, events, buses and places by listening to the mixed output. Most tests post
 * events at one of two objects, `here` and `there`, then measure the peaks of a mixed buffer
 * through a loopback; others only ask whether an event is playing, which needs no loopback. The
 * fixture boots the engine with one bank, and tests of sound files write a second bank and boot
 * again. Sounds are a second long unless they loop, so the times played decide what should still
 * be heard.
 */
#include "engine/audio/audio.hpp"
#include "engine/audio/sound.hpp"
#include "tests/support/engine_test.hpp"

#include <fstream>
#include <sndfile.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Levels between the two limits fail either way, so a faint remainder cannot pass for silence or
// for sound.
constexpr float Audible = 0.02f;
constexpr float Silent = 0.0001f;

class AudioTest : public test::EngineTest {
protected:
    AudioTest()
    {
        write("manifest.yaml", "resources: {main: main.yaml, files: files.yaml}");
        // One tone, anchored as `hum`, serves all the events that play, so they differ only in
        // their settings. No stop_hum or stop_theme is declared: tests post them all the same, and
        // they stop the play event of that name. The carpet case replaces the tone with one that
        // the tests expect to be silent.
        write("main.yaml", R"(
type: SoundBank
Events:
  - {Names: [play_hum, play_amb_wind], Sound: &hum {Seconds: 1}, Loop: true}
  - {Names: [play_theme], Sound: *hum, Loop: true, Bus: Music, Range: 0, Everywhere: true}
  - {Names: [play_line], Sound: *hum, Loop: true, Bus: Dialogue}
  - {Names: [play_bang], Sound: *hum}
  - {Names: [play_click], Sound: *hum, Interface: true}
  - {Names: [play_step], Sound: *hum, Switch: floor, Cases: {carpet: {Notes: [0]}}}
  - {Names: [stop_here], Action: Stop}
  - {Names: [stop_amb], Action: Stop, Everywhere: true, Targets: [play_amb_*]}
  - {Names: [pause], Action: Pause, Everywhere: true}
  - {Names: [resume], Action: Resume, Everywhere: true}
)");
        start();
    }

    // Makes both objects anew, because a boot starts another engine and the objects of the last
    // one are no use in it.
    void start()
    {
        boot();
        audio().loadBank("main");
        here = add("Here: {position: [0, 0, 1]}");
        there = add("There: {position: [0, 0, 2]}");
    }

    /// The loudest sample left and right, once changes have settled.
    Vec2 peaks()
    {
        frames();
        // Samples are interleaved left and right, so a fifth of the rate in floats is a tenth of a
        // second of stereo. The first mix lets changes fade through; what is measured is the
        // buffer after the second.
        std::vector<float> samples(Audio::SampleRate / 5);
        audio().mix(samples);
        audio().mix(samples);
        Vec2 peak;
        for (std::size_t i = 0; i < samples.size(); i += 2)
            peak = glm::max(peak, glm::abs(Vec2(samples[i], samples[i + 1])));
        return peak;
    }

    // Joins both sides into one number, so a sound on either side alone still counts.
    float loudness() { return length(peaks()); }

    /// A second of a stereo tone in the given format.
    std::string recording(int format)
    {
        // The folder lasts as long as this call, so the bytes are read back before it returns.
        const TemporaryFolder folder;
        const std::filesystem::path path = folder.path() / "tone";
        SF_INFO info{.samplerate = 22050, .channels = 2, .format = format};
        std::vector<float> samples(2 * 22050);
        // Halving the index gives both channels the same value. A step of 0.1 radians at 22050 a
        // second is a tone of about 351 Hz.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(static_cast<float>(i / 2) * 0.1f);
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        // This call counts single samples, 44100 here, not stereo frames.
        sf_write_float(file, samples.data(), std::ssize(samples));
        // Closing completes the file, so it must come before the file is read.
        sf_close(file);
        std::ifstream written(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(written), {}};
    }

    // The bank is written before the boot, and the loopback is opened after it, since it belongs
    // to the new engine's audio. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    void playFile(const std::string& name)
    {
        write("files.yaml", "type: SoundBank\nEvents: [{Names: [play_file], Sound: {File: " + name + "}}]");
        start();
        ASSERT_TRUE(audio().openLoopback());
        audio().loadBank("files");
        audio().post("play_file", here);
    }

    Ref<Object> here;
    Ref<Object> there;
};

TEST_F(AudioTest, EventIsHeardUntilItIsStoppedPausedOrSuspended)
{
    ASSERT_TRUE(audio().openLoopback());
    // Each step goes on from the state the last one left, so their order matters. Playing 2.5
    // seconds of a one-second sound shows that it loops, and `pause` posted at `there` silences
    // `here` because the bank says everywhere. The floor switch is set on `here` alone, so the
    // same play_step is silent there and heard at the other object.
    const std::vector<std::pair<std::function<void()>, bool>> steps{
        {[&] { audio().post("play_hum", here); }, true},
        {[&] { play(2.5f); }, true},
        {[&] { audio().post("pause", there); }, false},
        {[&] { audio().post("resume", there); }, true},
        {[&] { audio().suspend(); }, false},
        {[&] { audio().wake(); }, true},
        {[&] { audio().post("stop_hum", here); }, false},
        {[&] { audio().post("play_step", here); }, true},
        {[&] { audio().stopAll(); }, false},
        {[&] { audio().setSwitch("floor", "carpet", here); }, false},
        {[&] { audio().post("play_step", here); }, false},
        {[&] { audio().post("play_step", there); }, true},
        {[&] { audio().unloadBank("main"); }, false},
        {[&] { audio().post("play_hum", here); }, false},
        {[&] { audio().loadBank("main"), audio().post("play_hum", here); }, true},
        {[&] { audio().shutDown(); }, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        const float level = loudness();
        EXPECT_TRUE(steps[i].second ? level > Audible : level < Silent) << "step " << i << ": " << level;
    }
}

TEST_F(AudioTest, VolumeOfZeroMutesItsBusAlone)
{
    ASSERT_TRUE(audio().openLoopback());
    const std::map<std::string, std::string> buses{
        {"sx_volume", "play_hum"}, {"mx_volume", "play_theme"}, {"dx_volume", "play_line"}};
    // Plays each event under each volume in turn, nine pairs, and expects silence only where the
    // volume is the event's own. The volume goes back to 100 so that the next pair starts with
    // just one bus muted.
    for (const auto& [own, event] : buses) {
        audio().post(event, here);
        for (const auto& [muted, other] : buses) {
            audio().setParameter(muted, 0);
            const float level = loudness();
            EXPECT_TRUE(muted == own ? level < Silent : level > Audible) << event << " with " << muted;
            audio().setParameter(muted, 100);
        }
        audio().stopAll();
    }
}

TEST_F(AudioTest, SoundComesFromItsObjectsPlace)
{
    ASSERT_TRUE(audio().openLoopback());
    // The listener is at the origin and the lamp to its right, so the right peak, y, is larger;
    // turning the listener about swaps the sides. At 30 away the lamp is out of hearing.
    const Ref<Object> ears = add("Ears: {SoundListener: {}}");
    const Ref<Object> lamp = add("Lamp: {position: [3, 0, 0], SoundEmitter: {Event: play_hum}}");
    Vec2 peak = peaks();
    EXPECT_GT(peak.y, 2 * peak.x);
    ears->setEuler({0, 180, 0});
    peak = peaks();
    EXPECT_GT(peak.x, 2 * peak.y);
    lamp->setPosition({30, 0, 0});
    EXPECT_LT(loudness(), Silent);
    lamp->setActive(false);
    EXPECT_FALSE(audio().isPlaying("play_hum"));

    // Without a listener the main camera hears, from where it stands and the way it looks.
    ears->destroy();
    // The camera looks backwards, which puts the lamp on its left again. Moved to 40 it is 37 away
    // and hears nothing.
    const Ref<Object> eye = add("Eye: {position: [0, 0, 0], rotation: [0, 180, 0], Camera: {}}");
    lamp->setPosition({3, 0, 0});
    lamp->setActive(true);
    peak = peaks();
    EXPECT_GT(peak.x, 2 * peak.y);
    eye->setPosition({40, 0, 0});
    EXPECT_LT(loudness(), Silent);
}

TEST_F(AudioTest, StopsReachTheirOwnObjectUnlessTheBankSaysEverywhere)
{
    for (const char* event : {"play_hum", "play_amb_wind", "play_theme"})
        audio().post(event, here);
    // None of these is posted at the object that plays. The hum survives both stop_hum and
    // stop_here, the wind falls to the pattern in stop_amb, and the theme stops because its own
    // event is marked Everywhere.
    for (const char* event : {"stop_hum", "stop_here", "stop_amb", "stop_theme"})
        audio().post(event, there);
    EXPECT_TRUE(audio().isPlaying("play_hum", here));
    EXPECT_FALSE(audio().isPlaying("play_amb_wind"));
    EXPECT_FALSE(audio().isPlaying("play_theme"));
    write("files.yaml", "type: SoundBank\nEvents: [{Names: [hush], Action: Stop, OwnBank: true}]");
    ASSERT_TRUE(audio().loadBank("files"));
    // OwnBank limits the stop to events of the bank `files`, so the hum from `main` plays on even
    // though the object is the right one.
    audio().post("hush", here);
    EXPECT_TRUE(audio().isPlaying("play_hum"));
    audio().post("stop_here", here);
    EXPECT_FALSE(audio().isPlaying("play_hum"));
}

TEST_F(AudioTest, OneShotOutlivesItsObjectAndWaitsOutAPauseWhileALoopEnds)
{
    for (const char* event : {"play_hum", "play_bang", "play_click"})
        audio().post(event, here);
    here->destroy();
    play(0.5f);
    EXPECT_FALSE(audio().isPlaying("play_hum"));

    audio().post("pause", there);
    EXPECT_TRUE(audio().isPlaying("play_click"));
    // Paused time does not count: the bang has had 0.5 seconds before the pause, 0.9 after the
    // next stretch and 1.1 at the end, past its length of 1.
    play(2);
    audio().post("resume", there);
    play(0.4f);
    EXPECT_TRUE(audio().isPlaying("play_bang"));
    play(0.2f);
    EXPECT_FALSE(audio().isPlaying("play_bang"));
}

TEST_F(AudioTest, CallsAreObservedInOrderEvenWhenNothingPlays)
{
    std::vector<std::string> calls;
    // Connected after the fixture has loaded its bank, so that call is not in the list. An empty
    // setting leaves two spaces in a line, and a call without an object shows a dash.
    audio().onCall.connect([&](const SoundCall& call) {
        calls.push_back(fmt::format("{} {} {}", call.name, call.setting, call.object ? call.object->name() : "-"));
    });
    audio().setSwitch("floor", "wood", here);
    audio().post("play_unknown", there);
    audio().setParameter("sx_volume", 5);
    EXPECT_FALSE(audio().loadBank("unknown"));
    EXPECT_THAT(calls, ElementsAre("floor wood Here", "play_unknown  There", "sx_volume  -", "unknown  -"));
}

TEST_F(AudioTest, FilesAreHeardAndDamagedOnesAreNamed)
{
    const std::string wav = recording(SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string ogg = recording(SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    for (const auto& [name, bytes] : {std::pair{"tone.wav", wav}, {"tone.ogg", ogg}}) {
        write(name, bytes);
        playFile(name);
        EXPECT_GT(loudness(), Audible) << name;
    }

    // Thirty bytes end within the WAV header, while the Ogg file loses only its tail, so damage is
    // met both at the start and near the end.
    write("cut.wav", wav.substr(0, 30));
    write("cut.ogg", ogg.substr(0, ogg.size() - 100));
    write("text.ogg", "no sound at all");
    for (const char* name : {"cut.wav", "cut.ogg", "text.ogg", "missing.wav", "../outside.wav"}) {
        playFile(name);
        EXPECT_LT(loudness(), Silent);
        // Exactly one error per file, however often the sound was mixed. Taking the errors also
        // clears them for the next name.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
}

}
