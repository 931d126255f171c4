/*
 * Defines what the shots' timeline clips do: call a method, speak a line, hold a sound bank, or
 * carry sound data. A clip names scene objects by exposed references; checkFor reports names that
 * lead nowhere, and prepare resolves them into the behaviour. The director then drives the
 * behaviour through onPlay and onPause. Voice clips have a second source for their shot: the
 * track's mixer fills in the bound one on its frames.
 */
#include "scenes/shots/shot_tracks.hpp"

#include "core/common.hpp"
#include "engine/timeline/director.hpp"
#include "engine/timeline/lip_sync.hpp"
#include "scenes/shots/scene_shot.hpp"

namespace Tarsel::SceneShots {
namespace {

/// A named reference that the director cannot find is the content's mistake; an empty one is absent on purpose.
template <class T>
void checkExposed(const engine::Director& director, const engine::Node& source, const engine::Exposed<T>& exposed,
    std::string_view what)
{
    // An empty name ends the check before anything is resolved. A name such as "Door" that
    // resolves to nothing is reported with the timeline's name and the clip's role for it.
    if (exposed.name.empty() || director.resolve(exposed))
        return;
    source.nearest("Timeline")
        .report(fmt::format("the timeline \"{}\" names \"{}\" as its {}, which is not here",
            director.Timeline->assetName(), exposed.name, what));
}

}

void EventsPlayableBehaviour::describe(engine::Type<EventsPlayableBehaviour>& type)
{
    type.field("Event", &EventsPlayableBehaviour::Event);
    type.field("At", &EventsPlayableBehaviour::At);
    type.field("fired", &EventsPlayableBehaviour::fired);
}

void EventsPlayableBehaviour::onPlay(const engine::TimelineClip& /*clip*/)
{
    // Nothing here clears the flag, so a Start clip calls once, however often it is played again.
    if (fired)
        return;
    // Set for End clips too, although they call nothing yet: onPause reads it to tell a real end
    // from a pause that comes before the first play.
    fired = true;
    if (At == EventAt::Start)
        callEvent();
}

void EventsPlayableBehaviour::onPause(const engine::TimelineClip& /*clip*/)
{
    // An End clip calls again at every pause that follows its first play.
    if (At == EventAt::End && fired)
        callEvent();
}

void EventsPlayableBehaviour::callEvent() const
{
    // Goes through callLater with no delay, so the method is found by its name, as with the shots'
    // own timed calls. "FinishShot" on a shot, for example, ends it. Without a component nothing
    // is called.
    if (Component && Event.size() > 1)
        Component->callLater(Event, 0);
}

void EventsPlayable::describe(engine::Type<EventsPlayable>& type)
{
    type.base<engine::TimelineClip>();
    type.field("Template", &EventsPlayable::Template);
    type.field("Component", &EventsPlayable::Component);
}

void EventsPlayable::checkFor(const engine::Director& director, const engine::Node& source) const
{
    checkExposed(director, source, Component, "events clip's component");
    const engine::Ref<engine::Component> receiver = director.resolve(Component);
    // The length test matches the one in callEvent, so a name that would call nothing is not
    // reported either. The empty argument list means the method must be callable without
    // arguments.
    if (receiver && Template.Event.size() > 1 && !receiver->typeInfo().understands(Template.Event, {})) {
        source.nearest("Timeline")
            .report(fmt::format("the timeline \"{}\" calls \"{}\" on a {}, which has no such method",
                director.Timeline->assetName(), Template.Event, receiver->typeInfo().name()));
    }
}

void EventsPlayable::prepare(EventsPlayableBehaviour& behaviour, engine::Director& director) const
{
    // May leave the component absent; callEvent tests for that.
    behaviour.Component = director.resolve(Component);
}

std::unique_ptr<engine::TrackMixer> EventsPlayableTrack::createMixer() const
{
    return std::make_unique<EventsPlayableMixerBehaviour>();
}

const engine::TypeInfo& EventsPlayableTrack::clipType() const
{
    // Names the clip kind that belongs on this track; the track and its clip class have to stay
    // paired.
    return engine::typeOf<EventsPlayable>();
}

void VoiceOverPlayableBehaviour::describe(engine::Type<VoiceOverPlayableBehaviour>& type)
{
    type.field("VoId", &VoiceOverPlayableBehaviour::VoId);
    type.field("LipActor", &VoiceOverPlayableBehaviour::LipActor);
    type.field("RLipSyncData", &VoiceOverPlayableBehaviour::RLipSyncData);
}

void VoiceOverPlayableBehaviour::onGraphStart()
{
    // Clears a subtitle left from before, so the timeline starts with an empty line.
    if (Shot)
        Shot->ClearSubtitle();
}

void VoiceOverPlayableBehaviour::onPlay(const engine::TimelineClip& clip)
{
    if (!Shot)
        return;
    // The clip's length on the timeline goes along as the length of the line, so stretching the
    // clip changes what the manager is told. Whether the line is played is up to the shot, which
    // checks its own list first.
    Shot->PlayVoiceOver(VoId, clip.duration());
    // Lip sync needs both the actor's name and the data; with one of them missing the line is
    // spoken without it.
    if (!LipActor.empty() && RLipSyncData && Shot)
        Shot->PlayLipSync(LipActor, RLipSyncData);
}

void VoiceOverPlayableBehaviour::onPause(const engine::TimelineClip& /*clip*/)
{
    // Takes down the subtitle only; neither the voice nor the lip sync is stopped from here.
    if (Shot)
        Shot->ClearSubtitle();
}

void VoiceOverPlayable::describe(engine::Type<VoiceOverPlayable>& type)
{
    type.base<engine::TimelineClip>();
    type.field("Template", &VoiceOverPlayable::Template);
    type.field("Actor", &VoiceOverPlayable::Actor);
    type.field("Shot", &VoiceOverPlayable::Shot);
}

void VoiceOverPlayable::checkFor(const engine::Director& director, const engine::Node& source) const
{
    checkExposed(director, source, Actor, "voice clip's actor");
    checkExposed(director, source, Shot, "voice clip's shot");
}

void VoiceOverPlayable::prepare(VoiceOverPlayableBehaviour& behaviour, engine::Director& director) const
{
    behaviour.Actor = director.resolve(Actor);
    // Left absent when the clip names no shot; the mixer then supplies the one bound to the track.
    behaviour.Shot = director.resolve(Shot);
}

void VoiceOverPlayableMixerBehaviour::onFrame(const engine::TrackFrame& frame)
{
    const engine::Ref<Tarsel_SceneShot> bound = engine::entityAs<Tarsel_SceneShot>(frame.binding);
    // A track bound to nothing, or to something that is not a shot, leaves its clips as they are,
    // and those without a shot stay silent.
    if (!bound)
        return;
    for (engine::TrackInput& input : frame.inputs) {
        // The cast is not checked at run time: it holds as long as the track carries
        // VoiceOverPlayable clips, the kind that clipType names.
        auto* clip = static_cast<VoiceOverPlayableBehaviour*>(input.behaviour.get());
        // A shot named by the clip itself wins over the binding. Once filled in, the reference is
        // kept, so later frames pass the clip over.
        if (clip && !clip->Shot)
            clip->Shot = bound;
    }
}

std::unique_ptr<engine::TrackMixer> VoiceOverPlayableTrack::createMixer() const
{
    return std::make_unique<VoiceOverPlayableMixerBehaviour>();
}

const engine::TypeInfo& VoiceOverPlayableTrack::clipType() const
{
    return engine::typeOf<VoiceOverPlayable>();
}

void SonqBankPlayableBehaviour::describe(engine::Type<SonqBankPlayableBehaviour>& type)
{
    type.field("Bank", &SonqBankPlayableBehaviour::Bank);
    type.field("played", &SonqBankPlayableBehaviour::played);
}

void SonqBankPlayableBehaviour::onPlay(const engine::TimelineClip& /*clip*/)
{
    // Notes that this clip has asked for the bank, which gives the next pause something to undo.
    played = true;
    loadBank(Bank);
}

void SonqBankPlayableBehaviour::onPause(const engine::TimelineClip& /*clip*/)
{
    // Reads and clears the flag in one step, so one pause unloads and the next does nothing: play,
    // pause, pause gives one load and one unload. A pause before the first play leaves the bank
    // alone, which may be in use elsewhere.
    if (!std::exchange(played, false))
        return;
    unloadBank(Bank);
}

void SonqBankPlayable::describe(engine::Type<SonqBankPlayable>& type)
{
    type.base<engine::TimelineClip>();
    type.field("Template", &SonqBankPlayable::Template);
}

std::unique_ptr<engine::TrackMixer> SonqBankPlayableTrack::createMixer() const
{
    // The mixer does nothing on its frames; loading and unloading happen in the clip's own play
    // and pause.
    return std::make_unique<SonqBankPlayableMixerBehaviour>();
}

const engine::TypeInfo& SonqBankPlayableTrack::clipType() const
{
    return engine::typeOf<SonqBankPlayable>();
}

void SonqSoundPlayableBehaviour::describe(engine::Type<SonqSoundPlayableBehaviour>& type)
{
    type.field("Sound", &SonqSoundPlayableBehaviour::Sound);
    type.field("CallStop", &SonqSoundPlayableBehaviour::CallStop);
}

void SonqSoundPlayable::describe(engine::Type<SonqSoundPlayable>& type)
{
    type.base<engine::TimelineClip>();
    type.field("Template", &SonqSoundPlayable::Template);
    type.field("Origin", &SonqSoundPlayable::Origin);
}

void SonqSoundPlayable::checkFor(const engine::Director& director, const engine::Node& source) const
{
    // The origin is checked like the other references, so a wrong name is reported even though the
    // clip itself makes no sound.
    checkExposed(director, source, Origin, "sound clip's origin");
}

void SonqSoundPlayable::prepare(SonqSoundPlayableBehaviour& behaviour, engine::Director& director) const
{
    // Resolved for whoever reads the behaviour; it has no play or pause step of its own.
    behaviour.Origin = director.resolve(Origin);
}

std::unique_ptr<engine::TrackMixer> SonqSoundPlayableTrack::createMixer() const
{
    return std::make_unique<SonqSoundPlayableMixerBehaviour>();
}

const engine::TypeInfo& SonqSoundPlayableTrack::clipType() const
{
    return engine::typeOf<SonqSoundPlayable>();
}

}
