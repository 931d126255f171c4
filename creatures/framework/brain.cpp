/*
 * Provides the state machine that creature brains build on. Init binds the host and enters the
 * first state, ChangeState runs the leave and enter actions and then tells the derived brain, and
 * stepOpens decides whether a frame's step may run. The host has to be set before any of these
 * reach for a state.
 */
#include "creatures/framework/brain.hpp"

#include "core/common.hpp"
#include "creatures/framework/host.hpp"
#include "engine/animation/animator.hpp"
#include "player/control/player_control.hpp"

namespace XUAI::Scheme::Base::Brain {

void XUAI_Brain::describe(engine::Type<XUAI_Brain>& type)
{
    type.field("Active", &XUAI_Brain::Active);
    type.field("InitialStateId", &XUAI_Brain::InitialStateId);
    type.field("FinalStateId", &XUAI_Brain::FinalStateId);
    type.readable("CurrentState", &XUAI_Brain::CurrentState);
}

void XUAI_Brain::Init(XUAI& ai)
{
    _baseAI = ai;
    Active = true;
    // With -1 there is no state to leave, so only enter actions run.
    CurrentState = -1;
    ChangeState(InitialStateId);
}

void XUAI_Brain::ChangeState(int id)
{
    if (CurrentState >= 0) {
        if (auto* state = _baseAI->state(CurrentState))
            state->LeaveState();
    }
    _lastState = CurrentState;
    CurrentState = id;
    if (id >= 0) {
        if (auto* state = _baseAI->state(id))
            state->EnterState();
    }
    // By now the enter actions have run and CurrentState is the new one.
    onStateChanged(_lastState, CurrentState);
}

bool XUAI_Brain::stepOpens()
{
    const auto& player = _baseAI->Player;
    if (!Active || !player || player->PStates.IsDead)
        return false;
    if (!inFinalState())
        return true;
    Stop();
    if (const auto animator = _baseAI->AIAnimator(); animator && animator->Speed < 1)
        animator->Speed = 1;
    return false;
}

float XUAI_Brain::calculateWeight(float current, bool sum, float speed)
{
    return calculateValue(current, sum ? 1.0f : 0.0f, sum, speed);
}

float XUAI_Brain::calculateValue(float current, float final, bool sum, float speed)
{
    // With a speed of 2 and a frame of 0.1 seconds, 0.95 toward 1 gives 1.15, and the next call
    // returns 1.
    const float step = speed * engine::deltaTime();
    if (sum) {
        if (current < final)
            return current + step;
        return current > final ? final : current;
    }
    if (current > final)
        return current - step;
    return current < final ? final : current;
}

bool XUAI_Brain::isFacingTarget(const engine::Object& target) const
{
    return Tarsel::isFacing(_baseAI->object(), target.position(), 90);
}

}
