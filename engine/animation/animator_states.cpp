/*
 * Plays an animator's graph for one frame and carries the result into the scene. The step of a
 * layer moves its states on, ends a finished fade and may begin a transition; layPose then blends
 * the layers and overlays into one pose, and animate moves the root and sends the collected clip
 * events last. State time counts passes, so 1.5 is halfway through the second one. The weights
 * member is scratch space: weigh fills it for one state, and it holds until weigh is called for
 * another.
 */
#include "engine/animation/playback.hpp"
#include "engine/app/clock.hpp"

namespace engine {
namespace {

using Graph = AnimatorGraph;

/// Overlays at least this heavy send their clips' events.
constexpr float EventfulOverlay = 0.5f;

bool loops(const Graph::State& state)
{
    // In a blend tree the first clip answers for all of them.
    return !state.motions.empty() && state.motions.front().clip->Loop;
}

/// Whether the state has reached the transition's exit time in this frame's step, or, once past it, stays there.
bool exitReached(const Graph::Transition& transition, const Graph::State& state, const StateRun& run)
{
    if (!transition.exitTime)
        return true;
    const double exit = *transition.exitTime;
    if (run.time < exit)
        return false;
    // Past its exit, a state that doesn't loop, or an exit of 1 or more, stays open, so conditions
    // may come true later. A loop with an exit below 1 gets here on its first crossing, when the
    // previous time was still at or before the exit.
    if (!loops(state) || exit >= 1 || run.previous <= exit)
        return true;
    // Later passes open the exit just in the frame that crosses it. With an exit at 0.75, a step
    // from 1.7 to 1.8 compares floor(1.05) with floor(0.95) and passes; the next step, from 1.8 to
    // 1.9, doesn't.
    return std::floor(run.time - exit) > std::floor(run.previous - exit);
}

template <class Call>
void tell(const std::vector<Ref<StateBehaviour>>& listeners, const char* callback, Call call)
{
    for (const Ref<StateBehaviour>& listener : listeners) {
        // A reference may have lost its object, and such listeners are passed over.
        if (StateBehaviour* behaviour = listener.get())
            guarded(behaviour, callback, [&] { call(*behaviour); });
    }
}

}

const Graph::State* Animator::Playback::stateOf(int layer, const StateRun& run) const
{
    // A negative state number means that nothing is played, as in the next run of a layer that
    // isn't fading.
    return run.state < 0 ? nullptr : &graph->layers()[static_cast<std::size_t>(layer)].states[run.state];
}

StateInfo Animator::Playback::infoOf(int layer, const StateRun& run) const
{
    const Graph::State* state = stateOf(layer, run);
    return state ? StateInfo{state->pathId, state->tag, static_cast<float>(run.time)} : StateInfo();
}

// Leaves one weight per clip in weights, in the order of the state's motions. Parameter values are
// read anew on each call, so the blend follows them from frame to frame.
void Animator::Playback::weigh(const Graph::State& state)
{
    const std::vector<Graph::Motion>& motions = state.motions;
    weights.assign(motions.size(), 0.0f);
    if (motions.size() <= 1 || state.blendParameters[0] < 0) {
        if (!motions.empty())
            weights[0] = 1;
        return;
    }
    const Vec2 at(values[static_cast<std::size_t>(state.blendParameters[0])],
        state.blendParameters[1] < 0 ? 0 : values[static_cast<std::size_t>(state.blendParameters[1])]);

    if (state.blendParameters[1] < 0) {
        // This search needs the clips of a row in ascending order of place.x.
        const auto above =
            std::ranges::upper_bound(motions, at.x, {}, [](const Graph::Motion& m) { return m.place.x; });
        const auto index = static_cast<std::size_t>(above - motions.begin());
        // Outside the row the clip at the nearer end plays alone.
        if (index == 0 || index == motions.size()) {
            weights[index == 0 ? 0 : motions.size() - 1] = 1;
            return;
        }
        // With clips at 0, 2 and 6 and a value of 3, index is 2 and share is (3 - 2) / (6 - 2) =
        // 0.25, so the weights are 0, 0.75 and 0.25. Two clips at the same place can't make the
        // gap zero here, as the search puts the value at or above the one and strictly below the
        // other.
        const float share = inverseLerp(motions[index - 1].place.x, motions[index].place.x, at.x);
        weights[index - 1] = 1 - share;
        weights[index] = share;
        return;
    }

    // Each clip's weight falls off along the line to every other, and the nearest of those lines decides.
    float total = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        float weight = 1;
        const Vec2 own = motions[i].place;
        for (std::size_t j = 0; j < motions.size(); ++j) {
            const Vec2 toOther = motions[j].place - own;
            const float span = dot(toOther, toOther);
            // Clips at the same place have no line between them and don't reduce each other. For
            // clips at (0,0), (1,0) and (0,1) and a point at (0.5,0), the weights come to 0.5, 0.5
            // and 0.
            if (j != i && span > 0)
                weight = std::min(weight, clamp01(1 - dot(at - own, toOther) / span));
        }
        weights[i] = weight;
        total += weight;
    }
    for (float& weight : weights)
        weight = total > 0 ? weight / total : 0;
}

// Seconds that one pass of the state takes, as the weighted mean of its clips' lengths: 0.75 of a
// 1 s clip and 0.25 of a 2 s clip give 1.25 s. It reads weights, so weigh must have run for the
// same state just before. A state without clips has passes of one second, and the lower bound
// keeps step from dividing by zero.
float Animator::Playback::passLength(const Graph::State& state) const
{
    float length = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        length += weights[i] * state.motions[i].clip->length();
    return state.motions.empty() ? 1 : std::max(length, 0.01f);
}

// Reports the states in which the layers begin, since no transition leads into them. Every layer
// must already have a current state, as its number is used as an index unchecked.
void Animator::Playback::start(Animator& animator)
{
    started = true;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Graph::Layer& layer = graph->layers()[i];
        const int index = static_cast<int>(i);
        const StateInfo info = infoOf(index, layers[i].current);
        tell(layer.states[layers[i].current.state].listeners, "onStateEnter",
            [&](StateBehaviour& behaviour) { behaviour.onStateEnter(animator, info, index); });
    }
}

// Returns the root travel of the layer's clips for this step, which is zero for layers other than
// the first.
Vec4 Animator::Playback::step(Animator& animator, int index, float deltaTime)
{
    LayerRun& run = layers[static_cast<std::size_t>(index)];
    const Graph::Layer& layer = graph->layers()[static_cast<std::size_t>(index)];
    // A layer without weight still runs its states and transitions, but its clips send no events.
    const bool heard = run.weight > 0;
    Vec4 travel(0);

    const auto advance = [&](StateRun& state, float share) {
        if (state.state < 0)
            return;
        const Graph::State& played = layer.states[state.state];
        weigh(played);
        const float length = passLength(played);
        state.previous = state.time;
        // All clips of a blend share this one time, so they stay in phase whatever their lengths.
        // A negative speed holds the state still.
        state.time += deltaTime * std::max(played.speed, 0.0f) / length;
        if (played.motions.empty())
            return;
        const auto heaviest = static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const AnimationClip& clip = *played.motions[i].clip;
            if (index == 0 && weights[i] > 0)
                travel += clip.travel(state.previous * clip.length(), state.time * clip.length()) * weights[i] * share;
            // One clip speaks for the whole blend; otherwise a mix of similar clips would send the
            // same kind of event several times in a step.
            if (heard && i == heaviest) {
                clip.forEachEvent(state.previous * clip.length(), state.time * clip.length(),
                    [&](const AnimationClip::Event& event) { events.push_back(&event); });
            }
        }
    };

    const bool blending = run.next.state >= 0;
    if (blending)
        run.elapsed += deltaTime;
    const float share = blending ? clamp01(run.duration > 0 ? run.elapsed / run.duration : 1) : 0;
    // Both states of a fade move on, each adding travel by its share: 0.05 s into a fade of 0.2 s,
    // the old state gives 0.75 and the new one 0.25.
    advance(run.current, 1 - share);
    advance(run.next, share);

    if (blending && run.elapsed >= run.duration) {
        // The info must be taken before current is overwritten. Listeners are told afterwards,
        // when the new state is already the current one.
        const StateInfo left = infoOf(index, run.current);
        const std::vector<Ref<StateBehaviour>>& listeners = layer.states[run.current.state].listeners;
        run.current = run.next;
        run.next = {};
        tell(
            listeners, "onStateExit", [&](StateBehaviour& behaviour) { behaviour.onStateExit(animator, left, index); });
    }
    // Without a time step no transition is looked at, so triggers set during a pause stay set
    // until time moves again.
    if (deltaTime <= 0)
        return travel;

    // The transitions from any state of the machines around come first, the outermost first; then the state's own.
    const Graph::State& current = layer.states[run.current.state];
    const Graph::Transition* chosen = nullptr;
    std::array<int, Graph::DeepestMachine> around{};
    std::size_t depth = 0;
    // Collected from the innermost machine outwards, hence the backward loop below. The array has
    // room for DeepestMachine entries, so the graph must not nest deeper.
    for (int machine = current.machine; machine >= 0; machine = layer.machines[machine].parent)
        around[depth++] = machine;
    const auto consider = [&](const Graph::Transition& transition, bool fromAny) {
        // During a fade the state being faded in counts as the one already entered, so a
        // transition from any state doesn't restart it each frame unless toSelf allows that.
        const int entering = run.next.state >= 0 ? run.next.state : run.current.state;
        if (chosen || (fromAny && transition.target == entering && !transition.toSelf))
            return;
        // The first match wins. A transition without conditions waits for its exit time alone, and
        // during a fade that time is measured on the state being left.
        if (std::ranges::all_of(transition.conditions, [&](const Graph::Condition& c) { return c.holds(values); })
            && exitReached(transition, current, run.current))
            chosen = &transition;
    };
    for (std::size_t i = depth; i-- > 0;) {
        for (const Graph::Transition& transition : layer.machines[around[i]].any)
            consider(transition, true);
    }
    // A state's own transitions wait until a fade has ended; those from any state may break into
    // it.
    if (run.next.state < 0) {
        for (const Graph::Transition& transition : current.transitions)
            consider(transition, false);
    }
    if (chosen)
        begin(animator, index, *chosen);
    return travel;
}

// Starts the chosen transition and tells the listeners in this order: machines left, machines
// entered, state entered, states left.
void Animator::Playback::begin(Animator& animator, int index, const Graph::Transition& transition)
{
    LayerRun& run = layers[static_cast<std::size_t>(index)];
    const Graph::Layer& layer = graph->layers()[static_cast<std::size_t>(index)];
    // Taking the transition spends its triggers. The values are shared by the layers, so a layer
    // stepped later in this frame finds them at 0 unless they were set again.
    for (const Graph::Condition& condition : transition.conditions) {
        if (graph->parameters()[static_cast<std::size_t>(condition.parameter)].kind == Graph::ParameterKind::Trigger)
            values[static_cast<std::size_t>(condition.parameter)] = 0;
    }

    // A transition that breaks into another lets the state that was fading in take over at once.
    std::array<std::pair<StateRun, const Graph::State*>, 2> leaving{};
    std::size_t left = 0;
    // Example: while A fades to B, a transition to C arrives. A is left now and B becomes current;
    // with a duration C fades in over B, without one B is left as well, which is why there is room
    // for two.
    if (run.next.state >= 0) {
        leaving[left++] = {run.current, &layer.states[run.current.state]};
        run.current = run.next;
    }
    const Graph::State& from = layer.states[run.current.state];
    const Graph::State& to = layer.states[transition.target];
    const StateRun entered{transition.target};
    // With a duration, the state being left hears onStateExit from step once the fade ends.
    if (transition.duration > 0) {
        run.next = entered;
        run.elapsed = 0;
        run.duration = transition.duration;
    } else {
        leaving[left++] = {run.current, &from};
        run.current = entered;
        run.next = {};
    }

    // Goes from the inside out and skips machines that also hold the target. From
    // "Base.Actions.PickUp" to "Base.Move.Run", "Base.Actions" is left, "Base.Move" is entered and
    // "Base" hears nothing.
    for (int machine = from.machine; machine >= 0; machine = layer.machines[machine].parent) {
        if (!isWithin(layer, to, machine)) {
            const NameId path = layer.machines[machine].pathId;
            tell(layer.machines[machine].listeners, "onMachineExit",
                [&](StateBehaviour& behaviour) { behaviour.onMachineExit(animator, path); });
        }
    }
    std::array<int, Graph::DeepestMachine> entering{};
    std::size_t count = 0;
    for (int machine = to.machine; machine >= 0; machine = layer.machines[machine].parent) {
        if (!isWithin(layer, from, machine))
            entering[count++] = machine;
    }
    // Entered from the outside in, so a machine is told before those inside it.
    for (std::size_t i = count; i-- > 0;) {
        const Graph::Machine& machine = layer.machines[entering[i]];
        tell(machine.listeners, "onMachineEnter",
            [&](StateBehaviour& behaviour) { behaviour.onMachineEnter(animator, machine.pathId); });
    }
    const StateInfo info = infoOf(index, entered);
    tell(to.listeners, "onStateEnter",
        [&](StateBehaviour& behaviour) { behaviour.onStateEnter(animator, info, index); });
    // Uses the copies made above, as the layer's own runs have been overwritten by now.
    for (const auto& [state, played] : std::span(leaving).first(left)) {
        const StateInfo leftInfo{played->pathId, played->tag, static_cast<float>(state.time)};
        tell(played->listeners, "onStateExit",
            [&](StateBehaviour& behaviour) { behaviour.onStateExit(animator, leftInfo, index); });
    }
}

// Lays the graph's layers in their order, then the overlays on top. When moving is false the
// overlays still shape the pose but give no travel and no events.
Vec4 Animator::Playback::layPose(bool moving)
{
    pose.beginFrame();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const LayerRun& run = layers[i];
        if (run.weight <= 0)
            continue;
        const Graph::Layer& layer = graph->layers()[i];
        // A fade begun in this frame has a share of 0, so the state being left still fills the
        // pose.
        const float share = run.next.state < 0 ? 0 : clamp01(run.duration > 0 ? run.elapsed / run.duration : 1);
        pose.beginLayer();
        for (const auto& [state, weight] : {std::pair(run.current, 1 - share), std::pair(run.next, share)}) {
            if (state.state < 0 || weight <= 0)
                continue;
            const Graph::State& played = layer.states[state.state];
            // The weights must be worked out again, as step has since used them for other states.
            weigh(played);
            for (std::size_t m = 0; m < weights.size(); ++m) {
                const AnimationClip& clip = *played.motions[m].clip;
                pose.add(clip, static_cast<float>(state.time * clip.length()), weights[m] * weight);
            }
        }
        pose.endLayer(run.weight,
            layer.blend == Graph::LayerBlend::Additive ? Pose::Blend::Additive : Pose::Blend::Override, run.mask);
    }

    Vec4 travel(0);
    if (!overlays.empty()) {
        pose.beginLayer();
        for (const Overlay& overlay : overlays) {
            if (!overlay.clip)
                continue;
            pose.add(*overlay.clip, static_cast<float>(overlay.to), overlay.weight);
            if (!moving)
                continue;
            travel += overlay.clip->travel(overlay.from, overlay.to) * overlay.weight;
            if (overlay.weight >= EventfulOverlay) {
                overlay.clip->forEachEvent(
                    overlay.from, overlay.to, [&](const AnimationClip::Event& event) { events.push_back(&event); });
            }
        }
        pose.endLayer(1, Pose::Blend::Override);
        // Overlays last for one frame and must be added again to be seen in the next.
        overlays.clear();
    }
    pose.write();
    return travel;
}

void Animator::animate()
{
    Playback& run = playback();
    // Undoes the previous frame's bends before anything new is laid.
    run.straighten();
    run.events.clear();
    const float step = deltaTime() * std::max(Speed, 0.0f);

    Vec4 travel(0);
    if (run.graph) {
        if (!run.started)
            run.start(*this);
        for (std::size_t layer = 0; layer < run.layers.size(); ++layer)
            travel += run.step(*this, static_cast<int>(layer), step);
    }
    // Without a graph the overlays still play.
    travel += run.layPose(step > 0);
    if (ApplyRootMotion && step > 0 && travel != Vec4(0))
        moveRoot(travel);

    // By number: a receiver may overlay a clip, and so add to the list.
    for (std::size_t i = 0; i < run.events.size(); ++i)
        object().send(run.events[i]->method, run.events[i]->argument);
}

}
