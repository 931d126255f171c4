/*
 * Turns the written form of an animator graph into numbered parameters, layers, machines and
 * states, and answers questions about them. onLoaded drives a Reader, parameters first, because
 * blends and conditions refer to them by name. Each layer is then read in two rounds, the first of
 * which numbers its machines and states and the second of which fills in states and transitions.
 * Names are resolved to indices on the way, so playing needs no lookup by path. Mistakes in the
 * source end the reading through fail, which does not return.
 */
#include "engine/animation/animator_graph.hpp"

#include "engine/content/content.hpp"
#include "engine/content/fields.hpp"

namespace engine {
namespace {

using Kind = AnimatorGraph::ParameterKind;
using Test = AnimatorGraph::Condition::Test;

constexpr std::array<std::pair<std::string_view, Kind>, 4> KindWords{{
    {"float", Kind::Float},
    {"int", Kind::Int},
    {"bool", Kind::Bool},
    {"trigger", Kind::Trigger},
}};

constexpr std::array<std::pair<std::string_view, Test>, 4> Comparisons{{
    {">", Test::Greater},
    {"<", Test::Less},
    {"==", Test::Equal},
    {"!=", Test::NotEqual},
}};

// The node of a layer is also the node of its outermost machine, so readLayer accepts these keys
// and MachineKeys together.
constexpr std::array<std::string_view, 5> LayerKeys{"Name", "Weight", "Blend", "Mask", "Ik"};
constexpr std::array<std::string_view, 5> MachineKeys{"Start", "States", "Machines", "Any", "Behaviours"};
constexpr std::array<std::string_view, 5> StateKeys{"Tag", "Speed", "Blend", "Transitions", "Behaviours"};

template <class Words>
bool isOneOf(const Words& words, std::string_view key)
{
    return std::ranges::find(words, key) != words.end();
}

// A missing mapping gives an empty span, so callers can loop without testing for null.
std::span<const Node> entriesOf(const Node* mapping)
{
    return mapping ? mapping->entries() : std::span<const Node>();
}

std::vector<Ref<StateBehaviour>> readBehaviours(const Node* list)
{
    std::vector<Ref<StateBehaviour>> behaviours;
    for (const Node& item : oneOrMany(list))
        behaviours.emplace_back(&static_cast<StateBehaviour&>(content().resolve(typeOf<StateBehaviour>(), item)));
    return behaviours;
}

}

/// Reads a graph in two rounds: first every machine and state, so that transitions may then lead anywhere.
struct AnimatorGraph::Reader {
    AnimatorGraph& graph;
    // Points into the graph's list of layers, which may move as it grows, so readLayer sets it
    // anew for each layer.
    AnimatorGraph::Layer* layer = nullptr;
    // Entry i is the node of the layer's state i, kept for the second round; machineNodes does the
    // same for machines.
    std::vector<const Node*> stateNodes;
    std::vector<const Node*> machineNodes;

    void readParameters(const Node& list)
    {
        for (const Node& entry : list.entries()) {
            const std::vector<std::string_view> words = splitWords(entry.text());
            const auto kind = words.empty()
                ? KindWords.end()
                : std::ranges::find(KindWords, words.front(), &std::pair<std::string_view, Kind>::first);
            // Refuses an empty text, an unknown kind, more than one first value as in "int 1 2",
            // and any value on a trigger.
            if (kind == KindWords.end() || words.size() > 2 || (kind->second == Kind::Trigger && words.size() > 1))
                entry.fail("expected float, int or bool with an optional first value, or trigger");
            Parameter parameter{entry.key(), kind->second, 0};
            if (words.size() == 2) {
                // A bool goes through a scalar node so that its first value is parsed as a bool;
                // it is then held as 0 or 1.
                parameter.initial = kind->second == Kind::Bool
                    ? Node::scalar(std::string(words[1]), entry.where()).toBool()
                    : readNumber(words[1], entry);
            }
            // "int 2.6" starts at 3.
            if (kind->second == Kind::Int)
                parameter.initial = std::round(parameter.initial);
            // The size before the push is the index that the new parameter is about to get.
            graph.parameterIndex_[parameter.name] = static_cast<int>(graph.parameters_.size());
            graph.parameters_.push_back(std::move(parameter));
        }
    }

    void readLayer(const Node& node)
    {
        for (const Node& entry : node.entries()) {
            if (!isOneOf(LayerKeys, entry.key()) && !isOneOf(MachineKeys, entry.key()))
                entry.fail(fmt::format("unknown key \"{}\" of a layer; expected one of {}, {}", entry.key(),
                    fmt::join(LayerKeys, ", "), fmt::join(MachineKeys, ", ")));
        }
        Layer& read = graph.layers_.emplace_back();
        layer = &read;
        read.name = node.nearest("Name").text();
        if (const Node* weight = node.find("Weight"))
            read.weight = clamp01(weight->toFloat());
        // The first layer has nothing beneath it to mix with, so its written weight is overridden.
        if (graph.layers_.size() == 1)
            read.weight = 1;
        if (const Node* blend = node.find("Blend"))
            FieldReader().read(valueOf(read.blend), *blend);
        for (const Node& bone : oneOrMany(node.find("Mask")))
            read.mask.push_back(bone.text());
        if (const Node* ik = node.find("Ik"))
            read.ik = ik->toBool();

        // States and machines are numbered from 0 in each layer, so nodes of the previous layer
        // would put these lists out of step.
        stateNodes.clear();
        machineNodes.clear();
        readMachine(node, read.name, -1);
        // By now every path and every machine's start is known, so a transition may name a state
        // written further down.
        for (std::size_t i = 0; i < read.states.size(); ++i)
            readState(read.states[i], *stateNodes[i]);
        for (std::size_t i = 0; i < read.machines.size(); ++i) {
            // The machine's number is the scope in which the names of these transitions are looked
            // up.
            for (const Node& transition : oneOrMany(machineNodes[i]->find("Any")))
                read.machines[i].any.push_back(readTransition(transition, static_cast<int>(i)));
        }
    }

    /// Returns the machine's number.
    int readMachine(const Node& node, const std::string& path, int parent)
    {
        const int number = static_cast<int>(layer->machines.size());
        std::size_t depth = 1;
        // Counts the machines from here outward: 1 for the outermost, whose parent is -1, and 2
        // for one directly inside it.
        for (int around = parent; around >= 0; around = layer->machines[around].parent)
            ++depth;
        if (depth > DeepestMachine)
            node.fail(fmt::format("expected machines at most {} deep", DeepestMachine));
        machineNodes.push_back(&node);
        {
            // The reference lives only in this block. Reading nested machines grows the list and
            // may move its elements, which is why the start is later set by index.
            Machine& machine = layer->machines.emplace_back();
            machine.path = path;
            machine.pathId = nameId(path);
            machine.parent = parent;
            // Listeners of the machines around come first and the machine's own after them. The
            // parent's list is already complete, as it is filled before any nested machine is
            // read.
            if (parent >= 0)
                machine.listeners = layer->machines[parent].listeners;
            std::ranges::copy(readBehaviours(node.find("Behaviours")), std::back_inserter(machine.listeners));
        }

        std::optional<int> firstState;
        std::map<std::string, int, std::less<>> startOf;
        for (const Node& entry : entriesOf(node.find("States"))) {
            const int state = static_cast<int>(layer->states.size());
            State& made = layer->states.emplace_back();
            // Paths join the names from the layer inward: the state Punch in the machine Combat of
            // the layer Base is "Base.Combat.Punch".
            made.path = path + '.' + entry.key();
            made.pathId = nameId(made.path);
            made.machine = number;
            stateNodes.push_back(&entry);
            // Maps each name directly inside this machine to a state's number. A nested machine is
            // entered further down under the number of its start state, so Start may name either.
            startOf[entry.key()] = state;
            firstState = firstState.value_or(state);
        }
        std::optional<int> firstMachine;
        if (const Node* machines = node.find("Machines")) {
            for (const Node& entry : machines->entries()) {
                // With one name for both, Start and transitions could not tell which is meant.
                if (startOf.contains(entry.key()))
                    entry.fail(fmt::format("\"{}\" names both a state and a machine", entry.key()));
                const int child = readMachine(entry, path + '.' + entry.key(), number);
                // The child's start is already set, because readMachine settles it before it
                // returns.
                startOf[entry.key()] = layer->machines[child].start;
                firstMachine = firstMachine.value_or(layer->machines[child].start);
            }
        }

        int start = -1;
        if (const Node* named = node.find("Start")) {
            const auto found = startOf.find(named->text());
            if (found == startOf.end())
                named->fail(fmt::format("there is no state or machine \"{}\" here", named->text()));
            start = found->second;
        } else if (firstState || firstMachine) {
            // Without a Start, the first state written wins over any nested machine, and the first
            // machine counts only where there are no states.
            start = firstState.value_or(firstMachine.value_or(0));
        } else {
            node.fail("expected some States");
        }
        layer->machines[number].start = start;
        return number;
    }

    // Fills in a state numbered in the first round. No states are added in this round, so the
    // reference stays valid throughout.
    void readState(State& state, const Node& node)
    {
        for (const Node& entry : node.entries()) {
            if (!isOneOf(StateKeys, entry.key()) && !AnimationClip::isField(entry.key()) && entry.key() != "Clip")
                entry.fail(fmt::format("unknown key \"{}\" of a state; expected one of {}, Clip or the fields of one",
                    entry.key(), fmt::join(StateKeys, ", ")));
        }
        if (const Node* tag = node.find("Tag"))
            state.tag = nameId(tag->text());
        if (const Node* speed = node.find("Speed"))
            state.speed = speed->toFloat();
        const Ref<AnimationClip> clip = AnimationClip::within(node);
        if (const Node* blend = node.find("Blend")) {
            if (clip)
                blend->fail("expected a Blend or a clip, not both");
            readBlend(state, *blend);
        } else if (clip) {
            // A lone clip becomes a single motion at the origin. A state with neither clip nor
            // Blend is accepted and has no motions.
            state.motions.push_back({clip, {}});
        }
        for (const Node& transition : oneOrMany(node.find("Transitions")))
            state.transitions.push_back(readTransition(transition, state.machine));
        // The machine's list already includes those of the machines around it, so listeners run
        // from the outermost machine to the state's own.
        state.listeners = layer->machines[state.machine].listeners;
        std::ranges::copy(readBehaviours(node.find("Behaviours")), std::back_inserter(state.listeners));
    }

    /// `Parameter: Forward, Clips: {0: idle.yaml, 1: walk.yaml}`, or `Parameters: [X, Y]` with keys as "0.5 -1".
    void readBlend(State& state, const Node& node)
    {
        node.allowKeys({"Parameter", "Parameters", "Clips"});
        const Node* one = node.find("Parameter");
        // Views the single node as a list of one, so that both spellings share the code below.
        const std::span<const Node> names = one ? std::span<const Node>(one, 1) : oneOrMany(node.find("Parameters"));
        if (names.empty() || names.size() > 2 || (one && node.find("Parameters")))
            node.fail("expected one Parameter, or two Parameters");
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int parameter = parameterNamed(names[i]);
            // Bools and triggers are refused, since a place between clips needs a number that can
            // vary.
            if (graph.parameters_[parameter].kind != Kind::Float && graph.parameters_[parameter].kind != Kind::Int)
                names[i].fail("expected a float or int parameter to blend by");
            state.blendParameters[i] = parameter;
        }
        for (const Node& entry : entriesOf(node.find("Clips"))) {
            const std::vector<std::string_view> words = splitWords(entry.key());
            // The key is the clip's place, with one number for each parameter: with two
            // parameters, "0.5 -1" gives x = 0.5 and y = -1.
            if (words.size() != names.size())
                entry.fail(fmt::format("expected {} number{} for a place", names.size(), names.size() == 1 ? "" : "s"));
            Motion motion{AnimationClip::within(entry), {}};
            if (!motion.clip)
                entry.fail("expected a clip");
            for (std::size_t i = 0; i < words.size(); ++i)
                motion.place[static_cast<int>(i)] = readNumber(words[i], entry);
            state.motions.push_back(std::move(motion));
        }
        if (state.motions.empty())
            node.fail("expected some Clips");
        // Along one axis the motions are put in order of place: clips written at 1, 0 and 2 end up
        // at 0, 1 and 2. Equal places keep their written order. With two parameters the written
        // order stays.
        if (names.size() == 1)
            std::ranges::stable_sort(state.motions, {}, [](const Motion& motion) { return motion.place.x; });
    }

    Transition readTransition(const Node& node, int machine)
    {
        node.allowKeys({"To", "When", "ExitTime", "Duration", "ToSelf"});
        Transition transition;
        transition.target = stateNamed(node.nearest("To"), machine);
        for (const Node& condition : oneOrMany(node.find("When")))
            transition.conditions.push_back(readCondition(condition));
        if (const Node* exit = node.find("ExitTime"))
            transition.exitTime = exit->toFloat();
        // A negative duration counts as 0.
        if (const Node* duration = node.find("Duration"))
            transition.duration = std::max(duration->toFloat(), 0.0f);
        if (const Node* toSelf = node.find("ToSelf"))
            transition.toSelf = toSelf->toBool();
        // Such a transition would have nothing to wait for.
        if (transition.conditions.empty() && !transition.exitTime)
            node.fail("expected conditions When, an ExitTime, or both");
        return transition;
    }

    /// "Action", "!IsChasing", "ActionId == 2", "Forward > 0.1".
    Condition readCondition(const Node& node)
    {
        const std::vector<std::string_view> words = splitWords(node.text());
        Condition condition;
        // A single word tests a bool or trigger: "Action" becomes IsTrue on Action, and
        // "!IsChasing" becomes IsFalse on IsChasing with the mark cut off.
        if (words.size() == 1) {
            const bool negated = words[0].starts_with('!');
            condition.parameter = parameterNamed(node, words[0].substr(negated ? 1 : 0));
            condition.test = negated ? Test::IsFalse : Test::IsTrue;
            const Kind kind = graph.parameters_[condition.parameter].kind;
            // A trigger may only be tested as set, so "!Action" fails if Action is a trigger.
            // Numbers fail here with or without the mark.
            if (kind != Kind::Bool && !(kind == Kind::Trigger && !negated))
                node.fail("expected a bool, or a trigger, to test alone; compare a number with >, <, == or !=");
            return condition;
        }
        const auto comparison = words.size() == 3
            ? std::ranges::find(Comparisons, words[1], &std::pair<std::string_view, Test>::first)
            : Comparisons.end();
        if (comparison == Comparisons.end())
            node.fail("expected a parameter alone, or one compared with >, <, == or != to a number");
        condition.parameter = parameterNamed(node, words[0]);
        condition.test = comparison->second;
        condition.value = readNumber(words[2], node);
        const Kind kind = graph.parameters_[condition.parameter].kind;
        // The parameter has to be a number too: "IsChasing == 1" fails when IsChasing is a bool.
        if (kind != Kind::Float && kind != Kind::Int)
            node.fail(fmt::format("\"{}\" is no number", words[0]));
        return condition;
    }

    int parameterNamed(const Node& node, std::string_view name) const
    {
        const int found = graph.findParameter(name);
        if (found < 0) {
            std::vector<std::string_view> names;
            for (const Parameter& parameter : graph.parameters_)
                names.push_back(parameter.name);
            node.fail(fmt::format("unknown parameter \"{}\"; expected one of {}", name, fmt::join(names, ", ")));
        }
        return found;
    }

    int parameterNamed(const Node& node) const { return parameterNamed(node, node.text()); }

    /// A state or machine, named from the machine where the transition is written or from any around it.
    int stateNamed(const Node& node, int machine) const
    {
        const std::string& name = node.text();
        // The nearest name wins. Written in Base.Combat, "Idle" is tried as Base.Combat.Idle and
        // then as Base.Idle. Only after that is the text taken as a full path from the layer's
        // name.
        for (int around = machine; around >= 0; around = layer->machines[around].parent) {
            if (const std::optional<int> found = find(layer->machines[around].path + '.' + name))
                return *found;
        }
        if (const std::optional<int> found = find(name))
            return *found;
        node.fail(fmt::format("there is no state or machine \"{}\" in the layer {}", name, layer->name));
    }

    // Finds the number of the state to enter for a full path. A machine stands for its start
    // state, so this gives right answers only once the first round has set the starts.
    std::optional<int> find(std::string_view path) const
    {
        for (std::size_t i = 0; i < layer->states.size(); ++i) {
            if (layer->states[i].path == path)
                return static_cast<int>(i);
        }
        for (const Machine& machine : layer->machines) {
            if (machine.path == path)
                return machine.start;
        }
        return std::nullopt;
    }
};

bool AnimatorGraph::Condition::holds(std::span<const float> values) const
{
    // The values must be in the order of the graph's parameters, as the animator's Playback lays
    // them out.
    const float held = values[static_cast<std::size_t>(parameter)];
    switch (test) {
    case Test::IsTrue:
        return held != 0;
    case Test::IsFalse:
        return held == 0;
    case Test::Greater:
        return held > value;
    case Test::Less:
        return held < value;
    case Test::Equal:
        // Compares exactly. That suits ints, which are held as whole numbers, but a damped float
        // may pass the value without ever being equal to it.
        return held == value;
    case Test::NotEqual:
        return held != value;
    }
    return false;
}

void AnimatorGraph::describe(Type<AnimatorGraph>& type)
{
    // Both keys share one member, because onLoaded reads their content from the source node
    // itself.
    type.field("Parameters", &AnimatorGraph::written_);
    type.field("Layers", &AnimatorGraph::written_);
}

// Wraps a clip in the smallest graph that can play it: one layer, one machine and one state, with
// no parameters. A clip named Walk gives the state "Base.Walk", and a clip without a name
// "Base.Clip".
Ref<AnimatorGraph> AnimatorGraph::playing(const Ref<AnimationClip>& clip)
{
    AnimatorGraph& graph = *content().create<AnimatorGraph>();
    Layer& layer = graph.layers_.emplace_back();
    layer.name = "Base";
    layer.machines.push_back({.path = layer.name, .pathId = nameId(layer.name)});
    State& state = layer.states.emplace_back();
    state.path = layer.name + '.' + (clip->assetName().empty() ? "Clip" : clip->assetName());
    state.pathId = nameId(state.path);
    state.motions.push_back({clip, {}});
    return graph;
}

int AnimatorGraph::findParameter(std::string_view name) const
{
    const auto found = parameterIndex_.find(name);
    return found == parameterIndex_.end() ? -1 : found->second;
}

// Lists each clip once, in the order of first use, even if several states share it.
std::vector<Ref<AnimationClip>> AnimatorGraph::clips() const
{
    std::vector<Ref<AnimationClip>> clips;
    for (const Layer& layer : layers_) {
        for (const State& state : layer.states) {
            for (const Motion& motion : state.motions) {
                if (std::ranges::find(clips, motion.clip) == clips.end())
                    clips.push_back(motion.clip);
            }
        }
    }
    return clips;
}

void AnimatorGraph::onLoaded(const Node& source)
{
    // Emptied first, so that loading again replaces the old content and the numbering starts over
    // at 0.
    parameters_.clear();
    parameterIndex_.clear();
    layers_.clear();
    Reader reader{*this};
    if (const Node* parameters = source.find("Parameters"))
        reader.readParameters(*parameters);
    for (const Node& layer : oneOrMany(source.find("Layers")))
        reader.readLayer(layer);
    if (layers_.empty())
        source.fail("expected some Layers");
}

bool isWithin(const AnimatorGraph::Layer& layer, const AnimatorGraph::State& state, int machine)
{
    // Climbs from the state's own machine outward, so a state counts as within that machine and
    // every one around it. Machine 0 holds all states of its layer; -1 matches none.
    for (int around = state.machine; around >= 0; around = layer.machines[around].parent) {
        if (around == machine)
            return true;
    }
    return false;
}

}
