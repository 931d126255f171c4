#pragma once

#include "engine/audio/sound_output.hpp"

namespace engine {

/// The sounds that are running, with or without an output to hear them through.
class Voices {
public:
    struct Voice {
        const SoundBank* bank; ///< its voices stop before it is let go of
        const SoundEvent* event;
        Ref<Object> object;
        bool attached; ///< it was posted on an object, which may be gone by now
        float secondsLeft;
        Vec3 position;
        bool paused = false;
        SoundOutput::Source source = 0;

        const std::string& name() const { return event->Names.front(); }
    };

    std::array<float, 3> busGains{1, 1, 1};

    /// Null for none. The running sounds end.
    void setOutput(std::unique_ptr<SoundOutput> output);
    SoundOutput* output() const { return output_.get(); }

    void start(const SoundBank& bank, const SoundEvent& event, const Ref<Sound>& sound, const Ref<Object>& object);
    /// Stops, pauses or resumes what the event is aimed at.
    void apply(const SoundBank& bank, const SoundEvent& event, const Ref<Object>& object);
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }
    /// Follows the objects and the buses, and drops what has ended.
    void update(float seconds);

    std::span<const Voice> all() const { return voices_; }

    template <class Chosen>
    void stop(Chosen chosen)
    {
        std::erase_if(voices_, [&](const Voice& voice) {
            const bool stops = chosen(voice);
            if (stops && voice.source)
                output_->release(voice.source);
            return stops;
        });
    }

private:
    void follow(Voice& voice);

    std::unique_ptr<SoundOutput> output_;
    std::vector<Voice> voices_;
    bool suspended_ = false;
};

}
