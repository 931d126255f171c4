#pragma once

#include "engine/animation/read_on_load.hpp"
#include "engine/content/asset.hpp"

namespace engine {

class Director;

/// A field of a track or clip that points into the scene: a name that Director::resolve looks up.
template <class T>
struct Exposed {
    std::string name;
};

template <class T>
struct Notation<Exposed<T>> {
    static Exposed<T> read(const Node& node) { return {node.isNull() ? "" : node.text()}; }
    static std::string text(const Exposed<T>& exposed) { return exposed.name; }
};

class TimelineClip;

/// What a clip does during one run of its timeline. A clip that keeps one as its template makes a copy for each run.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void onGraphStart() {}
    /// The time has reached the clip, however short it is, or the director resumes inside it.
    virtual void onPlay(const TimelineClip& /*clip*/) {}
    /// Only after onPlay: the clip is over, or the director pauses or stops inside it.
    virtual void onPause(const TimelineClip& /*clip*/) {}
};

/// A stretch of a track. A derived class with a describe function of its own calls `type.base<TimelineClip>()`.
class TimelineClip : public Asset {
public:
    static void describe(Type<TimelineClip>& type);

    float start() const { return start_; }
    float end() const { return end_; }
    /// Seconds.
    float duration() const { return end_ - start_; }
    /// Whether the time, in seconds into the timeline, lies within the clip.
    bool covers(double time) const { return start_ <= time && time < end_; }

    /// Called at the start of each run.
    virtual std::unique_ptr<ClipBehaviour> createBehaviour(Director& /*director*/) const { return nullptr; }
    /// Run by the content check for each director that plays the clip; `source` is that director's.
    virtual void checkFor(const Director& /*director*/, const Node& /*source*/) const {}

private:
    friend class Track;

    float start_ = 0; ///< seconds into the timeline
    float end_ = 0;
};

/// A clip whose behaviour for each run is a copy of its template, a record that content fills in. `prepare` gives the
/// copy what the template cannot hold, such as the scene objects that the clip's exposed fields name.
template <class Behaviour>
class TemplateClip : public TimelineClip {
public:
    Behaviour Template;

    std::unique_ptr<ClipBehaviour> createBehaviour(Director& director) const override
    {
        auto behaviour = std::make_unique<Behaviour>(Template);
        prepare(*behaviour, director);
        return behaviour;
    }

protected:
    virtual void prepare(Behaviour& /*behaviour*/, Director& /*director*/) const {}
};

/// One clip of a track during a run.
struct TrackInput {
    Ref<TimelineClip> clip;
    std::unique_ptr<ClipBehaviour> behaviour; ///< may be null
    float weight = 0; ///< 0 outside the clip; clips that overlap fade into each other
    bool playing = false; ///< from its onPlay to its onPause
};

struct TrackFrame {
    Ref<Entity> binding; ///< see entityAs
    std::span<TrackInput> inputs; ///< in order of their starts
    double previousTime = 0;
    double time = 0;
};

/// What a track does during one run of its timeline.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    /// Every frame of the run, before that frame's clips are told to play or pause.
    virtual void onFrame(const TrackFrame& frame) = 0;
    virtual void onStop() {}
};

/// A row of clips of one class. A derived class with a describe function of its own calls `type.base<Track>()`.
class Track : public Asset {
public:
    Exposed<Entity> Binding;

    static void describe(Type<Track>& type);

    const std::vector<Ref<TimelineClip>>& clips() const { return clips_; }

    /// Called at the start of each run.
    virtual std::unique_ptr<TrackMixer> createMixer() const { return nullptr; }
    /// Run by the content check for each director that plays the track; `source` is that director's.
    virtual void checkFor(const Director& director, const Node& source) const;

protected:
    /// `typeOf` the class of its clips, which content then need not name.
    virtual const TypeInfo& clipType() const = 0;
    /// Override it for clips that have a shorter form than a mapping of their fields. Throws a ContentError.
    virtual Ref<TimelineClip> readClip(const Node& node) const;
    /// Sets where a clip lies, for a readClip of one's own.
    static void place(TimelineClip& clip, float start, float end);

private:
    void onLoaded(const Node& source) override;

    std::vector<Ref<TimelineClip>> clips_;
    ReadOnLoad written_;
};

class Timeline : public Asset {
public:
    float Length = 0; ///< seconds; it lasts at least until its last clip ends
    std::vector<Ref<Track>> Tracks;

    static void describe(Type<Timeline>& type);

    float duration() const;
};

}
