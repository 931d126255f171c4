/*
 * Bends a figure's bones toward goals in the world, on top of the pose they already have. Looking
 * turns rows of bones and then the eyes through aim, while hands and feet go through reach, which
 * solves a limb of two lengths as a triangle. Each call starts from the bones as they stand, so
 * the order of calls matters: hips moved after a foot is placed would take the foot along.
 */
#include "engine/animation/humanoid.hpp"

namespace engine {
namespace {

// The most that each part of the body turns toward a look target, in degrees.
constexpr float BodyMost = 40;
constexpr float HeadMost = 75;
constexpr float EyesMost = 30;

/// Below this, in metres, a limb is taken as folded or straight and is not bent.
constexpr float Shortest = 1e-4f;

constexpr std::size_t at(Bone bone)
{
    return static_cast<std::size_t>(bone);
}

/// The share of what is still left that the bone at `place` in a row of `count` takes, so that each takes as much
/// of the whole turn and together they take `total` of it.
float shareAt(int place, int count, float total)
{
    // For two bones and a total of 0.6, each is 0.3: the first takes 0.3, and the second 0.3 /
    // 0.7, about 0.43 of the remaining 0.7, which is 0.3 of the whole again.
    const float each = clamp01(total) / static_cast<float>(count);
    return clamp01(each / (1 - static_cast<float>(place) * each));
}

}

Humanoid::Humanoid(Object& root, const std::array<Ref<Object>, BoneCount>& bones)
    : root_(root)
    , bones_(bones)
{
    // Bones differ in their own axes, so the rest pose is used to record which local direction of
    // each one points forward.
    for (std::size_t i = 0; i < BoneCount; ++i) {
        if (bones_[i])
            facing_[i] = bones_[i]->toLocalDirection(root.forward());
    }
}

void Humanoid::look(const LookGoal& goal) const
{
    const float weight = clamp01(goal.weight);
    if (weight <= 0 || !root_)
        return;
    // Asked again for every bone in a row, as turning a lower bone moves the head.
    const auto origin = [&] {
        for (const Bone bone : {Bone::Head, Bone::Neck, Bone::Chest, Bone::Spine}) {
            if (const Ref<Object>& found = (*this)[bone])
                return found->position();
        }
        return root_->position();
    };

    // Missing bones aren't counted, so those present share the whole turn and its limit: neck and
    // head may turn 37.5 degrees each, a head alone 75.
    const auto turnRow = [&](std::initializer_list<Bone> row, float share, float most) {
        const auto count = static_cast<int>(std::ranges::count_if(row, [&](Bone bone) { return bool((*this)[bone]); }));
        int place = 0;
        for (const Bone bone : row) {
            if ((*this)[bone])
                aim(bone, goal.position - origin(), shareAt(place++, count, share * weight),
                    most / static_cast<float>(count));
        }
    };
    turnRow({Bone::Spine, Bone::Chest}, goal.bodyWeight, BodyMost);
    turnRow({Bone::Neck, Bone::Head}, goal.headWeight, HeadMost);
    for (const Bone eye : {Bone::LeftEye, Bone::RightEye}) {
        if (const Ref<Object>& found = (*this)[eye])
            aim(eye, goal.position - found->position(), clamp01(goal.eyesWeight * weight), EyesMost);
    }
}

void Humanoid::placeHand(Side side, const LimbGoal& goal) const
{
    if (!root_)
        return;
    // Elbows bend backwards, and a little down and out.
    const float outwards = side == Side::Left ? -0.3f : 0.3f;
    reach(side == Side::Left ? Bone::LeftUpperArm : Bone::RightUpperArm, goal,
        root_->toWorldDirection(normalized(Vec3(outwards, -0.5f, -1))));
}

void Humanoid::placeFoot(Side side, const LimbGoal& goal) const
{
    if (root_)
        reach(side == Side::Left ? Bone::LeftThigh : Bone::RightThigh, goal, root_->forward());
}

void Humanoid::shiftHips(Vec3 offset) const
{
    if (const Ref<Object>& hips = (*this)[Bone::Hips])
        hips->setPosition(hips->position() + offset);
}

void Humanoid::aim(Bone bone, Vec3 direction, float weight, float mostDegrees) const
{
    Object& turned = *bones_[at(bone)];
    const Vec3 facing = turned.toWorldDirection(facing_[at(bone)]);
    if (weight <= 0 || length(direction) < Shortest || length(facing) < Shortest)
        return;
    const Quat whole = fromToRotation(facing, direction);
    // The limit applies after the weight: 90 degrees at a weight of 0.3 ask for 27, but a limit of
    // 20 leaves 20.
    const Quat part = rotateTowards(Quat(), whole, std::min(angle(Quat(), whole) * clamp01(weight), mostDegrees));
    turned.setRotation(part * turned.rotation());
}

void Humanoid::reach(Bone upperBone, const LimbGoal& goal, Vec3 jointSide) const
{
    const Ref<Object>& upper = bones_[at(upperBone)];
    // Relies on the order of Bone, where the middle and end of each limb follow its upper bone.
    const Ref<Object>& middle = bones_[at(upperBone) + 1];
    const Ref<Object>& end = bones_[at(upperBone) + 2];
    if (!upper || !middle || !end)
        return;

    if (goal.positionWeight > 0) {
        const Vec3 start = upper->position();
        const Vec3 joint = middle->position();
        const Vec3 tip = end->position();
        // A partial weight moves the target, not the angles, so the tip is drawn along a straight
        // line toward the goal.
        const Vec3 target = lerp(tip, goal.position, clamp01(goal.positionWeight));
        const float upperLength = distance(start, joint);
        const float lowerLength = distance(joint, tip);
        const Vec3 along = normalized(target - start);
        if (upperLength < Shortest || lowerLength < Shortest || along == Vec3(0))
            return;
        // Keeps the triangle solvable: a target too far or too near gives a limb almost straight
        // or almost folded.
        const float reach = std::clamp(distance(start, target), std::abs(upperLength - lowerLength) + Shortest,
            upperLength + lowerLength - Shortest);

        // The joint swings out in the plane of the limb and the side it bends to.
        Vec3 bend = projectOnPlane(jointSide, along);
        // A limb pointing along its bending side has no plane, so the present bend decides, and
        // for a straight limb the root's up.
        if (length(bend) < Shortest)
            bend = projectOnPlane(joint - start, along);
        if (length(bend) < Shortest)
            bend = projectOnPlane(root_->up(), along);
        bend = normalized(bend);
        // The law of cosines gives the angle at the start. Lengths 3 and 4 with a reach of 5 give
        // 0.6, so the joint lies 1.8 along the line and 2.4 out from it.
        const float cosine = std::clamp(
            (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach), -1.0f,
            1.0f);
        const Vec3 placedJoint =
            start + along * (upperLength * cosine) + bend * (upperLength * std::sqrt(1 - cosine * cosine));

        upper->setRotation(fromToRotation(joint - start, placedJoint - start) * upper->rotation());
        // Turning the upper bone has moved the joint and the tip, so both are read again.
        const Vec3 movedJoint = middle->position();
        middle->setRotation(
            fromToRotation(end->position() - movedJoint, start + along * reach - movedJoint) * middle->rotation());
    }
    // Done last, as turning the bones above would turn the end with them.
    if (goal.rotationWeight > 0)
        end->setRotation(slerp(end->rotation(), goal.rotation, goal.rotationWeight));
}

}
