/*
 * Plays a timeline as a Run, which play builds with a mixer for a track and a behaviour for a clip
 * where they supply one. advance moves the time on through playUntil, which weighs the clips, lets
 * the mixers act and then tells behaviours what began or ended. These callbacks may themselves
 * play, pause or stop the director. The loops therefore hold the run by a shared pointer or a
 * caller's, and compare it with run_ after a callback.
 */
#include "engine/timeline/director.hpp"

#include "engine/content/type.hpp"
#include "engine/timeline/timeline_system.hpp"

namespace engine {

// The state of one run. A paused run keeps it with playing false; once stopped, the director has
// no run at all.
struct Director::Run {
    struct Row {
        Ref<Track> track;
        Ref<Entity> binding;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<TrackInput> inputs;
    };

    Ref<engine::Timeline> timeline;
    std::vector<Row> rows;
    double time = 0;
    double duration = 0;
    bool playing = true;
    bool atStart = true; ///< the next frame also takes in clips that start at 0
};

namespace {

/// Inside a clip its weight is 1, but where the next one overlaps it, the two fade into each other. A run held at its
/// end keeps showing the clips that reach it.
void weigh(std::span<TrackInput> inputs, double time, bool held)
{
    for (TrackInput& input : inputs) {
        // covers leaves out the end itself, hence the extra test for a held run. Exact equality
        // works because the held time is the duration, which comes from the clips' own ends.
        const bool shown = input.clip->covers(time) || (held && input.clip->end() == time);
        input.weight = shown ? 1.0f : 0.0f;
    }
    // Compares neighbours, so the inputs must be in order of their starts. With clips at 0 to 4
    // and 3 to 6, time 3.25 gives the later one 0.25 and the earlier one 0.75.
    for (std::size_t i = 1; i < inputs.size(); ++i) {
        const TimelineClip& earlier = *inputs[i - 1].clip;
        const TimelineClip& later = *inputs[i].clip;
        if (later.start() < earlier.end() && later.start() <= time && time < earlier.end()) {
            const float fadeIn = inverseLerp(later.start(), earlier.end(), static_cast<float>(time));
            inputs[i].weight = fadeIn;
            inputs[i - 1].weight = 1 - fadeIn;
        }
    }
}

}

void Director::describe(Type<Director>& type)
{
    type.field("Timeline", &Director::Timeline);
    type.field("Bindings", &Director::Bindings);
    type.field("PlayOnEnable", &Director::PlayOnEnable);
    type.field("AtEnd", &Director::AtEnd);
    type.readable("Playing", &Director::isPlaying);
    type.readable("Time", &Director::time);
    type.method("Play", &Director::play);
    type.method("Pause", &Director::pause);
    type.method("Stop", &Director::stop);
}

void Director::play()
{
    if (!isLive() || (run_ && run_->playing))
        return;
    const std::shared_ptr<Run> run = run_;
    // Resuming tells just the clips under the current time, without building new behaviours or
    // calling onGraphStart again.
    if (run) {
        run->playing = true;
        for (Run::Row& row : run->rows) {
            for (TrackInput& input : row.inputs) {
                if (input.clip->covers(run->time))
                    report(input, true);
                if (run_ != run || !run->playing)
                    return;
            }
        }
        return;
    }
    if (!Timeline)
        return;

    run_ = std::make_shared<Run>();
    run_->timeline = Timeline;
    run_->duration = Timeline->duration();
    for (const Ref<Track>& track : Timeline->Tracks) {
        if (!track)
            continue;
        Run::Row& row = run_->rows.emplace_back();
        row.track = track;
        row.binding = lookUp(track->Binding.name);
        guarded(this, "a track's createMixer", [&] { row.mixer = track->createMixer(); });
        for (const Ref<TimelineClip>& clip : track->clips()) {
            TrackInput& input = row.inputs.emplace_back();
            input.clip = clip;
            guarded(this, "a clip's createBehaviour", [&] { input.behaviour = clip->createBehaviour(*this); });
        }
    }
    // Listed before the first callback, so that a stop from within onGraphStart finds it there to
    // remove.
    timelines().directors.add(*this);

    const std::shared_ptr<Run> started = run_;
    for (Run::Row& row : started->rows) {
        for (TrackInput& input : row.inputs) {
            if (input.behaviour)
                guarded(this, "a clip's onGraphStart", [&] { input.behaviour->onGraphStart(); });
            if (run_ != started)
                return;
        }
    }
}

void Director::pause()
{
    const std::shared_ptr<Run> run = run_;
    if (!run || !run->playing)
        return;
    // Cleared before the callbacks, so that one of them can call play to resume. The loop then
    // sees playing set again and leaves the rest alone.
    run->playing = false;
    for (Run::Row& row : run->rows) {
        for (TrackInput& input : row.inputs) {
            if (input.playing)
                report(input, false);
            if (run_ != run || run->playing)
                return;
        }
    }
}

void Director::stop()
{
    // Emptying run_ first makes a nested stop do nothing and tells the loops further up the stack
    // that their run is over.
    const std::shared_ptr<Run> run = std::move(run_);
    if (!run)
        return;
    // Done ahead of the callbacks, so that a run which one of them starts stays listed.
    timelines().directors.remove(*this);
    for (Run::Row& row : run->rows) {
        for (TrackInput& input : row.inputs) {
            if (input.playing)
                report(input, false);
        }
        if (row.mixer)
            guarded(this, "a track's onStop", [&] { row.mixer->onStop(); });
    }
}

bool Director::isPlaying() const
{
    return run_ && run_->playing;
}

float Director::time() const
{
    return run_ ? static_cast<float>(run_->time) : 0;
}

Ref<Entity> Director::lookUp(const std::string& name) const
{
    // An entry in Bindings wins even if it is null; the scene is not searched then.
    if (const auto bound = Bindings.find(name); bound != Bindings.end())
        return bound->second;
    if (name.empty())
        return nullptr;
    if (name == ".")
        return Ref<Object>(object());
    // A direct child is preferred to a deeper object of the same name.
    const Ref<Object> child = object().findChild(name);
    return child ? child : object().findDescendant(name);
}

void Director::onEnable()
{
    if (PlayOnEnable)
        play();
}

void Director::onDisable()
{
    stop();
}

void Director::check(const Node& source) const
{
    if (!Timeline)
        return;
    for (const Ref<Track>& track : Timeline->Tracks) {
        if (track)
            track->checkFor(*this, source);
    }
}

void Director::advance()
{
    const std::shared_ptr<Run> run = run_;
    if (!run || !run->playing)
        return;
    // The first frame stands at 0 without adding the elapsed time, so the opening moment is shown.
    if (run->atStart) {
        playUntil(*run, 0);
        run->atStart = false;
        return;
    }

    const double target = run->time + deltaTime();
    if (target < run->duration)
        return playUntil(*run, target);
    // Stops exactly at the end before AtEnd is applied, so that clips reaching it are told that
    // they are over. A held run comes through here again each frame.
    playUntil(*run, run->duration);
    if (run_ != run || !run->playing)
        return;
    switch (AtEnd) {
    case Ending::Stop:
        return stop();
    case Ending::Hold:
        return;
    case Ending::Loop:
        // fmod by a length of 0 would give no number.
        if (run->duration <= 0)
            return;
        run->time = 0;
        run->atStart = true;
        // With a length of 4, a target of 4.2 plays on to 0.2 of the next round. A target of 9
        // goes to 1, and the whole round between is not played.
        playUntil(*run, std::fmod(target, run->duration));
        run->atStart = false;
        return;
    }
}

void Director::playUntil(Run& run, double time)
{
    // The new time is stored first, so callbacks that ask for the time get this frame's.
    const double previous = std::exchange(run.time, time);
    const bool fromStart = run.atStart;
    const auto stillOn = [&] { return run_.get() == &run && run.playing; };
    const bool held = AtEnd == Ending::Hold && time >= run.duration;
    for (Run::Row& row : run.rows) {
        weigh(row.inputs, time, held);
        if (row.mixer) {
            guarded(this, "a track's onFrame", [&] { row.mixer->onFrame({row.binding, row.inputs, previous, time}); });
            if (!stillOn())
                return;
        }
        for (TrackInput& input : row.inputs) {
            const double start = input.clip->start();
            const bool inside = input.clip->covers(time);
            // Catches a clip that fits between two frames: from 1.0 to 1.5, one at 1.1 to 1.3 gets
            // both onPlay and onPause. A start equal to the previous time was dealt with last
            // frame, except at the very start, where nothing has been yet.
            const bool passedOver =
                !input.playing && input.clip->end() <= time && (fromStart ? start >= previous : start > previous);
            if (input.playing != inside || passedOver) {
                report(input, !input.playing);
                // If onPlay paused or stopped the run, that call has already sent this clip its
                // onPause.
                if (passedOver && stillOn())
                    report(input, false);
            }
            if (!stillOn())
                return;
        }
    }
}

void Director::report(TrackInput& input, bool playing)
{
    // Set before the callback, so that a pause or stop from inside onPlay includes this clip, and
    // one from inside onPause does not repeat it.
    input.playing = playing;
    if (!input.behaviour)
        return;
    if (playing)
        guarded(this, "a clip's onPlay", [&] { input.behaviour->onPlay(*input.clip); });
    else
        guarded(this, "a clip's onPause", [&] { input.behaviour->onPause(*input.clip); });
}

}
