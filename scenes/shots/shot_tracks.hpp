#pragma once

#include "core/sound/banks.hpp"
#include "engine/scene/component.hpp"
#include "engine/timeline/timeline.hpp"

namespace engine {
class LipSyncData;
}

namespace Tarsel::SceneShots {

class Tarsel_SceneShot;

// The shots' own tracks. Their clips claim no blending, looping or change of speed.

/// Calls a method by name on a component of the scene when its clip starts, or each time it is paused after playing.
struct EventsPlayableBehaviour : engine::ClipBehaviour {
    enum class EventAt { Start, End };

    engine::Ref<engine::Component> Component;
    std::string Event; ///< a method name; one of a single character calls nothing
    EventAt At = EventAt::Start;
    bool fired = false;

    static void describe(engine::Type<EventsPlayableBehaviour>& type);

    void onPlay(const engine::TimelineClip& clip) override;
    void onPause(const engine::TimelineClip& clip) override;

private:
    void callEvent() const;
};

class EventsPlayable : public engine::TemplateClip<EventsPlayableBehaviour> {
public:
    engine::Exposed<engine::Component> Component;

    static void describe(engine::Type<EventsPlayable>& type);
    void checkFor(const engine::Director& director, const engine::Node& source) const override;

private:
    void prepare(EventsPlayableBehaviour& behaviour, engine::Director& director) const override;
};

class EventsPlayableMixerBehaviour : public engine::TrackMixer {
public:
    void onFrame(const engine::TrackFrame& /*frame*/) override {}
};

class EventsPlayableTrack : public engine::Track {
public:
    std::unique_ptr<engine::TrackMixer> createMixer() const override;

private:
    const engine::TypeInfo& clipType() const override;
};

/// Plays a voice line through its shot for the clip's length, with lip sync when it names an actor.
struct VoiceOverPlayableBehaviour : engine::ClipBehaviour {
    std::string VoId;
    engine::Ref<engine::Object> Actor; ///< carried for the content's readers
    engine::Ref<Tarsel_SceneShot> Shot; ///< absent: the shot that the track is bound to
    std::string LipActor;
    engine::Ref<engine::LipSyncData> RLipSyncData;

    static void describe(engine::Type<VoiceOverPlayableBehaviour>& type);

    void onGraphStart() override;
    void onPlay(const engine::TimelineClip& clip) override;
    void onPause(const engine::TimelineClip& clip) override;
};

class VoiceOverPlayable : public engine::TemplateClip<VoiceOverPlayableBehaviour> {
public:
    engine::Exposed<engine::Object> Actor;
    engine::Exposed<Tarsel_SceneShot> Shot;

    static void describe(engine::Type<VoiceOverPlayable>& type);
    void checkFor(const engine::Director& director, const engine::Node& source) const override;

private:
    void prepare(VoiceOverPlayableBehaviour& behaviour, engine::Director& director) const override;
};

/// Hands the bound shot to every clip that has none of its own.
class VoiceOverPlayableMixerBehaviour : public engine::TrackMixer {
public:
    void onFrame(const engine::TrackFrame& frame) override;
};

class VoiceOverPlayableTrack : public engine::Track {
public:
    std::unique_ptr<engine::TrackMixer> createMixer() const override;

private:
    const engine::TypeInfo& clipType() const override;
};

/// Loads a sound bank while its clip plays, and unloads it when the clip is paused.
struct SonqBankPlayableBehaviour : engine::ClipBehaviour {
    Banks Bank = Banks::UI;
    bool played = false;

    static void describe(engine::Type<SonqBankPlayableBehaviour>& type);

    void onPlay(const engine::TimelineClip& clip) override;
    void onPause(const engine::TimelineClip& clip) override;
};

class SonqBankPlayable : public engine::TemplateClip<SonqBankPlayableBehaviour> {
public:
    static void describe(engine::Type<SonqBankPlayable>& type);
};

class SonqBankPlayableMixerBehaviour : public engine::TrackMixer {
public:
    void onFrame(const engine::TrackFrame& /*frame*/) override {}
};

class SonqBankPlayableTrack : public engine::Track {
public:
    std::unique_ptr<engine::TrackMixer> createMixer() const override;

private:
    const engine::TypeInfo& clipType() const override;
};

/// Carries an origin, an event name and a stop flag for the content; it posts nothing.
struct SonqSoundPlayableBehaviour : engine::ClipBehaviour {
    engine::Ref<engine::Object> Origin;
    std::string Sound;
    bool CallStop = false;

    static void describe(engine::Type<SonqSoundPlayableBehaviour>& type);
};

class SonqSoundPlayable : public engine::TemplateClip<SonqSoundPlayableBehaviour> {
public:
    engine::Exposed<engine::Object> Origin;

    static void describe(engine::Type<SonqSoundPlayable>& type);
    void checkFor(const engine::Director& director, const engine::Node& source) const override;

private:
    void prepare(SonqSoundPlayableBehaviour& behaviour, engine::Director& director) const override;
};

class SonqSoundPlayableMixerBehaviour : public engine::TrackMixer {
public:
    void onFrame(const engine::TrackFrame& /*frame*/) override {}
};

class SonqSoundPlayableTrack : public engine::Track {
public:
    std::unique_ptr<engine::TrackMixer> createMixer() const override;

private:
    const engine::TypeInfo& clipType() const override;
};

}
