/*
 * Plays sounds through OpenAL, on the system's device or on a loopback device that renders into
 * the caller's memory. `open` makes the context current, and later calls rely on it staying so,
 * since they work on whichever context is current. `prepare` makes a source over a cached buffer,
 * `update` starts and steers it, `release` deletes it, and `trim` then frees the buffers left
 * without a source.
 */
#include "engine/audio/sound_output.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

namespace {

/// Metres within which a sound is at its loudest; the camera trails the player by about as much.
constexpr float NearDistance = 3;

/// OpenAL's Z points backward.
Vec3 mirrored(Vec3 vector)
{
    return {vector.x, vector.y, -vector.z};
}

ALint stateOf(ALuint source)
{
    // The preset value stays if the query fails, so an invalid source counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void mixDown(Samples& samples)
{
    const std::size_t frames = samples.values.size() / 2;
    // Works in place, as the write at i never overtakes the reads at 2i and 2i + 1: {0.2, 0.4,
    // 0.6, 0.8} becomes {0.3, 0.7}.
    for (std::size_t i = 0; i < frames; ++i)
        samples.values[i] = (samples.values[2 * i] + samples.values[2 * i + 1]) / 2;
    samples.values.resize(frames);
    samples.channels = 1;
}

}

std::unique_ptr<SoundOutput> SoundOutput::open(Kind kind, int sampleRate)
{
    const bool loopback = kind == Kind::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    const ALCint format[]{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    ALCcontext* context = alcCreateContext(device, loopback ? format : nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundOutput>(new SoundOutput(kind));
}

SoundOutput::SoundOutput(Kind kind)
    : kind_(kind)
{
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

SoundOutput::~SoundOutput()
{
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds;
    // `trim` then finds each buffer unused.
    while (!uses_.empty())
        release(uses_.back().source);
    trim();
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundOutput::Source SoundOutput::prepare(const Ref<Sound>& sound, bool loop, float range)
{
    const bool placed = range > 0;
    const ALuint buffer = bufferOf(sound, placed);
    ALuint source = 0;
    if (buffer)
        alGenSources(1, &source);
    if (!source)
        return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcei(source, AL_SOURCE_RELATIVE, !placed);
    if (placed) {
        // Gain is full up to the reference distance, then falls in a straight line to silence at
        // the range: with a range of 10, a distance of 3 gives 1 and 6.5 gives 0.5. Half the range
        // caps the reference, so a range of 4 starts to fall at 2 and the two distances stay
        // apart.
        alSourcef(source, AL_REFERENCE_DISTANCE, std::min(NearDistance, range / 2));
        alSourcef(source, AL_MAX_DISTANCE, range);
    }
    uses_.push_back({source, buffer});
    return source;
}

void SoundOutput::update(Source source, Vec3 position, float gain, bool paused)
{
    const Vec3 place = mirrored(position);
    alSource3f(source, AL_POSITION, place.x, place.y, place.z);
    alSourcef(source, AL_GAIN, gain);
    const ALint state = stateOf(source);
    // A stopped source matches neither branch, so a sound that has ended is not started again; one
    // that begins paused stays in its initial state until resumed.
    if (paused && state == AL_PLAYING)
        alSourcePause(source);
    else if (!paused && (state == AL_INITIAL || state == AL_PAUSED))
        alSourcePlay(source);
}

bool SoundOutput::hasEnded(Source source) const
{
    return stateOf(source) == AL_STOPPED;
}

void SoundOutput::release(Source source)
{
    alSourceStop(source);
    alDeleteSources(1, &source);
    std::erase_if(uses_, [source](const Use& use) { return use.source == source; });
}

void SoundOutput::trim()
{
    std::erase_if(buffers_, [this](const Buffer& buffer) {
        const bool unused = std::ranges::count(uses_, buffer.name, &Use::buffer) == 0;
        if (unused)
            alDeleteBuffers(1, &buffer.name);
        return unused;
    });
}

void SoundOutput::placeListener(Vec3 position, Quat rotation)
{
    const Vec3 place = mirrored(position);
    const Vec3 ahead = mirrored(rotation * Forward);
    const Vec3 above = mirrored(rotation * Up);
    const float orientation[]{ahead.x, ahead.y, ahead.z, above.x, above.y, above.z};
    alListener3f(AL_POSITION, place.x, place.y, place.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundOutput::mix(std::span<float> samples)
{
    // Two interleaved floats make a frame, so 1024 floats ask for 512 frames. With the system
    // device the span is left untouched.
    if (kind_ == Kind::Loopback)
        alcRenderSamplesSOFT(
            alcGetContextsDevice(alcGetCurrentContext()), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

/// Only a sound of one channel can be given a place.
unsigned SoundOutput::bufferOf(const Ref<Sound>& sound, bool mono)
{
    // A stereo sound used both with and without a place gets two buffers, one mixed down and one
    // not.
    for (const Buffer& buffer : buffers_) {
        if (buffer.sound == sound && buffer.mono == mono)
            return buffer.name;
    }
    Samples samples = sound->samples();
    if (mono && samples.channels == 2)
        mixDown(samples);
    ALuint name = 0;
    if (!samples.values.empty()) {
        alGenBuffers(1, &name);
        alBufferData(name, samples.channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
            samples.values.data(), static_cast<ALsizei>(samples.values.size() * sizeof(float)), samples.rate);
    }
    buffers_.push_back({sound, mono, name});
    return name;
}

}
