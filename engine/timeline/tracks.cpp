/*
 * Turns the clips of a timeline's tracks into effects on the scene. Each kind of track makes a
 * mixer, which gets the weighted inputs of a frame through onFrame() and, where it has something
 * to settle afterwards, onStop(). The animation and camera mixers look for their target until they
 * find one, then keep it. The checkFor() methods report bindings and cameras that do not resolve,
 * at their place in the content, while a run just passes over them.
 */
#include "engine/timeline/tracks.hpp"

#include "engine/animation/animator.hpp"
#include "engine/content/content.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "engine/timeline/director.hpp"

namespace engine {
namespace {

bool anyShown(const TrackFrame& frame)
{
    // With no inputs this is false, which is how a gap between clips turns the object off.
    return std::ranges::any_of(frame.inputs, [](const TrackInput& input) { return input.weight > 0; });
}

class ActivationMixer : public TrackMixer {
public:
    explicit ActivationMixer(ActivationTrack::Afterwards atStop)
        : atStop_(atStop)
    {
    }

    void onFrame(const TrackFrame& frame) override
    {
        const Ref<Object> object = entityAs<Object>(frame.binding);
        if (!object)
            return;
        // The state is taken once, before the first setActive(), because that call overwrites what
        // Restore has to bring back.
        if (!object_) {
            object_ = object;
            wasActive_ = object->activeSelf();
        }
        object->setActive(anyShown(frame));
    }

    void onStop() override
    {
        // A run whose binding never gave an object has nothing to set.
        if (!object_)
            return;
        using enum ActivationTrack::Afterwards;
        switch (atStop_) {
        case Leave:
            return;
        case Restore:
            return object_->setActive(wasActive_);
        case Active:
        case Inactive:
            // The comparison makes true of Active and false of Inactive.
            return object_->setActive(atStop_ == Active);
        }
    }

private:
    ActivationTrack::Afterwards atStop_;
    Ref<Object> object_;
    bool wasActive_ = false;
};

class AnimationMixer : public TrackMixer {
public:
    void onFrame(const TrackFrame& frame) override
    {
        if (!animator_)
            animator_ = entityAs<Animator>(frame.binding);
        if (!animator_)
            return;
        for (const TrackInput& input : frame.inputs) {
            // The cast relies on the track's clips being of the type that clipType() names.
            const auto& piece = static_cast<const AnimationTrackClip&>(*input.clip);
            if (input.weight <= 0 || !piece.Clip)
                continue;
            // Timeline time becomes clip time, held within the piece. With ClipIn 2, Speed 0.5,
            // start 10 and duration 4, time 12 gives 2 + 0.5 * 2 = 3, and both 14 and 20 give 4.
            const auto local = [&](double time) {
                return piece.ClipIn + piece.Speed * std::clamp(time - piece.start(), 0.0, double{piece.duration()});
            };
            // Both ends of the step are passed on; through the clamp, a step that began before the
            // piece starts at ClipIn.
            animator_->overlay(*piece.Clip, local(frame.previousTime), local(frame.time), input.weight);
        }
    }

    void onStop() override
    {
        if (animator_)
            animator_->endOverlays();
    }

private:
    Ref<Animator> animator_;
};

struct CameraShot : ClipBehaviour {
    Ref<VirtualCamera> camera;
};

class CameraMixer : public TrackMixer {
public:
    void onFrame(const TrackFrame& frame) override
    {
        // Only an empty binding falls back to a rig found in the scene. A binding without a
        // CameraRig leaves rig_ null, and nothing is shown.
        if (!rig_)
            rig_ = frame.binding ? entityAs<CameraRig>(frame.binding) : findComponent<CameraRig>();
        if (!rig_)
            return;
        for (const TrackInput& input : frame.inputs) {
            // The camera may be null, since createBehaviour() keeps whatever resolve() returned;
            // such a clip is passed over.
            const auto* shot = static_cast<const CameraShot*>(input.behaviour.get());
            if (input.weight > 0 && shot && shot->camera)
                rig_->show(*shot->camera, input.weight);
        }
    }

private:
    Ref<CameraRig> rig_;
};

}

void ActivationTrack::describe(Type<ActivationTrack>& type)
{
    type.base<Track>();
    type.field("AtStop", &ActivationTrack::AtStop);
}

std::unique_ptr<TrackMixer> ActivationTrack::createMixer() const
{
    return std::make_unique<ActivationMixer>(AtStop);
}

void ActivationTrack::checkFor(const Director& director, const Node& source) const
{
    Track::checkFor(director, source);
    if (Binding.name.empty())
        source.nearest("Timeline")
            .report(fmt::format(
                "an ActivationTrack of the timeline \"{}\" needs a Binding", director.Timeline->assetName()));
}

const TypeInfo& ActivationTrack::clipType() const
{
    return typeOf<ActivationClip>();
}

Ref<TimelineClip> ActivationTrack::readClip(const Node& node) const
{
    if (!node.isList())
        return Track::readClip(node);
    // Both items are indexed below, so the count has to be settled first: [1, 3] passes, [1] and
    // [1, 3, 5] fail.
    if (node.items().size() != 2)
        node.fail("expected [start, end]");
    const Ref<ActivationClip> clip = content().create<ActivationClip>();
    place(*clip, node.items()[0].toFloat(), node.items()[1].toFloat());
    return clip;
}

void AnimationTrackClip::describe(Type<AnimationTrackClip>& type)
{
    type.base<TimelineClip>();
    type.field("Clip", &AnimationTrackClip::Clip);
    type.field("ClipIn", &AnimationTrackClip::ClipIn);
    type.field("Speed", &AnimationTrackClip::Speed);
}

void AnimationTrack::describe(Type<AnimationTrack>& type)
{
    type.base<Track>();
}

std::unique_ptr<TrackMixer> AnimationTrack::createMixer() const
{
    return std::make_unique<AnimationMixer>();
}

void AnimationTrack::checkFor(const Director& director, const Node& source) const
{
    Track::checkFor(director, source);
    const Ref<Animator> animator = entityAs<Animator>(director.lookUp(Binding.name));
    if (!animator) {
        source.nearest("Timeline")
            .report(fmt::format("an AnimationTrack of the timeline \"{}\" needs a Binding with an Animator",
                director.Timeline->assetName()));
        // The clip checks below are made by the animator, so they cannot go on without one.
        return;
    }
    for (const Ref<TimelineClip>& clip : clips()) {
        const auto& piece = static_cast<const AnimationTrackClip&>(*clip);
        // A piece without a clip is skipped, as onFrame() skips it.
        if (piece.Clip)
            animator->checkClip(*piece.Clip, source);
    }
}

const TypeInfo& AnimationTrack::clipType() const
{
    return typeOf<AnimationTrackClip>();
}

void CameraClip::describe(Type<CameraClip>& type)
{
    type.base<TimelineClip>();
    type.field("Camera", &CameraClip::Camera);
}

std::unique_ptr<ClipBehaviour> CameraClip::createBehaviour(Director& director) const
{
    auto shot = std::make_unique<CameraShot>();
    // Resolved once through this director and kept in the behaviour, so onFrame() needs no lookup.
    shot->camera = director.resolve(Camera);
    return shot;
}

void CameraClip::checkFor(const Director& director, const Node& source) const
{
    // Uses the same resolve() as createBehaviour(), so what is reported here is what the mixer
    // would pass over.
    if (!director.resolve(Camera))
        source.nearest("Timeline")
            .report(fmt::format("the timeline \"{}\" shows \"{}\", which is no VirtualCamera here",
                director.Timeline->assetName(), Camera.name));
}

void CameraTrack::describe(Type<CameraTrack>& type)
{
    type.base<Track>();
}

std::unique_ptr<TrackMixer> CameraTrack::createMixer() const
{
    return std::make_unique<CameraMixer>();
}

const TypeInfo& CameraTrack::clipType() const
{
    return typeOf<CameraClip>();
}

}
