/*
 * Turns posted event names into voices, with the banks, switches, parameters and listeners kept in
 * one State. A post looks the event up in the loaded banks, lets the object's switch choose the
 * sound, and passes each step to Voices. Once a frame, in the Sound stage, update places the
 * listener and advances the voices. An output is optional, so its pointer is tested before use.
 * Requests such as loadBank and post are announced through onCall before they are carried out.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/voices.hpp"
#include "engine/content/content.hpp"
#include "engine/render/camera.hpp"

namespace engine {

namespace {

/// In the order of the buses.
constexpr std::array<std::string_view, 3> VolumeParameters{"sx_volume", "mx_volume", "dx_volume"};
// Volume parameters run from 0 to this, and bus gains from 0 to 1: a volume of 40 gives a gain of
// 0.4.
constexpr float FullVolume = 100;

}

struct Audio::State {
    struct LoadedBank {
        std::string name;
        Ref<SoundBank> bank;
    };

    struct Switch {
        Ref<Object> object;
        std::string group;
        std::string setting;
    };

    // A null object never matches, so an event posted without one ignores switches.
    Switch* findSwitch(std::string_view group, const Ref<Object>& object)
    {
        const auto found = std::ranges::find_if(
            switches, [&](const Switch& set) { return object && set.object == object && set.group == group; });
        return found == switches.end() ? nullptr : &*found;
    }

    // Falls back to the event's own Sound when no switch is set or its setting has no case. With
    // only a "grass" case, a setting of "stone" plays Sound. The result can be null, which post
    // checks.
    Ref<Sound> soundOf(const SoundEvent& event, const Ref<Object>& object)
    {
        const Switch* set = findSwitch(event.Switch, object);
        const auto chosen = set ? event.Cases.find(set->setting) : event.Cases.end();
        return chosen == event.Cases.end() ? event.Sound : chosen->second;
    }

    /// The last listener enabled, or else the main camera.
    Ref<Object> ears() const
    {
        if (!listeners.empty())
            return listeners.back();
        const Ref<Camera> camera = Camera::main();
        return camera ? Ref<Object>(camera->object()) : nullptr;
    }

    bool open(SoundOutput::Kind kind)
    {
        // The old output is dropped before another is opened. After shutDown none is opened, so
        // the answer is false.
        voices.setOutput(nullptr);
        if (!shutDown)
            voices.setOutput(SoundOutput::open(kind, SampleRate));
        return voices.output() != nullptr;
    }

    std::vector<LoadedBank> banks;
    std::vector<Switch> switches;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<Ref<Object>> listeners;
    Voices voices;
    bool shutDown = false;
};

Audio::Audio()
    : state_(std::make_unique<State>())
{
    for (const std::string_view name : VolumeParameters)
        state_->parameters.emplace(name, FullVolume);
    Engine::current().on(Stage::Sound, [this] { update(); });
}

// Defined here because deleting the State needs its full type, which the header only declares.
Audio::~Audio() = default;

bool Audio::loadBank(std::string_view name)
{
    onCall({SoundCall::Kind::LoadBank, name});
    // Loads are not counted: a second one adds no entry, and a single unloadBank removes the bank.
    if (isBankLoaded(name))
        return true;
    const Ref<SoundBank> bank = state_->shutDown ? nullptr : content().resource<SoundBank>(name);
    if (bank)
        state_->banks.push_back({std::string(name), bank});
    return bool(bank);
}

void Audio::unloadBank(std::string_view name)
{
    onCall({SoundCall::Kind::UnloadBank, name});
    const auto loaded = std::ranges::find(state_->banks, name, &State::LoadedBank::name);
    if (loaded == state_->banks.end())
        return;
    // The voices go first, while the iterator and the bank they are compared with are still valid.
    state_->voices.stop([&](const Voices::Voice& voice) { return voice.bank == loaded->bank.get(); });
    state_->banks.erase(loaded);
    if (SoundOutput* output = state_->voices.output())
        output->trim();
}

bool Audio::isBankLoaded(std::string_view name) const
{
    return std::ranges::count(state_->banks, name, &State::LoadedBank::name) > 0;
}

void Audio::post(std::string_view event, const Ref<Object>& object)
{
    onCall({SoundCall::Kind::Post, event, object});
    for (const auto& [name, bank] : state_->banks) {
        const std::span<const SoundEvent> steps = bank->find(event);
        for (const SoundEvent& step : steps) {
            // A step whose sound is null is skipped, and the event's later steps still run.
            if (step.Action != SoundEvent::Verb::Play)
                state_->voices.apply(*bank, step, object);
            else if (const Ref<Sound> sound = state_->soundOf(step, object))
                state_->voices.start(*bank, step, sound, object);
        }
        // An event may stand in several banks.
        if (!steps.empty())
            return;
    }
}

void Audio::setSwitch(std::string_view group, std::string_view setting, const Ref<Object>& object)
{
    onCall({SoundCall::Kind::Switch, group, object, setting});
    // Entries with an empty reference are swept here. One set without an object is never found,
    // and goes at the next call.
    std::erase_if(state_->switches, [](const State::Switch& set) { return !set.object; });
    if (State::Switch* set = state_->findSwitch(group, object))
        set->setting = setting;
    else
        state_->switches.push_back({object, std::string(group), std::string(setting)});
}

void Audio::setParameter(std::string_view name, float value)
{
    onCall({.kind = SoundCall::Kind::Parameter, .name = name, .value = value});
    state_->parameters[std::string(name)] = value;
    // All the gains are worked out again, whichever parameter changed. The index serves both as
    // the place in VolumeParameters and as the bus, so their order must match SoundBus.
    for (std::size_t bus = 0; bus < VolumeParameters.size(); ++bus)
        state_->voices.busGains[bus] = clamp01(parameter(VolumeParameters[bus]) / FullVolume);
}

float Audio::parameter(std::string_view name) const
{
    const auto found = state_->parameters.find(name);
    return found == state_->parameters.end() ? 0 : found->second;
}

void Audio::stopAll()
{
    onCall({SoundCall::Kind::StopAll});
    state_->voices.stop([](const Voices::Voice&) { return true; });
}

void Audio::stopAllOn(const Ref<Object>& object)
{
    onCall({SoundCall::Kind::StopAll, {}, object});
    // Without an object nothing stops, whereas isPlaying takes a null object to mean any.
    state_->voices.stop([&](const Voices::Voice& voice) { return object && voice.object == object; });
}

void Audio::suspend()
{
    state_->voices.setSuspended(true);
}

void Audio::wake()
{
    state_->voices.setSuspended(false);
}

bool Audio::isSuspended() const
{
    return state_->voices.suspended();
}

void Audio::shutDown()
{
    state_->voices.setOutput(nullptr);
    state_->banks.clear();
    // The flag makes this final: loadBank and open check it, and without banks post finds nothing
    // to play.
    state_->shutDown = true;
}

bool Audio::isShutDown() const
{
    return state_->shutDown;
}

bool Audio::isPlaying(std::string_view event, const Ref<Object>& object) const
{
    return std::ranges::any_of(state_->voices.all(), [&](const Voices::Voice& voice) {
        return voice.name() == event && !voice.paused && (!object || voice.object == object);
    });
}

bool Audio::openDevice()
{
    return state_->open(SoundOutput::Kind::System);
}

bool Audio::openLoopback()
{
    return state_->open(SoundOutput::Kind::Loopback);
}

void Audio::mix(std::span<float> samples)
{
    // Cleared first, so that without an output the caller gets silence.
    std::ranges::fill(samples, 0);
    if (SoundOutput* output = state_->voices.output())
        output->mix(samples);
}

void Audio::setListening(const Ref<Object>& object, bool listening)
{
    // Removing first keeps an object from standing twice and moves a re-enabled one to the end,
    // where ears looks. When the last one leaves, the one before it takes over.
    std::erase(state_->listeners, object);
    if (listening)
        state_->listeners.push_back(object);
}

void Audio::update()
{
    if (SoundOutput* output = state_->voices.output()) {
        if (const Ref<Object> ears = state_->ears())
            output->placeListener(ears->position(), ears->rotation());
    }
    state_->voices.update(clock().realDeltaTime());
}

Audio& audio()
{
    return service<Audio>();
}

void Component::postSound(std::string_view event) const
{
    audio().post(event, object());
}

}
