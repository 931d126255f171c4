#pragma once

#include "engine/scene/object.hpp"

#include <array>

namespace engine {

/// The bones that code asks for. Each is the object of the same name, unless the animator's Bones give another.
enum class Bone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    Jaw,
    LeftEye,
    RightEye,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

constexpr std::size_t BoneCount = static_cast<std::size_t>(Bone::RightFoot) + 1;

enum class Side { Left, Right };

/// Where a hand or a foot should be, in the world. Weights run from 0 to 1.
struct LimbGoal {
    Vec3 position;
    Quat rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// A point in the world to look at. Body, head and eyes each take their share of the turn that is still left.
struct LookGoal {
    Vec3 position;
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
};

/// The named bones of a figure, and the solvers that bend them. A missing bone is passed over. What is bent here is
/// straightened again before the next frame's animation.
class Humanoid {
public:
    Humanoid() = default;
    /// The figure must be in its rest pose, facing along the root's forward.
    Humanoid(Object& root, const std::array<Ref<Object>, BoneCount>& bones);

    const Ref<Object>& operator[](Bone bone) const { return bones_[static_cast<std::size_t>(bone)]; }

    void look(const LookGoal& goal) const;
    void placeHand(Side side, const LimbGoal& goal) const;
    void placeFoot(Side side, const LimbGoal& goal) const;
    void shiftHips(Vec3 offset) const;

private:
    void aim(Bone bone, Vec3 direction, float weight, float mostDegrees) const;
    void reach(Bone upperBone, const LimbGoal& goal, Vec3 jointSide) const;

    Ref<Object> root_;
    std::array<Ref<Object>, BoneCount> bones_;
    std::array<Vec3, BoneCount> facing_; ///< the figure's forward at rest, in each bone's own axes
};

}
