#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_graph.hpp"
#include "engine/animation/pose.hpp"

namespace engine {

/// One state of a layer as it plays.
struct StateRun {
    int state = -1; ///< none below 0
    double time = 0; ///< passes of its clip
    double previous = 0; ///< before this frame's step
};

struct LayerRun {
    float weight = 1;
    StateRun current;
    StateRun next; ///< the state that a transition leads to
    float elapsed = 0; ///< seconds into the transition
    float duration = 0;
    std::vector<char> mask;
};

/// What an animator knows once it is first used: its graph, parameters, layers, bones and this frame's work.
struct Animator::Playback {
    struct Overlay {
        Ref<AnimationClip> clip;
        double from;
        double to;
        float weight;
    };

    /// A bone's local pose that IK changed, to be put back unless something else has moved it since.
    struct Bend {
        Ref<Object> bone;
        Vec3 position;
        Quat rotation;
        Vec3 bentPosition;
        Quat bentRotation;
    };

    Playback(Animator& animator, Ref<AnimatorGraph> played);

    const AnimatorGraph::State* stateOf(int layer, const StateRun& run) const;
    StateInfo infoOf(int layer, const StateRun& run) const;

    /// The weights of the state's clips for the present parameters, into `weights`.
    void weigh(const AnimatorGraph::State& state);
    /// Seconds that a pass of the state takes, after `weigh`.
    float passLength(const AnimatorGraph::State& state) const;

    /// Tells the behaviours of the state that each layer starts in.
    void start(Animator& animator);
    /// Moves a layer's states on by the time, through their transitions, and notes their events. Gives the root's
    /// travel.
    Vec4 step(Animator& animator, int layer, float deltaTime);
    void begin(Animator& animator, int layer, const AnimatorGraph::Transition& transition);
    /// Blends the layers' states and the overlays into the bones. While `moving`, notes the overlays' events and gives
    /// their root travel; a still animator sends neither.
    Vec4 layPose(bool moving);

    /// Runs the solvers, and keeps note of the bones that they bend.
    template <class Solve>
    void noteBends(Solve solve)
    {
        std::array<std::pair<Vec3, Quat>, BoneCount> before;
        for (std::size_t i = 0; i < BoneCount; ++i) {
            if (const Object* bone = figure[static_cast<Bone>(i)].get())
                before[i] = {bone->localPosition(), bone->localRotation()};
        }
        solve();
        for (std::size_t i = 0; i < BoneCount; ++i) {
            const Ref<Object>& bone = figure[static_cast<Bone>(i)];
            if (bone && (bone->localPosition() != before[i].first || bone->localRotation() != before[i].second))
                bends.push_back(
                    {bone, before[i].first, before[i].second, bone->localPosition(), bone->localRotation()});
        }
    }

    /// Puts back what the last IK pass bent.
    void straighten();

    Ref<AnimatorGraph> graph;
    std::vector<float> values;
    std::vector<float> velocities; ///< of damped floats
    std::vector<LayerRun> layers;
    Pose pose;
    Humanoid figure;
    std::vector<float> weights; ///< of the clips of the state last weighed
    std::vector<Overlay> overlays;
    std::vector<const AnimationClip::Event*> events; ///< due this frame
    std::vector<Bend> bends;
    std::vector<std::string> warned;
    bool started = false; ///< the first states have been told of
};

}
