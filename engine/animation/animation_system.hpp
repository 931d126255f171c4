#pragma once

#include "engine/animation/ik.hpp"
#include "engine/app/engine.hpp"
#include "engine/scene/roster.hpp"

namespace engine {

class Animator;

/// Runs the live animators in the frame's animation stage, and their IK in the next, in the order they came live.
class AnimationSystem : public Service {
public:
    AnimationSystem();

    void add(Animator& animator) { animators_.add(animator); }
    void remove(Animator& animator) { animators_.remove(animator); }
    void add(IkSolver& solver) { solvers_.add(solver); }
    void remove(IkSolver& solver) { solvers_.remove(solver); }

private:
    void animate();
    void bend();
    /// The solvers of one animator, feet first and hands last.
    void solveFor(Animator& animator, const Humanoid& figure);

    Roster<Animator> animators_;
    Roster<IkSolver> solvers_;
};

AnimationSystem& animationSystem();

}
