/*
 * Yields the samples of a sound, either decoded from a file or synthesised as a run of notes. On
 * loading, the settings are checked, but of a file only the header. The samples are made anew at
 * each call and not kept here. SoundFile wraps the open file, and its fault must be empty before
 * its length or samples are used.
 */
#include "engine/audio/sound.hpp"

#include "engine/content/content.hpp"

#include <random>
#include <sndfile.h>

namespace engine {

namespace {

constexpr int GeneratedRate = 22050;
constexpr float LongestSeconds = 1200;

class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path)
        : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close)
    {
    }

    /// Empty when the header is sound.
    std::string fault() const
    {
        if (!file_)
            return sf_strerror(nullptr);
        if (info_.channels > 2 || info_.samplerate > 192000)
            return "expected mono or stereo at up to 192 kHz";
        if (info_.frames <= 0 || seconds() > LongestSeconds)
            return "it is empty, cut short or too long";
        return {};
    }

    float seconds() const { return static_cast<float>(info_.frames) / static_cast<float>(info_.samplerate); }

    /// No values unless all could be read.
    Samples read()
    {
        Samples samples{std::vector<float>(info_.frames * info_.channels), info_.channels, info_.samplerate};
        // sf_readf_float counts frames, not single values: 1000 stereo frames fill 2000 floats. If
        // fewer frames arrive than the header promised, the lot is discarded.
        const bool whole = sf_readf_float(file_.get(), samples.values.data(), info_.frames) == info_.frames;
        return whole ? samples : Samples{};
    }

private:
    // Declared before file_, because sf_open fills it while file_ is initialised; the other way
    // round, the braces would wipe it afterwards.
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

// The phase is the part of a cycle that has passed, from 0 to 1. Noise takes the default branch,
// but generate then replaces its value.
float tone(Sound::Shape shape, float phase)
{
    switch (shape) {
    case Sound::Shape::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
    case Sound::Shape::Square:
        return phase < 0.5f ? 0.5f : -0.5f;
    case Sound::Shape::Saw:
        return phase - 0.5f;
    default:
        return std::sin(2 * Pi * phase);
    }
}

}

void Sound::describe(Type<Sound>& type)
{
    type.field("File", &Sound::File);
    type.field("Wave", &Sound::Wave);
    type.field("Notes", &Sound::Notes);
    type.field("Seconds", &Sound::Seconds);
    type.field("Slide", &Sound::Slide);
    type.field("Attack", &Sound::Attack);
    type.field("Decay", &Sound::Decay);
    type.field("Tremolo", &Sound::Tremolo);
}

void Sound::onLoaded(const Node& source)
{
    if (!File.empty()) {
        const Node& name = source.nearest("File");
        path_ = content().locate(name);
        const SoundFile file(path_);
        if (const std::string fault = file.fault(); !fault.empty())
            name.fail(fmt::format("cannot read the sound \"{}\": {}", File, fault));
        Seconds = file.seconds();
        return;
    }
    // Written as a negated range so that a NaN is refused too.
    if (!(Seconds >= 0.01f && Seconds <= 60))
        source.nearest("Seconds").fail("expected 0.01 to 60 seconds");
    if (Notes.empty() || !std::ranges::all_of(Notes, [](float note) { return note >= 0 && note <= 10000; }))
        source.nearest("Notes").fail("expected one or more notes of 0 to 10000 hertz");
    if (!(Slide > 0 && Decay >= 0 && Attack >= 0))
        source.fail("expected a Slide above 0, and an Attack and a Decay of 0 or more");
}

void Sound::check(const Node&) const
{
    // Reads the whole file to bring out damage that the header does not show; decode logs it, and
    // the samples are dropped.
    if (!File.empty())
        decode();
}

Samples Sound::samples() const
{
    return File.empty() ? generate() : decode();
}

Samples Sound::decode() const
{
    SoundFile file(path_);
    Samples samples = file.fault().empty() ? file.read() : Samples{};
    if (samples.values.empty())
        logError("the sound \"{}\" is damaged", File);
    return samples;
}

Samples Sound::generate() const
{
    // Each note fades out over this long, or its end would click.
    constexpr float Release = 0.005f;
    constexpr float Step = 1.0f / GeneratedRate;

    const float noteSeconds = Seconds / static_cast<float>(Notes.size());
    Samples samples{.rate = GeneratedRate};
    std::minstd_rand noise;
    float phase = 0;
    float dulled = 0;
    for (const float note : Notes) {
        for (int i = 0; static_cast<float>(i) * Step < noteSeconds; ++i) {
            const float time = static_cast<float>(i) * Step;
            // Cycles per sample: 440 hertz at 22050 samples a second is about 0.02. With a Slide
            // of 2 that note ends near 880 hertz.
            const float turn = note * std::pow(Slide, time / noteSeconds) * Step;
            phase = wrap(phase + turn, 1);
            float value = tone(Wave, phase);
            if (Wave == Shape::Noise) {
                // A low-pass filter that follows the note: 440 hertz gives a blend of about 0.125.
                // A smaller blend leaves quieter noise, so the value is divided by the blend's
                // root, with a floor because a rest has a blend of 0.
                const float blend = clamp01(2 * Pi * turn);
                dulled += (2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1 - dulled) * blend;
                value = 0.7f * dulled / std::sqrt(std::max(blend, 0.001f));
            }
            // Step stands in for an Attack of 0, which would divide by zero.
            const float swell = clamp01(time / std::max(Attack, Step)) * clamp01((noteSeconds - time) / Release);
            const float waver = 0.7f + 0.3f * std::cos(2 * Pi * Tremolo * time);
            // A Decay of 2 leaves a quarter of the loudness at the note's end. A rest still adds
            // its samples, as zeros, and so keeps its time.
            const float loudness = note > 0 ? 0.5f * swell * waver * std::exp2(-Decay * time / noteSeconds) : 0;
            samples.values.push_back(value * loudness);
        }
    }
    return samples;
}

}
