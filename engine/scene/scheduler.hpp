#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/roster.hpp"

#include <optional>

namespace engine {

struct RoutineState : Task::State {
    Ref<Component> owner;
    std::optional<Routine> outermost;
    Routine::Frame innermost;
    bool running = false;
    bool waiting = false; ///< false between a call or return and the frame that goes on

    Wait::For wait = Wait::For::Seconds;
    std::shared_ptr<Task::State> awaitedTask; ///< when set, it counts in place of `wait`
    double due = 0;
    std::uint64_t frame = 0; ///< in which the wait began
    std::uint64_t physicsStep = 0;
    std::uint64_t ticket = 0; ///< orders the waits as they began
};

/// Gives components their steps, and keeps their routines and delayed calls.
class Scheduler {
public:
    /// True in the second of the immediate-mode pass's two calls.
    bool overlayPainting() const { return overlayPainting_; }

    void enlist(Component& component);
    void delist(Component& component);

    RoutineHandle start(Component& owner, Routine routine);
    void beginWait(RoutineState& routine, Wait wait, std::shared_ptr<Task::State> task = nullptr);
    static void stop(RoutineState& routine);
    void stopRoutines(const Component& owner);

    /// Calls the function, or else the owner's method of that name.
    void callLater(Entity& owner, std::string_view method, std::function<void()> function, float delay);
    bool isCallPending(const Entity& owner, std::string_view method) const;
    void cancelCalls(const Entity& owner, std::optional<std::string_view> method);

private:
    friend class Engine;

    struct DelayedCall {
        Ref<Entity> owner; ///< absent once it is made or cancelled
        std::string method;
        std::function<void()> function;
        double due;
    };

    struct Turn {
        double due;
        std::uint64_t ticket;
        std::size_t index;

        auto operator<=>(const Turn&) const = default;
    };

    void runFirstFrames();
    void runPhysicsSteps();
    void runFrames();
    void runLateFrames();
    void runOverlay();
    void runStep(Roster<Component>& components, const char* name, void (Component::*step)());

    void makeDueCalls();
    void resumeDue();
    void resumeAfterPhysicsStep();
    void resumeAtEndOfFrame();
    template <class IsReady>
    void resumeReady(IsReady isReady);
    void resume(RoutineState& routine);

    std::vector<Ref<Component>> awaitingFirstFrame_;
    Roster<Component> physicsSteps_;
    Roster<Component> frames_;
    Roster<Component> lateFrames_;
    Roster<Component> overlays_;
    bool overlayPainting_ = false;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
    std::vector<Turn> turns_;
    std::uint64_t lastTicket_ = 0;
};

Scheduler& scheduler();

}
