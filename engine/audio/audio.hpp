#pragma once

#include "engine/app/engine.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/object.hpp"

#include <span>
#include <string>

namespace engine {

/// One thing that was asked of the sound engine, whether or not anything came of it.
struct SoundCall {
    enum class Kind { Post, Switch, Parameter, LoadBank, UnloadBank, StopAll };

    Kind kind;
    std::string_view name; ///< of the event, switch, parameter or bank
    Ref<Object> object;
    std::string_view setting; ///< of a switch
    float value = 0; ///< of a parameter
};

/// Plays the events of the loaded banks. Until an output is opened it only keeps account of what would be heard.
class Audio : public Service {
public:
    static constexpr int SampleRate = 44100;

    Audio();
    ~Audio() override;

    /// A bank is a resource of the manifest. False, and silent, when there is none of that name.
    bool loadBank(std::string_view name);
    /// Its sounds stop.
    void unloadBank(std::string_view name);
    bool isBankLoaded(std::string_view name) const;

    /// Heard from the object's place; without an object, from everywhere. Harmless when no loaded bank has the event.
    void post(std::string_view event, const Ref<Object>& object = nullptr);
    /// Chooses among the sounds of the events that are posted on this object from now on.
    void setSwitch(std::string_view group, std::string_view setting, const Ref<Object>& object);
    /// "sx_volume", "mx_volume" and "dx_volume" are the loudness of effects, music and dialogue, 0 to 100.
    void setParameter(std::string_view name, float value);
    float parameter(std::string_view name) const;

    void stopAll();
    void stopAllOn(const Ref<Object>& object);

    /// Holds every sound where it is, until woken.
    void suspend();
    void wake();
    bool isSuspended() const;
    /// For good: closes the output, and nothing plays any more.
    void shutDown();
    bool isShutDown() const;

    /// Whether a sound that this event began is running and not paused; on any object when none is given.
    bool isPlaying(std::string_view event, const Ref<Object>& object = nullptr) const;

    /// Raised within each call, in order.
    Event<const SoundCall&> onCall;

    /// Opens the system's sound device. False when there is none; the game then plays on silently.
    bool openDevice();
    /// Opens an output that is heard only through `mix`.
    bool openLoopback();
    /// Fills the span with the loopback output's next samples, left and right in turn.
    void mix(std::span<float> samples);

private:
    friend class SoundListener;
    struct State;

    void setListening(const Ref<Object>& object, bool listening);
    void update();

    std::unique_ptr<State> state_;
};

Audio& audio();

}
