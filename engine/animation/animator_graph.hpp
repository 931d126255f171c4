#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/animation/state_behaviour.hpp"

#include <map>
#include <optional>

namespace engine {

/// The parameters, layers, states and transitions that animators play: one file of content, shared by all who name it.
class AnimatorGraph : public Asset {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };
    enum class LayerBlend { Override, Additive };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
        float initial = 0; ///< an int or a truth value is held as a float too
    };

    struct Condition {
        enum class Test { IsTrue, IsFalse, Greater, Less, Equal, NotEqual };

        int parameter = 0;
        Test test = Test::IsTrue;
        float value = 0;

        bool holds(std::span<const float> values) const;
    };

    struct Transition {
        int target = 0; ///< a state of the same layer
        std::vector<Condition> conditions;
        std::optional<float> exitTime; ///< passes of the state being left; below 1, in every pass of a loop
        float duration = 0; ///< seconds of the animator's time
        bool toSelf = false; ///< whether one that leaves any state may restart the state it leads to
    };

    /// A clip of a state, and its place among the values of its blend tree's parameters.
    struct Motion {
        Ref<AnimationClip> clip;
        Vec2 place;
    };

    struct State {
        std::string path; ///< as "Base.Actions.PickUp"
        NameId pathId = NameId::None;
        NameId tag = NameId::None;
        int machine = 0;
        float speed = 1;
        std::vector<Motion> motions; ///< one clip, or those of a blend tree
        std::array<int, 2> blendParameters{-1, -1}; ///< none, the first alone for a row, or both for a plane
        std::vector<Transition> transitions;
        std::vector<Ref<StateBehaviour>> listeners; ///< those of its layer and machines, then its own
    };

    struct Machine {
        std::string path; ///< as "Base.Actions"; a layer's own is its name
        NameId pathId = NameId::None;
        int parent = -1;
        int start = 0; ///< the state that entering it leads to
        std::vector<Transition> any; ///< from any state within it
        std::vector<Ref<StateBehaviour>> listeners; ///< those of the machines around it, then its own
    };

    struct Layer {
        std::string name;
        float weight = 1; ///< of the first layer, always 1
        LayerBlend blend = LayerBlend::Override;
        std::vector<std::string> mask; ///< the bones that it moves, with all below them; empty for all
        bool ik = false; ///< animators call onAnimatorIk for it
        std::vector<State> states;
        std::vector<Machine> machines; ///< the layer's own first
    };

    /// How deep machines may lie within each other, the layer's own counting as one.
    static constexpr std::size_t DeepestMachine = 16;

    static void describe(Type<AnimatorGraph>& type);
    /// A graph of one layer with one state, which plays the clip.
    static Ref<AnimatorGraph> playing(const Ref<AnimationClip>& clip);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    /// -1 when the graph lacks it.
    int findParameter(std::string_view name) const;
    const std::vector<Layer>& layers() const { return layers_; }
    /// Each once, in the order written.
    std::vector<Ref<AnimationClip>> clips() const;

private:
    struct Reader;

    void onLoaded(const Node& source) override;

    std::vector<Parameter> parameters_;
    std::map<std::string, int, std::less<>> parameterIndex_;
    std::vector<Layer> layers_;
    ReadOnLoad written_;
};

/// Whether the state lies within the machine, at any depth.
bool isWithin(const AnimatorGraph::Layer& layer, const AnimatorGraph::State& state, int machine);

}
