#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

struct RoutineState;

/// A sequence that waits. Hand it to Component::start, or co_await it from another routine to run it in place.
/// Take parameters by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        void await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept
        : frame_(std::exchange(other.frame_, nullptr))
    {
    }

    ~Routine()
    {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame)
        : frame_(frame)
    {
    }

    Frame frame_;
};

/// A moment for a routine to co_await.
struct [[nodiscard]] Wait {
    enum class For { Seconds, RealSeconds, EndOfFrame, PhysicsStep };

    For what = For::Seconds;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}
};

/// Game time, which stands still at time scale 0. Never ends within the frame in which it began.
inline Wait seconds(float duration)
{
    return {Wait::For::Seconds, duration};
}

inline Wait realSeconds(float duration)
{
    return {Wait::For::RealSeconds, duration};
}

inline Wait nextFrame()
{
    return seconds(0);
}

/// This frame's end; awaited there, the next one's.
inline Wait endOfFrame()
{
    return {Wait::For::EndOfFrame};
}

inline Wait nextPhysicsStep()
{
    return {Wait::For::PhysicsStep};
}

/// Something under way that a routine can co_await. One that was never begun counts as done.
class Task {
public:
    struct State {
        bool done = false;
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> state)
        : state_(std::move(state))
    {
    }

    bool isDone() const { return !state_ || state_->done; }

    bool await_ready() const { return isDone(); }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

protected:
    std::shared_ptr<State> state_;
};

/// A routine that was started.
class RoutineHandle : public Task {
public:
    using Task::Task;

    /// A routine that stops itself runs on to its next wait.
    void stop();
};

}
