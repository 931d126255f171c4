/*
 * Blends clips into the local transforms of bones. bind gives each pair of bone and property one
 * track, which all clips keying it share. A frame then runs beginFrame, for each layer beginLayer,
 * add and endLayer, and at last write. A track's value carries the result from layer to layer,
 * while its sum and weight collect a single layer.
 */
#include "engine/animation/pose.hpp"

namespace engine {
namespace {

using Key = AnimationClip::Key;

}

Ref<Object> findBone(Object& root, const std::map<std::string, std::string>& bones, std::string_view name)
{
    if (name == ".")
        return root;
    const auto renamed = bones.find(std::string(name));
    // The renamed path decides which search runs, so an entry that maps "Hand" to "Arm/Hand" leads
    // to findChild.
    const std::string_view path = renamed == bones.end() ? name : std::string_view(renamed->second);
    return path.find('/') == path.npos ? root.findDescendant(path) : root.findChild(path);
}

Pose::Pose(Object& root, const std::map<std::string, std::string>& bones)
    : root_(root)
    , bones_(bones)
{
}

void Pose::bind(const AnimationClip& clip, bool byGraph)
{
    Binding& binding = bindings_[&clip];
    // A new entry holds no clip yet, so only a clip that is already bound returns here.
    if (binding.clip.get() == &clip)
        return;
    binding = {&clip, {}, byGraph};
    std::vector<int>& tracks = binding.tracks;
    for (const AnimationClip::Channel& channel : clip.channels()) {
        const Ref<Object> bone = findBone(root_, bones_, channel.bone);
        if (!bone) {
            // The placeholder keeps this list parallel to the clip's channels, which add walks by
            // the same index.
            tracks.push_back(-1);
            continue;
        }
        // The size before appending is the index that a new track will get; for a known pair
        // nothing is inserted and the old index stands.
        const auto [known, added] = trackOf_.try_emplace({bone.get(), channel.property}, tracks_.size());
        if (added) {
            Track& track = tracks_.emplace_back(Track{.bone = bone, .property = channel.property});
            // Read only when the track is made, so the rest is the bone's pose at that moment.
            track.rest = read(track);
        }
        tracks_[known->second].byGraph |= byGraph;
        tracks.push_back(known->second);
    }
}

std::vector<char> Pose::maskOf(std::span<const std::string> bones) const
{
    // An empty list lets every track through; otherwise all start closed and each bone opens its
    // own. Tracks bound later lie past the mask's end, and endLayer lets those through.
    std::vector<char> mask(tracks_.size(), bones.empty());
    for (const std::string& name : bones) {
        const Ref<Object> bone = findBone(root_, bones_, name);
        for (std::size_t i = 0; bone && i < tracks_.size(); ++i)
            mask[i] |= tracks_[i].bone && tracks_[i].bone->isUnder(*bone);
    }
    return mask;
}

void Pose::beginFrame()
{
    for (Track& track : tracks_) {
        // Graph tracks are written even when no clip adds to them, which brings them back to rest;
        // others wait until endLayer touches them.
        track.moved = track.byGraph;
        if (track.byGraph)
            track.value = track.rest;
        else if (track.bone)
            track.value = read(track);
    }
}

void Pose::beginLayer()
{
    for (Track& track : tracks_) {
        track.sum = Vec4(0);
        track.weight = 0;
    }
}

void Pose::add(const AnimationClip& clip, float time, float weight)
{
    const auto bound = bindings_.find(&clip);
    if (bound == bindings_.end() || bound->second.clip.get() != &clip || weight <= 0)
        return;
    const std::vector<int>& tracks = bound->second.tracks;
    const float inPass = clip.timeInPass(time);
    for (std::size_t i = 0; i < clip.channels().size(); ++i) {
        if (tracks[i] < 0)
            continue;
        const AnimationClip::Channel& channel = clip.channels()[i];
        Track& track = tracks_[static_cast<std::size_t>(tracks[i])];
        Vec4 value = channel.sample(inPass);
        if (channel.relative) {
            // Relative keys are departures from the rest: added for positions, multiplied for
            // scales, and for rotations applied in the rest's own frame.
            if (track.property == Property::Position)
                value += track.rest;
            else if (track.property == Property::Scale)
                value *= track.rest;
            else
                value = Key::packed(Key::unpacked(track.rest) * Key::unpacked(value));
        }
        // A quaternion and its negative are the same rotation but cancel in a sum. Turning each
        // toward the value so far keeps them on one side.
        if (track.property == Property::Rotation && dot(value, track.value) < 0)
            value = -value;
        track.sum += value * weight;
        track.weight += weight;
    }
}

void Pose::endLayer(float weight, Blend blend, std::span<const char> mask)
{
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Track& track = tracks_[i];
        if (track.weight <= 0 || (i < mask.size() && !mask[i]))
            continue;
        // Where the layer's states leave some weight over, the pose below (or, when adding, none) fills it.
        const Vec4 filler = blend == Blend::Override ? track.value : track.rest;
        // A total weight of 0.25 gives a quarter of the layer and three quarters filler; a total
        // of 2 is divided by 2 and takes no filler.
        Vec4 layered = track.sum / std::max(track.weight, 1.0f) + filler * (1 - std::min(track.weight, 1.0f));
        // The value is still what beginFrame read from the bone. Later layers and frames find it
        // noted and leave it alone.
        if (!track.byGraph && !track.found)
            track.found = track.value;
        track.moved = true;

        if (track.property == Property::Rotation) {
            const Quat below = Key::unpacked(track.value);
            Quat over = Key::unpacked(layered);
            // Only the layer's departure from rest is scaled by the weight and applied on top of
            // the pose below.
            if (blend == Blend::Additive)
                over = below * glm::slerp(Quat(), glm::inverse(Key::unpacked(track.rest)) * over, weight);
            else
                over = glm::slerp(below, over, weight);
            track.value = Key::packed(over);
        } else if (blend == Blend::Additive) {
            // Scales add up as ratios: a rest of 2, a layer at 3 and a weight of 0.5 multiply the
            // value by 1.25.
            track.value = track.property == Property::Position
                ? track.value + (layered - track.rest) * weight
                : track.value * glm::mix(Vec4(1), layered / track.rest, weight);
        } else {
            track.value = glm::mix(track.value, layered, weight);
        }
    }
}

void Pose::write()
{
    for (const Track& track : tracks_) {
        if (track.moved && track.bone)
            writeTrack(track);
    }
}

void Pose::restoreOverlaid()
{
    for (Track& track : tracks_) {
        if (track.found && track.bone) {
            track.value = *track.found;
            writeTrack(track);
        }
        track.found.reset();
    }
    // Tracks stay in place, so the indices in the remaining bindings hold. A dropped clip must be
    // bound again before add has any effect.
    std::erase_if(bindings_, [](const auto& entry) { return !entry.second.byGraph; });
}

Vec4 Pose::read(const Track& track) const
{
    switch (track.property) {
    case Property::Position:
        return Vec4(track.bone->localPosition(), 0);
    case Property::Scale:
        return Vec4(track.bone->localScale(), 0);
    case Property::Rotation:
        return Key::packed(track.bone->localRotation());
    }
    return {};
}

void Pose::writeTrack(const Track& track) const
{
    switch (track.property) {
    case Property::Position:
        return track.bone->setLocalPosition(Vec3(track.value));
    case Property::Scale:
        return track.bone->setLocalScale(Vec3(track.value));
    case Property::Rotation:
        return track.bone->setLocalRotation(Key::unpacked(track.value));
    }
}

}
