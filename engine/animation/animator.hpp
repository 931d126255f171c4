#pragma once

#include "engine/animation/humanoid.hpp"
#include "engine/animation/state_behaviour.hpp"
#include "engine/scene/component.hpp"

#include <map>

namespace engine {

class AnimationClip;
class AnimatorGraph;

/// Plays a graph of states on the objects under its own. Events of the clips are sent to its own object. While it is
/// disabled or inactive it leaves the bones alone and keeps its states and parameters.
class Animator : public Component {
public:
    Ref<AnimatorGraph> Graph; ///< read once, when the animator is first used
    Ref<AnimationClip> Clip; ///< played when there is no graph
    float Speed = 1; ///< 0 also holds transitions, events and root motion
    bool ApplyRootMotion = true;
    std::map<std::string, std::string> Bones; ///< the objects of bones that are not named as clips and code name them

    Animator();
    ~Animator() override;
    static void describe(Type<Animator>& type);

    // A parameter that the graph lacks is warned of once, and reads as 0.
    /// Also brings a damped one to rest there.
    void setFloat(std::string_view name, float value);
    /// Moves the parameter toward the value, which it all but reaches in a few times `dampTime` seconds.
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void setInt(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    /// It stays set until a transition takes it.
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }
    float getFloat(std::string_view name);
    int getInt(std::string_view name);
    /// Also of a trigger.
    bool getBool(std::string_view name);

    // A layer that the graph lacks is harmless.
    /// During a transition, the state that is being left.
    StateInfo currentState(int layer = 0);
    /// The state that a transition leads to; empty outside one.
    StateInfo nextState(int layer = 0);
    bool inTransition(int layer = 0);
    float layerWeight(int layer);
    /// Clamped to 0..1.
    void setLayerWeight(int layer, float weight);

    Ref<Object> bone(Bone which) { return humanoid()[which]; }
    const Humanoid& humanoid();

    // To be filled in from onAnimatorIk, which comes for each layer marked Ik. They start every pass without weight.
    LookGoal& lookGoal() { return lookGoal_; }
    LimbGoal& handGoal(Side side) { return handGoals_[static_cast<std::size_t>(side)]; }

    /// Lays a stretch of a clip over the graph, for this frame. Weights of one frame add up. Ignored while not live.
    void overlay(AnimationClip& clip, double from, double to, float weight);
    /// At once, returns what only overlays have moved to where they found it.
    void endOverlays();
    /// Reports the clip's bones that are missing here, and its events that nothing here understands.
    void checkClip(const AnimationClip& clip, const Node& source) const;

private:
    friend class AnimationSystem;
    struct Playback;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void check(const Node& source) const override;

    Playback& playback();
    float* parameter(std::string_view name);
    void animate();
    void moveRoot(Vec4 travel);
    void solveIk();

    std::unique_ptr<Playback> playback_;
    LookGoal lookGoal_;
    std::array<LimbGoal, 2> handGoals_;
};

}
