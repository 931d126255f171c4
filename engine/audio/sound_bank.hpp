#pragma once

#include "engine/audio/sound.hpp"

namespace engine {

/// Each has a volume parameter of its own.
enum class SoundBus { Effects, Music, Dialogue };

/// What any of several events does when it is posted.
struct SoundEvent {
    enum class Verb { Play, Stop, Pause, Resume };

    std::vector<std::string> Names;
    Verb Action = Verb::Play;
    /// The action reaches sounds on all objects. On an event that plays, this goes for its "stop_" twin.
    bool Everywhere = false;
    /// The events whose sounds are stopped, paused or resumed, where a final * stands for any ending. Empty for all.
    std::vector<std::string> Targets;
    bool OwnBank = false; ///< only the sounds that this bank began are reached

    Ref<engine::Sound> Sound;
    std::string Switch;
    std::map<std::string, Ref<engine::Sound>> Cases; ///< by the switch's setting; any other plays Sound
    bool Loop = false;
    SoundBus Bus = SoundBus::Effects;
    float Volume = 1;
    float Range = 25; ///< metres at which it has faded out; 0 is heard alike everywhere
    bool Interface = false; ///< heard alike everywhere, and never paused by an event

    static void describe(Type<SoundEvent>& type);

    bool isPlaced() const { return Range > 0 && !Interface; }
    bool targets(std::string_view event) const;
};

/// Events that are loaded together. Each "play_X" brings a "stop_X", unless the bank writes its own.
class SoundBank : public Asset {
public:
    std::vector<SoundEvent> Events;

    static void describe(Type<SoundBank>& type);
    void onLoaded(const Node& source) override;

    /// All that the event does, in the order written; empty when the bank lacks it.
    std::span<const SoundEvent> find(std::string_view event) const;

private:
    /// Each entry keeps just the name that it is filed under.
    std::map<std::string, std::vector<SoundEvent>, std::less<>> byName_;
};

}
