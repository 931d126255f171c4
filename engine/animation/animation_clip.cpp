/*
 * Reads animation clips from nodes and answers what a bone's pose is at a time and how far the
 * clip has travelled. Loading sorts the poses into one channel per bone and property, finds the
 * clip's length from its latest key or event, and only then closes the channels, which works out
 * their slopes. Sampling relies on those prepared keys. Whatever adds keys later has to renew the
 * length and the slopes, as addChannel does.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/content/content.hpp"
#include "engine/content/fields.hpp"

#include <map>

namespace engine {
namespace {

using Property = AnimationClip::Property;
using Interpolation = AnimationClip::Interpolation;
using Key = AnimationClip::Key;

// Loop must stay first, because describe skips the first name when it registers the others.
constexpr std::array<std::string_view, 7> ClipFields{
    "Loop", "Poses", "SmoothPoses", "SteppedPoses", "Velocity", "Turn", "Events"};

constexpr std::array<std::pair<std::string_view, Interpolation>, 3> PoseFields{{
    {"Poses", Interpolation::Linear},
    {"SmoothPoses", Interpolation::Smooth},
    {"SteppedPoses", Interpolation::Step},
}};

constexpr std::array<std::pair<std::string_view, Property>, 3> PropertyWords{{
    {"position", Property::Position},
    {"rotation", Property::Rotation},
    {"scale", Property::Scale},
}};

/// "Hips", "Hips position", "Arm/Hand rotation relative": the bone, then what of it moves.
struct Target {
    std::string bone;
    Property property = Property::Rotation;
    bool relative = false;
};

// Takes words off the end of the key: first "relative", then a property. "Left Hand position"
// gives the bone "Left Hand" and its position, and "Left Hand" alone means its rotation.
Target readTarget(const Node& entry)
{
    std::vector<std::string_view> words = splitWords(entry.key());
    Target target;
    // The last word left is never taken off, so a bone may itself be called "relative" or
    // "position".
    if (words.size() > 1 && words.back() == "relative") {
        target.relative = true;
        words.pop_back();
    }
    if (words.size() > 1) {
        const auto named =
            std::ranges::find(PropertyWords, words.back(), &std::pair<std::string_view, Property>::first);
        if (named != PropertyWords.end()) {
            target.property = named->second;
            words.pop_back();
        }
    }
    if (words.empty())
        entry.fail("expected the name of a bone");
    // The words are views into the key, so their addresses tell where the name starts and ends.
    // Cutting it out whole keeps the spacing between its words.
    const std::string_view sentence = entry.key();
    target.bone = sentence.substr(
        words.front().data() - sentence.data(), words.back().data() + words.back().size() - words.front().data());
    return target;
}

/// The seconds that an entry's key gives.
float readTime(const Node& entry)
{
    const float time = readNumber(entry.key(), entry);
    if (time < 0)
        entry.fail("expected a time of 0 or more");
    return time;
}

// Rotations and vectors share one four-part form so that all channels can use the same keys; a
// vector's fourth part is 0.
Vec4 readValue(Property property, const Node& node)
{
    return property == Property::Rotation ? Key::packed(Notation<Quat>::read(node))
                                          : Vec4(Notation<Vec3>::read(node), 0);
}

// Slopes are per second while t runs from 0 to 1, hence the factor span. Halfway, the two values
// weigh 0.5 each and the slopes 0.125 and -0.125 times the span.
Vec4 hermite(const AnimationClip::Key& from, const AnimationClip::Key& to, float t)
{
    const float span = to.time - from.time;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.slope + (-2 * t3 + 3 * t2) * to.value
        + (t3 - t2) * span * to.slope;
}

}

// Without keys the result changes nothing: no turn, a scale of 1 or a position of 0. Before the
// first key and after the last, the nearest key's value holds.
Vec4 AnimationClip::Channel::sample(float time) const
{
    if (keys.empty())
        return property == Property::Rotation ? Vec4(0, 0, 0, 1) : Vec4(property == Property::Scale ? 1 : 0);
    // Finds the first key later than the time. With keys at 0, 1 and 2, a time of 1 falls between
    // the second and the third, at t = 0.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return keys.front().value;
    if (after == keys.end() || interpolation == Interpolation::Step)
        return std::prev(after)->value;

    const Key& from = *std::prev(after);
    const Key& to = *after;
    // The divisor is above 0, since the first key is at or before the time and the second after
    // it.
    const float t = (time - from.time) / (to.time - from.time);
    if (interpolation == Interpolation::Smooth) {
        const Vec4 value = hermite(from, to, t);
        return property == Property::Rotation ? Key::packed(Key::unpacked(value)) : value;
    }
    // Rotations are blended along the arc between them, as mixing their four parts would not keep
    // them at unit length.
    if (property == Property::Rotation)
        return Key::packed(glm::slerp(Key::unpacked(from.value), Key::unpacked(to.value), t));
    return glm::mix(from.value, to.value, t);
}

void AnimationClip::describe(Type<AnimationClip>& type)
{
    type.field("Loop", &AnimationClip::Loop);
    // These names all share one member, because onLoaded reads their contents from the node
    // itself.
    for (const std::string_view name : std::span(ClipFields).subspan(1))
        type.field(name, &AnimationClip::written_);
    type.opensFiles(&AnimationClip::open);
}

// The text is split at its first "#" into file and clip. The search is a hook that has to be set
// beforehand, else even a well-formed name fails.
void AnimationClip::open(const Node& name)
{
    const std::string& text = name.text();
    const std::size_t hash = text.find('#');
    if (hash == text.npos || !findInModel)
        name.fail(fmt::format(
            "expected a clip in a YAML file, or one of a model file as \"model.gltf#Clip\", not \"{}\"", text));
    const Ref<AnimationClip> found = findInModel(text.substr(0, hash), text.substr(hash + 1), name);
    copy(*found);
    Loop = found->Loop;
}

// A null gives no clip, a plain text names one, and a map either points to one through "Clip" or
// holds its fields. A map with neither gives no clip.
Ref<AnimationClip> AnimationClip::within(const Node& node)
{
    if (node.isNull())
        return nullptr;
    if (node.isScalar())
        return static_cast<AnimationClip&>(content().resolve(typeOf<AnimationClip>(), node));
    const Node* path = node.find("Clip");
    const bool inPlace = std::ranges::any_of(node.entries(), [](const Node& entry) { return isField(entry.key()); });
    if (path && inPlace)
        node.fail("expected either a Clip or the fields of one in place, not both");
    if (path)
        return path->isNull() ? nullptr : within(*path);
    if (!inPlace)
        return nullptr;

    AnimationClip& clip = *content().create<AnimationClip>();
    for (const Node& entry : node.entries()) {
        // Other entries of the node are passed over, so it may hold more than the clip's fields.
        if (isField(entry.key()))
            FieldReader().read(typeOf<AnimationClip>().field(&clip, entry.key()), entry);
    }
    // Runs after the fields are read, since closing the channels depends on Loop.
    clip.onLoaded(node);
    return clip;
}

bool AnimationClip::isField(std::string_view key)
{
    return std::ranges::find(ClipFields, key) != ClipFields.end();
}

void AnimationClip::addChannel(Channel channel)
{
    if (!channel.keys.empty())
        length_ = std::max(length_, channel.keys.back().time);
    channels_.push_back(std::move(channel));
    // The new channel may lengthen the clip, which decides whether the others still end at the
    // seam, so all are closed again.
    for (Channel& each : channels_)
        close(each);
}

float AnimationClip::timeInPass(double time) const
{
    if (!Loop)
        return static_cast<float>(std::clamp(time, 0.0, double{length_}));
    // Rounding down also serves times before 0: in a clip of 2 seconds, 5 becomes 1 and -0.5
    // becomes 1.5. The pass is subtracted in double, so long running times keep their precision,
    // and the clamp catches what rounding to float adds.
    const double pass = std::floor(time / length_);
    return std::clamp(static_cast<float>(time - pass * length_), 0.0f, length_);
}

// Subtracts two distances counted from time 0, so a step over the seam loses nothing. In a loop of
// 2 seconds at a speed of 1, going from 1.5 to 2.5 gives 2.5 - 1.5 = 1. A clip that doesn't loop
// travels no further after its end.
Vec4 AnimationClip::travel(double from, double to) const
{
    const auto along = [this](double time) {
        if (!Loop)
            return travelInPass(static_cast<float>(std::clamp(time, 0.0, double{length_})));
        const double pass = std::floor(time / length_);
        return static_cast<float>(pass) * travelInPass(length_) + travelInPass(timeInPass(time));
    };
    return along(to) - along(from);
}

// Everything read is cleared first, so loading again doesn't add to the old keys.
void AnimationClip::onLoaded(const Node& source)
{
    channels_.clear();
    velocity_.clear();
    events_.clear();
    turn_ = 0;
    length_ = Shortest;

    for (const auto& [field, interpolation] : PoseFields) {
        if (const Node* poses = source.find(field))
            readPoses(*poses, interpolation);
    }
    if (const Node* velocity = source.find("Velocity"))
        readVelocity(*velocity);
    if (const Node* turn = source.find("Turn"))
        turn_ = turn->toFloat();
    if (const Node* events = source.find("Events"))
        readEvents(*events);

    // A channel is made together with its first key, so it has a last one here. All lengths are
    // gathered before any channel is closed, because closing compares the last key with the clip's
    // end.
    for (const Channel& channel : channels_)
        length_ = std::max(length_, channel.keys.back().time);
    for (const Key& key : velocity_)
        length_ = std::max(length_, key.time);
    for (const Event& event : events_)
        length_ = std::max(length_, event.time);
    for (Channel& channel : channels_)
        close(channel);
}

void AnimationClip::onCloned(const Asset& original)
{
    copy(static_cast<const AnimationClip&>(original));
}

// Loop is not copied here, so open sets it itself. The slopes come along within the channels and
// need no closing.
void AnimationClip::copy(const AnimationClip& other)
{
    length_ = other.length_;
    channels_ = other.channels_;
    velocity_ = other.velocity_;
    turn_ = other.turn_;
    events_ = other.events_;
}

// The outer entries are times, the inner ones bones. A pose may leave bones out, as each channel
// keeps its own keys.
void AnimationClip::readPoses(const Node& poses, Interpolation interpolation)
{
    for (const Node& pose : poses.entries()) {
        const float time = readTime(pose);
        for (const Node& entry : pose.entries()) {
            const Target target = readTarget(entry);
            // The search covers channels from all three pose fields. A bone's position may thus be
            // smooth and its rotation linear, but one property can't be split between fields.
            auto channel = std::ranges::find_if(channels_,
                [&](const Channel& known) { return known.bone == target.bone && known.property == target.property; });
            if (channel == channels_.end()) {
                channel = channels_.insert(channels_.end(),
                    Channel{.bone = target.bone,
                        .property = target.property,
                        .interpolation = interpolation,
                        .relative = target.relative});
            } else if (channel->interpolation != interpolation || channel->relative != target.relative) {
                entry.fail(fmt::format("\"{}\" is keyed in two ways", entry.key()));
            }
            // Strictly rising times keep each channel fit for the search in sample. This also
            // stops a pose that names one target twice, such as "Hips" and "Hips rotation".
            if (!channel->keys.empty() && channel->keys.back().time >= time)
                pose.fail("expected a time later than that of the pose before");
            channel->keys.push_back({time, readValue(target.property, entry), {}});
        }
    }
}

void AnimationClip::readVelocity(const Node& velocity)
{
    if (!velocity.isMap()) {
        // A single vector becomes one key at 0, which travelInPass holds for the whole clip.
        velocity_.push_back({0, Vec4(Notation<Vec3>::read(velocity), 0), {}});
        return;
    }
    for (const Node& entry : velocity.entries()) {
        const float time = readTime(entry);
        if (!velocity_.empty() && velocity_.back().time >= time)
            entry.fail("expected a time later than that of the key before");
        velocity_.push_back({time, Vec4(Notation<Vec3>::read(entry), 0), {}});
    }
}

void AnimationClip::readEvents(const Node& events)
{
    for (const Node& entry : events.entries()) {
        const float time = readTime(entry);
        for (const Node& sentence : oneOrMany(&entry)) {
            const std::string& text = sentence.text();
            const std::vector<std::string_view> words = splitWords(text);
            if (words.empty())
                sentence.fail("expected the name of a method, and perhaps its argument");
            Event event{time, std::string(words.front()), {}};
            if (words.size() > 1) {
                // The argument is all the text from the second word on, spaces included: "Play
                // door open" calls "Play" with "door open".
                const std::string_view rest(words[1].data(), text.data() + text.size() - words[1].data());
                event.argument = Notation<Argument>::read(Node::scalar(std::string(rest), sentence.where()));
            }
            events_.push_back(std::move(event));
        }
    }
    // Events may be written in any order; those at the same time keep the order in which they were
    // written.
    std::ranges::stable_sort(events_, {}, &Event::time);
}

void AnimationClip::close(Channel& channel) const
{
    std::vector<Key>& keys = channel.keys;
    if (channel.property == Property::Rotation) {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // A quaternion and its negative are the same turn. Matching each key's sign to the key
            // before, itself already matched, makes the blend take the shorter way.
            if (dot(keys[i].value, keys[i - 1].value) < 0)
                keys[i].value = -keys[i].value;
        }
    }
    const std::size_t count = keys.size();
    for (std::size_t i = 0; i < count; ++i) {
        Key& key = keys[i];
        key.slope = Vec4(0);
        // An inner key's slope runs between its neighbours: values 0 and 6 at times 1 and 4 give 2
        // per second. The first and last keep 0, so the motion eases in and out there.
        if (i > 0 && i + 1 < count)
            key.slope = (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
    }
    // A loop whose last pose is its first, at the clip's end, runs on through the seam without a halt.
    const bool seamless = Loop && count >= 3 && keys.front().time == 0 && keys.back().time == length_
        && glm::all(glm::epsilonEqual(keys.front().value, keys.back().value, 1e-4f));
    if (seamless) {
        const Key& before = keys[count - 2];
        const Key& after = keys[1];
        // The slope is measured across the seam, from the last key but one to the second. With
        // keys at 0, 0.5, 1.5 and 2, that span is 0.5 + 2 - 1.5 = 1 second.
        keys.front().slope = keys.back().slope = (after.value - before.value) / (after.time + length_ - before.time);
    }
}

// Adds up the velocity from the pass's start to the given time; the fourth part is the turn, at a
// steady rate. Before the first key and after the last, the nearest key's velocity holds.
Vec4 AnimationClip::travelInPass(float time) const
{
    Vec4 travelled(0, 0, 0, turn_ * time);
    if (velocity_.empty())
        return travelled;
    const auto velocityAt = [this](std::size_t i) { return Vec3(velocity_[i].value); };
    float reached = 0;
    Vec3 distance(0);
    if (time <= velocity_.front().time)
        return travelled + Vec4(velocityAt(0) * time, 0);
    distance += velocityAt(0) * velocity_.front().time;
    reached = velocity_.front().time;
    for (std::size_t i = 1; i < velocity_.size() && reached < time; ++i) {
        const float end = std::min(time, velocity_[i].time);
        const float share = (end - velocity_[i - 1].time) / (velocity_[i].time - velocity_[i - 1].time);
        const Vec3 velocityAtEnd = glm::mix(velocityAt(i - 1), velocityAt(i), share);
        // Velocity changes evenly between keys, so the mean of both ends times the duration is
        // exact. Rising from 0 to 2 within a second, it has reached 1 at 0.5 and covered 0.25.
        distance += (velocityAt(i - 1) + velocityAtEnd) * 0.5f * (end - reached);
        reached = end;
    }
    if (reached < time)
        distance += velocityAt(velocity_.size() - 1) * (time - reached);
    return travelled + Vec4(distance, 0);
}

}
