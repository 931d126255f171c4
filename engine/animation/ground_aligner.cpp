/*
 * Fits a figure's feet to uneven ground. For each foot, solve probes the ground with a ray, eases
 * the stored footing toward what was found, and works out a goal; then it lowers the hips and
 * bends the legs to the goals. The footings carry over between frames, so steps in the ground
 * don't make the feet jump.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/content/type.hpp"
#include "engine/physics/physics.hpp"

namespace engine {

GroundAligner::GroundAligner()
    : IkSolver(Pass::Ground)
{
}

void GroundAligner::describe(Type<GroundAligner>& type)
{
    type.field("Layers", &GroundAligner::Layers);
    type.field("Weight", &GroundAligner::Weight);
    type.field("MaxStep", &GroundAligner::MaxStep);
    type.field("Speed", &GroundAligner::Speed);
}

void GroundAligner::solve(const Humanoid& figure)
{
    const Ref<Animator>& owner = animator();
    if (!owner)
        return;
    const Object& root = owner->object();
    const float weight = clamp01(Weight);
    // The exponential makes easing independent of frame rate: a Speed of 10 over 0.02 s closes
    // about 18% of the gap.
    const float settle = 1 - std::exp(-std::max(Speed, 0.0f) * deltaTime());

    constexpr std::array<std::pair<Side, Bone>, 2> Feet{{{Side::Left, Bone::LeftFoot}, {Side::Right, Bone::RightFoot}}};
    std::array<LimbGoal, 2> goals;
    // Starting from 0 means that the hips can sink but not rise.
    float lowest = 0;
    for (std::size_t i = 0; i < Feet.size(); ++i) {
        const Ref<Object>& foot = figure[Feet[i].second];
        if (!foot)
            continue;
        const Footing found = probe(foot->position());
        Footing& footing = footings_[i];
        footing.height = lerp(footing.height, found.height, settle);
        footing.normal = normalized(lerp(footing.normal, found.normal, settle));
        lowest = std::min(lowest, footing.height);
        // Goals come from the animated foot positions, so they must be taken before the hips move.
        goals[i] = {foot->position() + root.up() * (footing.height * weight),
            fromToRotation(root.up(), footing.normal) * foot->rotation(), 1, weight};
    }

    // The hips come down as far as the lower foot has to reach; the other leg bends up to its step.
    figure.shiftHips(root.up() * (lowest * weight));
    for (std::size_t i = 0; i < Feet.size(); ++i) {
        if (figure[Feet[i].second])
            figure.placeFoot(Feet[i].first, goals[i]);
    }
}

GroundAligner::Footing GroundAligner::probe(Vec3 foot) const
{
    const Object& root = animator()->object();
    const Vec3 up = root.up();
    const Vec3 base = root.position();
    // Starts MaxStep above the root's plane and reaches as far below it, whatever the height of
    // the animated foot.
    const Vec3 from = foot - up * dot(foot - base, up) + up * MaxStep;
    const std::optional<Hit> hit = physics().castRay(from, -up, 2 * MaxStep, Layers);
    if (!hit)
        return {0, up};
    return {dot(hit->point - base, up), hit->normal};
}

}
