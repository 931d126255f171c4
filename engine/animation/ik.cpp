/*
 * While enabled, a solver is registered with the animation system, and its solve turns the target
 * and weights set on it into a request to the humanoid figure. The constructors fix the pass a
 * solver belongs to. A solver without a target asks nothing of the figure.
 */
#include "engine/animation/ik.hpp"

#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/content/type.hpp"

namespace engine {

void IkSolver::onEnable()
{
    // Looked up before add, so the solver already has its animator when it is registered.
    animator_ = object().getInParent<Animator>(Inactive::Include);
    animationSystem().add(*this);
}

void IkSolver::onDisable()
{
    animationSystem().remove(*this);
}

void IkSolver::check(const Node& source) const
{
    // Searches afresh instead of reading animator_, which is filled in only by onEnable.
    if (!object().getInParent<Animator>(Inactive::Include))
        source.report(
            fmt::format("{} on \"{}\" has no Animator on its object or above", typeInfo().name(), object().name()));
}

LookAtIk::LookAtIk()
    : IkSolver(Pass::Look)
{
}

void LookAtIk::describe(Type<LookAtIk>& type)
{
    type.field("Target", &LookAtIk::Target);
    type.field("Weight", &LookAtIk::Weight);
    type.field("BodyWeight", &LookAtIk::BodyWeight);
    type.field("HeadWeight", &LookAtIk::HeadWeight);
    type.field("EyesWeight", &LookAtIk::EyesWeight);
}

void LookAtIk::solve(const Humanoid& figure)
{
    if (Target)
        figure.look({Target->position(), Weight, BodyWeight, HeadWeight, EyesWeight});
}

void BodyIk::Effector::describe(Type<Effector>& type)
{
    type.field("Target", &Effector::Target);
    type.field("PositionWeight", &Effector::PositionWeight);
    type.field("RotationWeight", &Effector::RotationWeight);
}

BodyIk::BodyIk()
    : IkSolver(Pass::Hands)
{
}

void BodyIk::describe(Type<BodyIk>& type)
{
    type.field("LeftHand", &BodyIk::LeftHand);
    type.field("RightHand", &BodyIk::RightHand);
}

void BodyIk::solve(const Humanoid& figure)
{
    for (const auto& [side, effector] : {std::pair(Side::Left, &LeftHand), std::pair(Side::Right, &RightHand)}) {
        // One positive weight is enough to place the hand, so the other may be zero or less;
        // clamping then turns weights of 1.5 and -0.2 into 1 and 0.
        if (effector->Target && (effector->PositionWeight > 0 || effector->RotationWeight > 0)) {
            figure.placeHand(side,
                {effector->Target->position(), effector->Target->rotation(), clamp01(effector->PositionWeight),
                    clamp01(effector->RotationWeight)});
        }
    }
}

}
