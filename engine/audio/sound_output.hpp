#pragma once

#include "engine/audio/sound_bank.hpp"

namespace engine {

/// The device that sounds are heard through. One at a time: it is OpenAL's current context.
class SoundOutput {
public:
    enum class Kind { System, Loopback };
    /// One running sound; 0 is none.
    using Source = unsigned;

    /// Null when there is no such device.
    static std::unique_ptr<SoundOutput> open(Kind kind, int sampleRate);
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// The source waits for `update` to start it. With a range of 0 it has no place.
    Source prepare(const Ref<Sound>& sound, bool loop, float range);
    void update(Source source, Vec3 position, float gain, bool paused);
    bool hasEnded(Source source) const;
    void release(Source source);
    /// Frees the samples that no source is using.
    void trim();

    void placeListener(Vec3 position, Quat rotation);
    void mix(std::span<float> samples);

private:
    struct Buffer {
        Ref<Sound> sound;
        bool mono;
        unsigned name; ///< 0 for a damaged sound, which is so reported only once
    };

    struct Use {
        Source source;
        unsigned buffer;
    };

    explicit SoundOutput(Kind kind);

    unsigned bufferOf(const Ref<Sound>& sound, bool mono);

    Kind kind_;
    std::vector<Buffer> buffers_;
    std::vector<Use> uses_;
};

}
