/*
 * Carries the animator's public calls over to a single Playback, which holds parameter values,
 * layers, pose, overlays and bends. playback() builds it on first use from the Graph, else from a
 * graph made around the Clip, else without any graph, so code here has to cope with empty layers.
 * Parameters of every kind are floats, reached by name through parameter(). Enabling puts the
 * animator on the animation system's roster, whose stages call back into it; disabling takes it
 * off but keeps the Playback.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/animation/playback.hpp"
#include "engine/content/type.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine {
namespace {

// Slot i holds the object of the bone whose enum value is i, so a Bone can index the result
// directly. A slot stays empty where findBone finds nothing.
std::array<Ref<Object>, BoneCount> findFigure(Object& root, const std::map<std::string, std::string>& bones)
{
    std::array<Ref<Object>, BoneCount> found;
    for (std::size_t i = 0; i < BoneCount; ++i)
        found[i] = findBone(root, bones, enumName(static_cast<Bone>(i)));
    return found;
}

}

Animator::Playback::Playback(Animator& animator, Ref<AnimatorGraph> played)
    : graph(std::move(played))
    , pose(animator.object(), animator.Bones)
    , figure(animator.object(), findFigure(animator.object(), animator.Bones))
{
    // Finds the largest number of motions in one state, so that the weights are reserved once for
    // any state: with states of 1, 5 and 3 motions, room for 5.
    std::size_t mostMotions = 1;
    if (graph) {
        for (const AnimatorGraph::Parameter& parameter : graph->parameters())
            values.push_back(parameter.initial);
        // Runs parallel to the values: one smoothing velocity for each parameter, at rest to begin
        // with.
        velocities.resize(values.size());
        for (const Ref<AnimationClip>& clip : graph->clips())
            pose.bind(*clip, true);
        for (const AnimatorGraph::Layer& layer : graph->layers()) {
            // The front machine is the layer's outermost one, so its start is the state in which
            // the whole layer begins.
            layers.push_back(
                {.weight = layer.weight, .current = {layer.machines.front().start}, .mask = pose.maskOf(layer.mask)});
            for (const AnimatorGraph::State& state : layer.states)
                mostMotions = std::max(mostMotions, state.motions.size());
        }
    }
    weights.reserve(mostMotions);
    overlays.reserve(8);
    events.reserve(16);
    bends.reserve(BoneCount);
}

void Animator::Playback::straighten()
{
    // A bone goes back only if it still has exactly the pose the bend gave it. If anything has
    // moved it since, the newer pose stands. Clearing the list makes a second call do nothing.
    for (const Bend& bend : bends) {
        if (bend.bone && bend.bone->localPosition() == bend.bentPosition
            && bend.bone->localRotation() == bend.bentRotation) {
            bend.bone->setLocalPosition(bend.position);
            bend.bone->setLocalRotation(bend.rotation);
        }
    }
    bends.clear();
}

// Defined here because the header only declares Playback, and the unique_ptr needs the complete
// type to destroy it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::describe(Type<Animator>& type)
{
    type.field("Graph", &Animator::Graph);
    type.field("Clip", &Animator::Clip);
    type.field("Speed", &Animator::Speed);
    type.field("ApplyRootMotion", &Animator::ApplyRootMotion);
    type.field("Bones", &Animator::Bones);
    type.readable("State", [](Animator& animator) {
        Playback& run = animator.playback();
        const AnimatorGraph::State* state = run.layers.empty() ? nullptr : run.stateOf(0, run.layers[0].current);
        return state ? state->path : std::string();
    });
    type.readable("Parameters", [](Animator& animator) {
        std::map<std::string, float> named;
        Playback& run = animator.playback();
        // Testing the graph in the condition keeps parameters() from being reached without one.
        // Values and parameters share their numbering.
        for (std::size_t i = 0; run.graph && i < run.values.size(); ++i)
            named[run.graph->parameters()[i].name] = run.values[i];
        return named;
    });
}

void Animator::setFloat(std::string_view name, float value)
{
    if (float* held = parameter(name)) {
        *held = value;
        // The pointer's distance from the start of the values is the parameter's number, which
        // also picks its velocity. Without the reset, a later damped call would set off with the
        // old speed.
        playback_->velocities[static_cast<std::size_t>(held - playback_->values.data())] = 0;
    }
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime)
{
    if (float* held = parameter(name)) {
        // The velocity has to outlive the call, since smoothDamp carries it on from one frame to
        // the next.
        float& velocity = playback_->velocities[static_cast<std::size_t>(held - playback_->values.data())];
        *held = smoothDamp(*held, value, velocity, dampTime, deltaTime);
    }
}

void Animator::setInt(std::string_view name, int value)
{
    if (float* held = parameter(name))
        *held = static_cast<float>(value);
}

void Animator::setBool(std::string_view name, bool value)
{
    if (float* held = parameter(name))
        *held = value ? 1.0f : 0.0f;
}

float Animator::getFloat(std::string_view name)
{
    const float* held = parameter(name);
    return held ? *held : 0;
}

int Animator::getInt(std::string_view name)
{
    // Rounds to the nearest whole number, halves away from zero: a held 2.6 reads as 3, and -2.5
    // as -3.
    return static_cast<int>(std::lround(getFloat(name)));
}

bool Animator::getBool(std::string_view name)
{
    return getFloat(name) != 0;
}

StateInfo Animator::currentState(int layer)
{
    Playback& run = playback();
    return layer >= 0 && layer < std::ssize(run.layers) ? run.infoOf(layer, run.layers[layer].current) : StateInfo();
}

StateInfo Animator::nextState(int layer)
{
    Playback& run = playback();
    return layer >= 0 && layer < std::ssize(run.layers) ? run.infoOf(layer, run.layers[layer].next) : StateInfo();
}

bool Animator::inTransition(int layer)
{
    return nextState(layer).path != NameId::None;
}

float Animator::layerWeight(int layer)
{
    Playback& run = playback();
    return layer >= 0 && layer < std::ssize(run.layers) ? run.layers[layer].weight : 0;
}

void Animator::setLayerWeight(int layer, float weight)
{
    Playback& run = playback();
    // Layer 0 is left out, so the base keeps the full weight that the graph's reader gives it.
    // Numbers out of range are ignored as well.
    if (layer > 0 && layer < std::ssize(run.layers))
        run.layers[layer].weight = clamp01(weight);
}

const Humanoid& Animator::humanoid()
{
    return playback().figure;
}

void Animator::overlay(AnimationClip& clip, double from, double to, float weight)
{
    if (!isLive())
        return;
    Playback& run = playback();
    // The clip may be foreign to the graph, so its channels are bound here and not in the
    // constructor.
    run.pose.bind(clip, false);
    run.overlays.push_back({clip, from, to, weight});
}

void Animator::endOverlays()
{
    // Looks at the pointer instead of calling playback(), so that ending overlays doesn't build a
    // Playback just to clear it.
    if (playback_) {
        playback_->overlays.clear();
        playback_->pose.restoreOverlaid();
    }
}

void Animator::checkClip(const AnimationClip& clip, const Node& source) const
{
    // The bones of a model, say, come only when its object is made.
    const bool bonesToCome = std::ranges::any_of(
        object().components(), [](const std::unique_ptr<Component>& component) { return component->buildsChildren(); });
    for (const AnimationClip::Channel& channel : clip.channels()) {
        // A missing bone is let pass while some component has yet to build children. The events
        // below are checked in either case.
        if (!bonesToCome && !findBone(object(), Bones, channel.bone))
            source.report(fmt::format(
                "the clip \"{}\" moves \"{}\", which \"{}\" lacks", clip.assetName(), channel.bone, object().name()));
    }
    for (const AnimationClip::Event& event : clip.events()) {
        if (!object().understands(event.method, event.argument))
            source.report(fmt::format("nothing on \"{}\" understands the event \"{}\" of the clip \"{}\"",
                object().name(), event.method, clip.assetName()));
    }
}

void Animator::onCreate()
{
    // Fixes the choice of Graph or Clip at creation, unless an earlier call has already done so.
    // Assigning either field afterwards has no effect on the existing Playback.
    playback();
}

void Animator::onEnable()
{
    animationSystem().add(*this);
}

void Animator::onDisable()
{
    animationSystem().remove(*this);
    // Overlays laid before the disabling would otherwise still be in the list when the animator
    // comes back.
    if (playback_)
        playback_->overlays.clear();
}

void Animator::check(const Node& source) const
{
    for (const auto& [name, path] : Bones) {
        // The empty map makes this look up the path as written, without passing it through Bones
        // again.
        if (!findBone(object(), {}, path))
            source.report(fmt::format("there is no bone \"{}\" under \"{}\" for {}", path, object().name(), name));
    }
    if (Graph) {
        for (const AnimatorGraph::Layer& layer : Graph->layers()) {
            for (const std::string& bone : layer.mask) {
                if (!findBone(object(), Bones, bone))
                    source.report(fmt::format("the layer {} of \"{}\" masks \"{}\", which \"{}\" lacks", layer.name,
                        Graph->assetName(), bone, object().name()));
            }
        }
        for (const Ref<AnimationClip>& clip : Graph->clips())
            checkClip(*clip, source);
    } else if (Clip) {
        checkClip(*Clip, source);
    }
}

Animator::Playback& Animator::playback()
{
    if (!playback_)
        playback_ = std::make_unique<Playback>(*this, Graph ? Graph : Clip ? AnimatorGraph::playing(Clip) : nullptr);
    return *playback_;
}

float* Animator::parameter(std::string_view name)
{
    Playback& run = playback();
    // Without a graph, every name counts as missing and takes the path of the warning below.
    const int found = run.graph ? run.graph->findParameter(name) : -1;
    if (found >= 0)
        return &run.values[static_cast<std::size_t>(found)];
    // Remembers the name so that a call repeated every frame logs a single line.
    if (std::ranges::find(run.warned, name) == run.warned.end()) {
        run.warned.emplace_back(name);
        logWarning("the animator of \"{}\" has no parameter \"{}\"", object().path(), name);
    }
    return nullptr;
}

void Animator::moveRoot(Vec4 travel)
{
    Object& root = object();
    // Travel is along the root's own axes, so it is turned by the root's rotation first. The
    // conversion to Vec3 drops w, which holds the degrees of the turn.
    const Vec3 offset = root.rotation() * Vec3(travel);
    const Quat turn = angleAxis(travel.w, Up);
    // With a live body the motion is handed to physics, and the object's pose is not set here.
    if (const Ref<RigidBody> body = get<RigidBody>(); body && body->isLive())
        body->addRootMotion(offset, turn);
    else
        root.setPose(root.position() + offset, root.rotation() * turn);
}

void Animator::solveIk()
{
    Playback& run = playback();
    if (!run.graph)
        return;
    for (std::size_t layer = 0; layer < run.graph->layers().size(); ++layer) {
        if (!run.graph->layers()[layer].ik)
            continue;
        // Cleared before each layer's callbacks, so a goal set for one layer, or in an earlier
        // frame, does not carry over. Goals left without weight don't touch the figure.
        lookGoal_ = {};
        handGoals_ = {};
        object().dispatch(
            "onAnimatorIk", [layer](Component& component) { component.onAnimatorIk(static_cast<int>(layer)); });
        if (lookGoal_.weight > 0)
            run.figure.look(lookGoal_);
        for (const Side side : {Side::Left, Side::Right}) {
            const LimbGoal& goal = handGoal(side);
            if (goal.positionWeight > 0 || goal.rotationWeight > 0)
                run.figure.placeHand(side, goal);
        }
    }
}

}
