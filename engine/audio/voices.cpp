/*
 * Keeps the list of running sounds and carries their state to the output. `start` adds a voice,
 * `apply` and `setSuspended` change what runs, and `follow` pushes position, gain and pause to a
 * voice's source. A voice without a source is silent but still runs out by its own clock, so the
 * list works with or without an output.
 */
#include "engine/audio/voices.hpp"

namespace engine {

namespace {

/// Beyond this many, a new sound takes the place of the oldest that does not loop.
constexpr std::size_t MostVoices = 128;

bool isOn(const Voices::Voice& voice, const Ref<Object>& object)
{
    // A voice whose object is gone has a null Ref yet stays attached, so it does not match a
    // request made without an object.
    return voice.object == object && voice.attached == bool(object);
}

}

void Voices::setOutput(std::unique_ptr<SoundOutput> output)
{
    // Must come before the assignment, since the sources belong to the old output and are released
    // through it.
    stop([](const Voice&) { return true; });
    output_ = std::move(output);
}

void Voices::start(const SoundBank& bank, const SoundEvent& event, const Ref<Sound>& sound, const Ref<Object>& object)
{
    // A loop that is posted again is not doubled.
    for (Voice& voice : voices_) {
        if (event.Loop && voice.event == &event && (event.Everywhere || isOn(voice, object))) {
            voice.paused = false;
            return;
        }
    }
    if (voices_.size() >= MostVoices) {
        bool found = false;
        // Voices stand in the order they were started; `found` turns true at the first one that
        // does not loop, which spares the later ones. If all of them loop, the new sound is
        // dropped.
        stop([&](const Voice& voice) { return !voice.event->Loop && !std::exchange(found, true); });
        if (!found)
            return;
    }
    Voice& voice = voices_.emplace_back(Voice{&bank, &event, object, bool(object), sound->Seconds});
    if (output_)
        voice.source = output_->prepare(sound, event.Loop, object && event.isPlaced() ? event.Range : 0);
    follow(voice);
}

void Voices::apply(const SoundBank& bank, const SoundEvent& event, const Ref<Object>& object)
{
    // An event spares its own sounds, so one piece of music can end all others without starting over.
    const auto reached = [&](const Voice& voice) {
        return (event.Everywhere || isOn(voice, object)) && event.targets(voice.name())
            && voice.name() != event.Names.front() && (!event.OwnBank || voice.bank == &bank);
    };
    if (event.Action == SoundEvent::Verb::Stop) {
        stop(reached);
        return;
    }
    for (Voice& voice : voices_) {
        if (reached(voice) && !voice.event->Interface) {
            voice.paused = event.Action == SoundEvent::Verb::Pause;
            follow(voice);
        }
    }
}

void Voices::setSuspended(bool suspended)
{
    suspended_ = suspended;
    update(0);
}

void Voices::update(float seconds)
{
    for (Voice& voice : voices_) {
        if (!voice.paused && !suspended_)
            voice.secondsLeft -= seconds;
        follow(voice);
    }
    stop([this](const Voice& voice) {
        // A loop ends with its object, while a one-shot outlives it and plays on from the last
        // position.
        if (voice.event->Loop)
            return voice.attached && !voice.object;
        return voice.source ? output_->hasEnded(voice.source) : voice.secondsLeft <= 0;
    });
}

void Voices::follow(Voice& voice)
{
    if (!voice.source)
        return;
    if (voice.object && voice.event->isPlaced())
        voice.position = voice.object->position();
    const float gain = std::max(voice.event->Volume, 0.0f) * busGains[static_cast<std::size_t>(voice.event->Bus)];
    output_->update(voice.source, voice.position, gain, voice.paused || suspended_);
}

}
