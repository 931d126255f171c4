#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/timeline/timeline.hpp"

namespace engine {

class VirtualCamera;

/// A clip that does nothing but be there: the stretch of an activation track.
class ActivationClip : public TimelineClip {};

/// Its object is active while one of its clips plays, and inactive elsewhere in the run.
class ActivationTrack : public Track {
public:
    enum class Afterwards {
        Leave, ///< as the last frame left it
        Restore, ///< as it was when the run began
        Active,
        Inactive,
    };

    Afterwards AtStop = Afterwards::Leave;

    static void describe(Type<ActivationTrack>& type);

    std::unique_ptr<TrackMixer> createMixer() const override;
    void checkFor(const Director& director, const Node& source) const override;

private:
    const TypeInfo& clipType() const override;
    /// Also [start, end].
    Ref<TimelineClip> readClip(const Node& node) const override;
};

/// A stretch of an animation clip on an animation track.
class AnimationTrackClip : public TimelineClip {
public:
    Ref<AnimationClip> Clip;
    float ClipIn = 0; ///< seconds of the clip that lie before the start
    float Speed = 1;

    static void describe(Type<AnimationTrackClip>& type);
};

/// Lays its clips over the animator that it is bound to, as they play, and blends them where they overlap.
class AnimationTrack : public Track {
public:
    static void describe(Type<AnimationTrack>& type);

    std::unique_ptr<TrackMixer> createMixer() const override;
    void checkFor(const Director& director, const Node& source) const override;

private:
    const TypeInfo& clipType() const override;
};

/// The virtual camera that a camera track shows during the clip.
class CameraClip : public TimelineClip {
public:
    Exposed<VirtualCamera> Camera;

    static void describe(Type<CameraClip>& type);

    std::unique_ptr<ClipBehaviour> createBehaviour(Director& director) const override;
    void checkFor(const Director& director, const Node& source) const override;
};

/// Shows its clips' cameras through the camera rig that it is bound to, or else the first one in the scene. Where two
/// clips overlap, the view blends from one to the other.
class CameraTrack : public Track {
public:
    static void describe(Type<CameraTrack>& type);

    std::unique_ptr<TrackMixer> createMixer() const override;

private:
    const TypeInfo& clipType() const override;
};

}
