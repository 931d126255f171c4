#pragma once

#include "engine/app/application.hpp"
#include "engine/app/clock.hpp"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Content;
class Random;
class Registry;
class Scenes;
class Scheduler;

/// The stages of a frame, in their order.
enum class Stage {
    Devices, ///< the window's events are read
    Input, ///< they become actions; then focus and quit are told
    FirstFrames,
    PhysicsSteps, ///< this and the next come zero or more times a frame
    Simulation, ///< bodies move; triggers and contacts are told; then routines that await a physics step go on
    Interface,
    Frames,
    Routines, ///< delayed calls, then routines
    Navigation,
    Timelines,
    Animation,
    Ik,
    LateFrames,
    CameraRig,
    Sound,
    Drawing,
    Overlay, ///< the immediate-mode pass
    Presentation, ///< the interface is painted and the picture shown
    EndOfFrame,
    Destruction, ///< and scene changes
};

constexpr std::size_t StageCount = static_cast<std::size_t>(Stage::Destruction) + 1;

/// A part of the engine that exists once, made when first asked for: `service<T>()`.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

/// One running game. All state hangs from it, and only one exists at a time.
class Engine {
public:
    Engine(Environment environment, const Registry& types);
    /// Destroys the objects, then the assets, then the services, latest first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    void runFrame(double realSeconds);
    bool inFrame() const { return inFrame_; }

    /// Gives a service work in a stage of every frame, before the engine's own.
    void on(Stage stage, std::function<void()> work);

    /// Wall-clock seconds spent in each stage since measuring was switched on.
    const std::array<double, StageCount>& stageSeconds() const { return stageSeconds_; }
    void measureStages(bool measure) { measuring_ = measure; }

    template <class T>
    T& service()
    {
        if (!hasService<T>())
            install(slot<T>(), std::make_unique<T>());
        return static_cast<T&>(*slots_[slot<T>()]);
    }

    template <class T>
    bool hasService() const
    {
        return slot<T>() < slots_.size() && slots_[slot<T>()];
    }

    Application& application() { return application_; }
    Clock& clock() { return clock_; }
    Content& content() { return *content_; }
    Random& random() { return *random_; }
    Scenes& scenes() { return *scenes_; }
    Scheduler& scheduler() { return *scheduler_; }

private:
    template <class T>
    static std::size_t slot()
    {
        static const std::size_t number = slotCount_++;
        return number;
    }

    void install(std::size_t slot, std::unique_ptr<Service> service);
    void run(Stage stage);
    void runOwnWork(Stage stage);

    static inline Engine* current_ = nullptr;
    static inline std::size_t slotCount_ = 0;

    Application application_;
    Clock clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scenes> scenes_;
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> slots_;
    std::array<std::deque<std::function<void()>>, StageCount> work_;
    std::array<double, StageCount> stageSeconds_{};
    bool measuring_ = false;
    bool inFrame_ = false;
};

template <class T>
T& service()
{
    return Engine::current().service<T>();
}

}
