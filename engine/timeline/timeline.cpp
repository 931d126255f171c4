/*
 * Loads the clips of a track from content, checks them against a director's scene and works out
 * how long a timeline lasts. onLoaded leaves the clips sorted, and the director relies on that
 * order when it fades neighbours into each other.
 */
#include "engine/timeline/timeline.hpp"

#include "engine/content/content.hpp"
#include "engine/timeline/director.hpp"

namespace engine {

void TimelineClip::describe(Type<TimelineClip>& type)
{
    type.field("start", &TimelineClip::start_);
    type.field("end", &TimelineClip::end_);
}

void Track::describe(Type<Track>& type)
{
    type.field("Binding", &Track::Binding);
    type.field("Clips", &Track::written_);
}

void Track::checkFor(const Director& director, const Node& source) const
{
    // An empty name is allowed and means that the track is bound to nothing by name.
    if (!Binding.name.empty() && !director.lookUp(Binding.name))
        source.nearest("Bindings")
            .report(fmt::format("the timeline \"{}\" binds its {} to \"{}\", which is not here",
                director.Timeline->assetName(), typeInfo().name(), Binding.name));
    for (const Ref<TimelineClip>& clip : clips_)
        clip->checkFor(director, source);
}

Ref<TimelineClip> Track::readClip(const Node& node) const
{
    Asset& clip = content().resolve(clipType(), node);
    // The cast below is valid only for a clip of the track's own class or one derived from it.
    if (!clip.typeInfo().isA(clipType()))
        node.fail(fmt::format("expected a {}, found a {}", clipType().name(), clip.typeInfo().name()));
    return static_cast<TimelineClip*>(&clip);
}

void Track::place(TimelineClip& clip, float start, float end)
{
    clip.start_ = start;
    clip.end_ = end;
}

void Track::onLoaded(const Node& source)
{
    // Loading again replaces the clips instead of adding to them.
    clips_.clear();
    const Node* clips = source.find("Clips");
    for (const Node& item : clips ? clips->items() : std::span<const Node>()) {
        reportingMistakes([&] {
            Ref<TimelineClip> clip = readClip(item);
            // A clip of no length passes.
            if (clip->start() < 0 || clip->end() < clip->start())
                item.fail("expected a start of 0 or more and an end no earlier than the start");
            clips_.push_back(std::move(clip));
        });
    }
    // Stable, so clips that start together keep the order in which content lists them.
    std::ranges::stable_sort(clips_, {}, [](const Ref<TimelineClip>& clip) { return clip->start(); });
}

void Timeline::describe(Type<Timeline>& type)
{
    type.field("Length", &Timeline::Length);
    type.field("Tracks", &Timeline::Tracks);
}

float Timeline::duration() const
{
    // Length is a minimum: 5 with a last clip ending at 7 gives 7, and 10 gives 10.
    float last = Length;
    for (const Ref<Track>& track : Tracks) {
        if (!track)
            continue;
        for (const Ref<TimelineClip>& clip : track->clips())
            last = std::max(last, clip->end());
    }
    return last;
}

}
