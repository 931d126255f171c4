/*
 * Hooks animation into two stages of the engine: the first advances the animators on the roster,
 * the second runs each animator's scripted IK and then the solver components that belong to it.
 * Both steps of the second stage run inside the playback's noteBends and work on the same figure.
 */
#include "engine/animation/animation_system.hpp"

#include "engine/animation/playback.hpp"
#include "engine/content/type.hpp"

namespace engine {

AnimationSystem::AnimationSystem()
{
    Engine::current().on(Stage::Animation, [this] { animate(); });
    Engine::current().on(Stage::Ik, [this] { bend(); });
}

void AnimationSystem::animate()
{
    animators_.forEach([](Animator& animator) { guarded(&animator, "animate", [&] { animator.animate(); }); });
}

void AnimationSystem::bend()
{
    animators_.forEach([this](Animator& animator) {
        Animator::Playback& playback = animator.playback();
        playback.noteBends([&] {
            guarded(&animator, "onAnimatorIk", [&] { animator.solveIk(); });
            solveFor(animator, playback.figure);
        });
    });
}

void AnimationSystem::solveFor(Animator& animator, const Humanoid& figure)
{
    // The pass is the outer loop, so this animator's Ground solvers finish before its Look solvers
    // start, whatever order they were added in.
    for (const IkSolver::Pass pass : {IkSolver::Pass::Ground, IkSolver::Pass::Look, IkSolver::Pass::Hands}) {
        solvers_.forEach([&](IkSolver& solver) {
            // An animator that came after the solver is found now.
            if (!solver.animator_)
                solver.animator_ = solver.object().getInParent<Animator>(Inactive::Include);
            if (solver.pass_ == pass && solver.animator_.get() == &animator)
                guarded(&solver, "solve", [&] { solver.solve(figure); });
        });
    }
}

AnimationSystem& animationSystem()
{
    return service<AnimationSystem>();
}

}
