/*
 * Chains nested routines through their promises, with the shared state's innermost naming the
 * frame to continue, and passes waits to the scheduler.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/scheduler.hpp"

namespace engine {

void Routine::ReturnToCaller::await_suspend(Frame finished) noexcept
{
    finished.promise().state->innermost = finished.promise().caller;
}

void Routine::await_suspend(Frame caller)
{
    frame_.promise().caller = caller;
    frame_.promise().state = caller.promise().state;
    // Nothing is resumed here; only the record of which frame comes next changes.
    frame_.promise().state->innermost = frame_;
}

void Routine::await_resume() const
{
    if (frame_.promise().failure)
        std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame waiting) const
{
    scheduler().beginWait(*waiting.promise().state, *this);
}

void Task::await_suspend(Routine::Frame waiting) const
{
    scheduler().beginWait(*waiting.promise().state, {}, state_);
}

void RoutineHandle::stop()
{
    // isDone is also true without a state, so the cast never meets null.
    if (!isDone())
        Scheduler::stop(static_cast<RoutineState&>(*state_));
}

}
