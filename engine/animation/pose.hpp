#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/object.hpp"

#include <map>

namespace engine {

/// The bone of that name or path under the root, where `bones` may give the name another object; "." is the root.
Ref<Object> findBone(Object& root, const std::map<std::string, std::string>& bones, std::string_view name);

/// The positions, rotations and scales that an animator's clips move, blended layer by layer. A property that a graph's
/// clips key starts each frame from its rest value; one that only overlays key, from where it was.
class Pose {
public:
    enum class Blend { Override, Additive };

    Pose(Object& root, const std::map<std::string, std::string>& bones);

    /// Binds the clip's channels to tracks once. `byGraph` marks them as the graph's own.
    void bind(const AnimationClip& clip, bool byGraph);
    /// Which of the present tracks lie on or under the bones.
    std::vector<char> maskOf(std::span<const std::string> bones) const;

    void beginFrame();
    void beginLayer();
    void add(const AnimationClip& clip, float time, float weight);
    /// Lays what was added since beginLayer over what lies below, where the mask allows.
    void endLayer(float weight, Blend blend, std::span<const char> mask = {});
    /// Writes the blended values to the bones.
    void write();
    /// Gives the tracks that only overlays moved their values from before the first overlay, and lets go of the clips
    /// that were only overlaid.
    void restoreOverlaid();

private:
    using Property = AnimationClip::Property;

    struct Track {
        Ref<Object> bone;
        Property property;
        Vec4 rest;
        Vec4 value; ///< blended so far this frame
        Vec4 sum; ///< of the current layer
        float weight = 0; ///< of the current layer
        bool byGraph = false;
        bool moved = false; ///< this frame
        std::optional<Vec4> found; ///< before overlays first moved it
    };

    struct Binding {
        Ref<const AnimationClip> clip; ///< held, so that no other clip comes to stand at its address
        std::vector<int> tracks; ///< a track for each channel, -1 for a missing bone
        bool byGraph = false;
    };

    Vec4 read(const Track& track) const;
    void writeTrack(const Track& track) const;

    Object& root_;
    const std::map<std::string, std::string>& bones_;
    std::vector<Track> tracks_;
    std::map<const AnimationClip*, Binding> bindings_;
    std::map<std::pair<const Object*, Property>, int> trackOf_;
};

}
