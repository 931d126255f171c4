#pragma once

#include "engine/scene/component.hpp"
#include "engine/timeline/timeline.hpp"

namespace engine {

/// The entity itself when it is a T; else its object, or that object's first component that is a T.
template <class T>
Ref<T> entityAs(const Ref<Entity>& entity)
{
    if (Ref<T> same = entity.as<T>())
        return same;
    const Ref<Component> component = entity.as<Component>();
    const Ref<Object> object = component ? Ref<Object>(component->object()) : entity.as<Object>();
    if constexpr (std::is_same_v<T, Object>)
        return object;
    else
        return object ? object->get<T>() : nullptr;
}

/// Plays a timeline on the objects of its scene. Disabling it stops it.
class Director : public Component {
public:
    /// What a run does at the end of its timeline. One that holds stays there, playing, and keeps showing the clips
    /// that reach the end, though they are told that they are over.
    enum class Ending { Stop, Hold, Loop };

    Ref<engine::Timeline> Timeline;
    std::map<std::string, Ref<Entity>> Bindings;
    bool PlayOnEnable = false;
    Ending AtEnd = Ending::Stop;

    static void describe(Type<Director>& type);

    /// Starts a run from the beginning, or resumes a paused one. Does nothing while playing.
    void play();
    void pause();
    /// Ends the run before it returns: clips that are playing are paused, and tracks let go of what they moved.
    void stop();
    bool isPlaying() const;
    /// Seconds into the run.
    float time() const;

    /// The entry of Bindings; failing that, "." is the director's own object and any other name one under it.
    Ref<Entity> lookUp(const std::string& name) const;

    template <class T>
    Ref<T> resolve(const Exposed<T>& exposed) const
    {
        return entityAs<T>(lookUp(exposed.name));
    }

private:
    friend class TimelineSystem;
    struct Run;

    void onEnable() override;
    void onDisable() override;
    void check(const Node& source) const override;

    void advance();
    void playUntil(Run& run, double time);
    void report(TrackInput& input, bool playing);

    std::shared_ptr<Run> run_; ///< shared, because a clip may stop the run that is calling it
};

}
