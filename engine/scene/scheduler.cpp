/*
 * Runs component steps from rosters, resumes routines once their waits are over, and makes delayed
 * calls when they are due. A started routine runs at once up to its first wait; beginWait records
 * what it waits for, and the resume passes pick it up from there. Those passes and makeDueCalls
 * collect and sort their work in the shared turns_ before running it, so none may begin inside
 * another. Ended routines and spent calls are only marked while work runs, and are erased when the
 * next pass starts.
 */
#include "engine/scene/scheduler.hpp"

#include "engine/app/clock.hpp"
#include "engine/content/type.hpp"

namespace engine {
namespace {

/// So that a wait of a whole number of frames does not take one more for being a float.
constexpr double Rounding = 1e-6;

}

void Scheduler::enlist(Component& component)
{
    // A component that is enlisted again after its first frame must not get a second one.
    if (!component.started_)
        awaitingFirstFrame_.emplace_back(component);
    const TypeInfo::Steps& steps = component.typeInfo().steps();
    if (steps.physics)
        physicsSteps_.add(component);
    if (steps.frame)
        frames_.add(component);
    if (steps.late)
        lateFrames_.add(component);
    if (steps.overlay)
        overlays_.add(component);
}

// Leaves awaitingFirstFrame_ alone; runFirstFrames passes over entries that are no longer live.
void Scheduler::delist(Component& component)
{
    const TypeInfo::Steps& steps = component.typeInfo().steps();
    if (steps.physics)
        physicsSteps_.remove(component);
    if (steps.frame)
        frames_.remove(component);
    if (steps.late)
        lateFrames_.remove(component);
    if (steps.overlay)
        overlays_.remove(component);
}

void Scheduler::runFirstFrames()
{
    // Goes by index and reads the size each time, since onFirstFrame may enlist further
    // components, which then get their first frame in this same loop.
    for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
        Component* component = awaitingFirstFrame_[i].get();
        if (!component || !component->live_ || component->started_ || component->isDoomed())
            continue;
        // Set before the call, so that a second entry for the same component is skipped.
        component->started_ = true;
        guarded(component, "onFirstFrame", [&] { component->onFirstFrame(); });
    }
    awaitingFirstFrame_.clear();
}

void Scheduler::runStep(Roster<Component>& components, const char* name, void (Component::*step)())
{
    runFirstFrames();
    components.forEach([&](Component& component) {
        // A component enlisted by another one's step has not started yet, so it waits for a later
        // run.
        if (component.started_)
            guarded(&component, name, [&] { (component.*step)(); });
    });
}

void Scheduler::runPhysicsSteps()
{
    runStep(physicsSteps_, "onPhysicsStep", &Component::onPhysicsStep);
    // Components made during the step get their first frame now, without waiting for the next run
    // of any step.
    runFirstFrames();
}

void Scheduler::runFrames()
{
    runStep(frames_, "onFrame", &Component::onFrame);
}

void Scheduler::runLateFrames()
{
    runStep(lateFrames_, "onLateFrame", &Component::onLateFrame);
}

void Scheduler::runOverlay()
{
    for (bool painting : {false, true}) {
        overlayPainting_ = painting;
        runStep(overlays_, "onOverlay", &Component::onOverlay);
    }
    overlayPainting_ = false;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine)
{
    // Lets stopRoutines return early for owners that never started a routine.
    owner.hasRunRoutines_ = true;
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->innermost = routine.frame_;
    state->innermost.promise().state = state.get();
    state->outermost.emplace(std::move(routine));
    routines_.push_back(state);
    // The routine may start others and make routines_ grow; the state stays where it is, because
    // the vector holds only pointers.
    resume(*state);
    return RoutineHandle(state);
}

void Scheduler::beginWait(RoutineState& routine, Wait wait, std::shared_ptr<Task::State> task)
{
    const Clock& now = clock();
    routine.waiting = true;
    routine.wait = wait.what;
    routine.awaitedTask = std::move(task);
    // Due times follow the clock of the wait's kind, so a due time means nothing without `wait`.
    routine.due = (wait.what == Wait::For::RealSeconds ? now.realTime() : now.time()) + wait.seconds;
    routine.frame = now.frame();
    routine.physicsStep = now.physicsStepCount();
    routine.ticket = ++lastTicket_;
}

void Scheduler::stop(RoutineState& routine)
{
    routine.done = true;
    // A running routine's frames cannot be destroyed under it. It goes on to its next wait, and
    // resume then calls stop again to release them.
    if (!routine.running) {
        routine.outermost.reset();
        routine.awaitedTask.reset();
    }
}

void Scheduler::stopRoutines(const Component& owner)
{
    if (!owner.hasRunRoutines_)
        return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->owner.get() == &owner)
            stop(*routines_[i]);
    }
}

void Scheduler::resume(RoutineState& routine)
{
    routine.running = true;
    routine.waiting = false;
    // One resume may end in a call into another routine or a return to the caller. Neither sets
    // waiting, so the loop goes on with the new innermost frame until a real wait begins or none
    // is left.
    while (routine.innermost && !routine.waiting)
        routine.innermost.resume();
    routine.running = false;

    const bool finished = !routine.innermost;
    // Must come before stop, which destroys the outermost routine.
    if (finished)
        guarded(routine.owner.get(), "a routine", [&] { routine.outermost->await_resume(); });
    if (finished || routine.done)
        stop(routine);
    // Routines that awaited this one go on at once when it finishes. If it was stopped instead,
    // they go on in resumeDue, which sees its done flag.
    for (std::size_t i = 0; finished && i < routines_.size(); ++i) {
        RoutineState& other = *routines_[i];
        if (!other.done && !other.running && other.awaitedTask.get() == &routine)
            resume(other);
    }
}

template <class IsReady>
void Scheduler::resumeReady(IsReady isReady)
{
    // Must precede the collecting of turns, which hold indices into routines_.
    std::erase_if(routines_, [](const auto& routine) { return routine->done; });

    // Puts real due times on the scale of game time, so that both kinds sort together. With real
    // time 12 and game time 10, a real due time of 11.9 becomes 9.9 and goes before a game due
    // time of 9.95.
    const double realLead = clock().realTime() - clock().time();
    turns_.clear();
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const RoutineState& routine = *routines_[i];
        if (isReady(routine))
            turns_.push_back(
                {routine.due - (routine.wait == Wait::For::RealSeconds ? realLead : 0), routine.ticket, i});
    }
    std::ranges::sort(turns_);
    for (const Turn& turn : turns_) {
        RoutineState& routine = *routines_[turn.index];
        // An earlier turn may have stopped this routine, or resumed it by finishing what it
        // awaited. In the second case it has begun a new wait with a new ticket, and this turn no
        // longer counts.
        if (!routine.done && routine.ticket == turn.ticket)
            resume(routine);
    }
}

void Scheduler::resumeDue()
{
    resumeReady([&now = clock()](const RoutineState& routine) {
        if (routine.awaitedTask)
            return routine.awaitedTask->done;
        // Even a wait of 0 seconds lasts until another frame.
        if (routine.frame == now.frame())
            return false;
        return (routine.wait == Wait::For::Seconds && now.time() + Rounding >= routine.due)
            || (routine.wait == Wait::For::RealSeconds && now.realTime() + Rounding >= routine.due);
    });
}

void Scheduler::resumeAfterPhysicsStep()
{
    resumeReady([step = clock().physicsStepCount()](const RoutineState& routine) {
        // A wait begun when the count was 7 ends once it is 8, never within the same count.
        return routine.wait == Wait::For::PhysicsStep && routine.physicsStep < step;
    });
}

void Scheduler::resumeAtEndOfFrame()
{
    // The turns are collected first, so a routine that waits for the end of the frame again is not
    // resumed twice in one pass.
    resumeReady([](const RoutineState& routine) { return routine.wait == Wait::For::EndOfFrame; });
}

void Scheduler::callLater(Entity& owner, std::string_view method, std::function<void()> function, float delay)
{
    calls_.push_back({owner, std::string(method), std::move(function), clock().time() + delay});
}

bool Scheduler::isCallPending(const Entity& owner, std::string_view method) const
{
    return std::ranges::any_of(
        calls_, [&](const DelayedCall& call) { return call.owner.get() == &owner && call.method == method; });
}

void Scheduler::cancelCalls(const Entity& owner, std::optional<std::string_view> method)
{
    for (DelayedCall& call : calls_) {
        // Only blanks the owner: erasing here would shift the indices that makeDueCalls may be
        // working through.
        if (call.owner.get() == &owner && (!method || call.method == *method))
            call.owner = nullptr;
    }
}

void Scheduler::makeDueCalls()
{
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });

    turns_.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (clock().time() + Rounding >= calls_[i].due)
            turns_.push_back({calls_[i].due, 0, i});
    }
    std::ranges::sort(turns_);
    for (const Turn& turn : turns_) {
        // Moved out first, because the function may call callLater and make calls_ reallocate. The
        // entry left behind has no owner, so it no longer counts as pending and the next pass
        // erases it.
        const DelayedCall call = std::move(calls_[turn.index]);
        if (call.owner && call.function)
            guarded(call.owner.get(), "a delayed call", call.function);
        else if (call.owner)
            call.owner->call(call.method);
    }
}

}
