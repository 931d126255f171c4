#pragma once

#include "engine/animation/read_on_load.hpp"
#include "engine/content/asset.hpp"

namespace engine {

/// Keyed poses of the objects under an animator, with root motion and events. Times are seconds.
class AnimationClip : public Asset {
public:
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Smooth, Linear, Step };

    struct Key {
        float time = 0;
        Vec4 value; ///< a vector in x, y and z; a rotation as its quaternion's x, y, z and w
        Vec4 slope; ///< worked out by the clip

        /// A rotation as a value holds it, and back again at unit length.
        static Vec4 packed(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
        static Quat unpacked(Vec4 value) { return glm::normalize(Quat(value.w, value.x, value.y, value.z)); }
    };

    struct Channel {
        std::string bone; ///< a name or a path under the animator's object, or "." for that object
        Property property = Property::Rotation;
        std::vector<Key> keys; ///< in order of time
        Interpolation interpolation = Interpolation::Linear;
        bool relative = false; ///< applied on top of the bone's rest pose, not in its place

        Vec4 sample(float time) const;
    };

    struct Event {
        float time = 0;
        std::string method;
        Argument argument;
    };

    bool Loop = false;

    /// Finds a clip of a model file by name, throwing a ContentError that names the file when there is none. The part
    /// of the engine that reads model files provides it.
    using ModelClipFinder = Ref<AnimationClip> (*)(const std::string& file, const std::string& clip, const Node& where);
    static inline ModelClipFinder findInModel = nullptr;

    static void describe(Type<AnimationClip>& type);
    /// The clip of a state or a timeline: a path, or a mapping with clip fields among others. Absent without any.
    static Ref<AnimationClip> within(const Node& node);
    static bool isField(std::string_view key);

    /// For a clip built in code, before anything plays it. The clip grows to hold the keys.
    void addChannel(Channel channel);

    float length() const { return length_; }
    const std::vector<Channel>& channels() const { return channels_; }
    const std::vector<Event>& events() const { return events_; }

    // The times below count on through the passes of a loop, and past the end of a clip that does not loop.
    float timeInPass(double time) const;
    /// How far the root goes along its own axes (x, y, z) and how many degrees it turns (w).
    Vec4 travel(double from, double to) const;

    /// Visits, once for each pass, the events from `from` on that lie before `to`.
    template <class Visit>
    void forEachEvent(double from, double to, Visit visit) const
    {
        if (events_.empty())
            return;
        const int last = Loop ? static_cast<int>(to / length_) : 0;
        for (int pass = Loop ? std::max(static_cast<int>(from / length_) - 1, 0) : 0; pass <= last; ++pass) {
            for (const Event& event : events_) {
                const double time = pass * double{length_} + event.time;
                if (time >= from && time < to)
                    visit(event);
            }
        }
    }

private:
    static constexpr float Shortest = 0.01f;

    /// A clip of a model file, named as "model.gltf#Clip", so that an animator or a timeline can play it.
    void open(const Node& name);

    void onLoaded(const Node& source) override;
    void onCloned(const Asset& original) override;
    void copy(const AnimationClip& other);
    void readPoses(const Node& poses, Interpolation interpolation);
    void readVelocity(const Node& velocity);
    void readEvents(const Node& events);
    void close(Channel& channel) const;
    Vec4 travelInPass(float time) const;

    float length_ = Shortest;
    std::vector<Channel> channels_;
    std::vector<Key> velocity_;
    float turn_ = 0; ///< degrees a second
    std::vector<Event> events_;
    ReadOnLoad written_;
};

}
