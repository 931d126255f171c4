/*
 * Owns the engine's parts and runs each frame as a fixed sequence of stages. A stage first runs
 * the work registered through on, then the engine's own from runOwnWork. The free functions at the
 * end go through Engine::current(), so they need a living engine.
 */
#include "engine/app/engine.hpp"

#include "engine/content/content.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/scheduler.hpp"

namespace engine {

Engine::Engine(Environment environment, const Registry& types)
    : application_(std::move(environment))
    , random_(std::make_unique<Random>(application_.environment().seed))
    , content_(std::make_unique<Content>(application_.environment().contentFolder, types))
    , scheduler_(std::make_unique<Scheduler>())
    , scenes_(std::make_unique<Scenes>())
{
    // Throwing here leaves current_ pointing at the first engine, since the destructor does not
    // run for an object whose constructor failed.
    if (current_)
        throw std::logic_error("an engine is already running");
    current_ = this;
    content_->readManifest();
}

Engine::~Engine()
{
    // Scenes go first, then assets, then services from newest to oldest. current_ is cleared last,
    // so code that runs during the teardown can still reach the engine.
    scenes_->shutDown();
    content_->freeAssets([](const Asset&) { return true; });
    while (!services_.empty()) {
        const std::unique_ptr<Service> last = std::move(services_.back());
        services_.pop_back();
        // The slot is emptied while the service still lives; it is destroyed at the end of this
        // pass, when nothing in slots_ points to it.
        std::ranges::replace(slots_, last.get(), nullptr);
    }
    current_ = nullptr;
}

void Engine::runFrame(double realSeconds)
{
    inFrame_ = true;
    clock_.beginFrame(realSeconds);

    for (Stage stage : {Stage::Devices, Stage::Input, Stage::FirstFrames})
        run(stage);
    // An index of 0 or more makes deltaTime return the physics step. The number of steps was fixed
    // by beginFrame, and may be zero.
    for (clock_.stepIndex_ = 0; clock_.stepIndex_ < clock_.stepsThisFrame_; ++clock_.stepIndex_) {
        ++clock_.stepCount_;
        run(Stage::PhysicsSteps);
        run(Stage::Simulation);
    }
    // The loop leaves the index at the step count, which would still read as being inside a step.
    clock_.stepIndex_ = -1;
    for (auto stage = static_cast<std::size_t>(Stage::Interface); stage < StageCount; ++stage)
        run(static_cast<Stage>(stage));

    inFrame_ = false;
}

void Engine::on(Stage stage, std::function<void()> work)
{
    work_[static_cast<std::size_t>(stage)].push_back(std::move(work));
}

void Engine::install(std::size_t slot, std::unique_ptr<Service> service)
{
    // Slots may be filled in any order, so the table grows to fit and never shrinks. It only
    // points to services; services_ owns them in order of installation, which the destructor
    // reverses.
    slots_.resize(std::max(slots_.size(), slot + 1));
    slots_[slot] = service.get();
    services_.push_back(std::move(service));
}

void Engine::run(Stage stage)
{
    using Watch = std::chrono::steady_clock;
    const Watch::time_point began = measuring_ ? Watch::now() : Watch::time_point();
    const auto index = static_cast<std::size_t>(stage);

    // By index, since the work may make a service that adds its own.
    for (std::size_t i = 0; i < work_[index].size(); ++i)
        guarded(nullptr, "a stage of the frame", work_[index][i]);
    runOwnWork(stage);

    if (measuring_)
        stageSeconds_[index] += std::chrono::duration<double>(Watch::now() - began).count();
}

void Engine::runOwnWork(Stage stage)
{
    switch (stage) {
    case Stage::Input:
        return application_.deliverNotifications();
    case Stage::FirstFrames:
        return scheduler_->runFirstFrames();
    case Stage::PhysicsSteps:
        return scheduler_->runPhysicsSteps();
    case Stage::Simulation:
        return scheduler_->resumeAfterPhysicsStep();
    case Stage::Frames:
        return scheduler_->runFrames();
    case Stage::Routines:
        // Due calls are made before the routines resume, so routines see their effects in the same
        // frame.
        scheduler_->makeDueCalls();
        return scheduler_->resumeDue();
    case Stage::LateFrames:
        return scheduler_->runLateFrames();
    case Stage::Overlay:
        return scheduler_->runOverlay();
    case Stage::EndOfFrame:
        return scheduler_->resumeAtEndOfFrame();
    case Stage::Destruction:
        // Collecting comes last, after the doomed objects are gone and scene requests have moved
        // on.
        scenes_->destroyDoomed();
        scenes_->advanceRequests();
        return content_->collect();
    default:
        return;
    }
}

Application& application()
{
    return Engine::current().application();
}

Clock& clock()
{
    return Engine::current().clock();
}

float deltaTime()
{
    return clock().deltaTime();
}

Content& content()
{
    return Engine::current().content();
}

Random& random()
{
    return Engine::current().random();
}

Scenes& scenes()
{
    return Engine::current().scenes();
}

Scheduler& scheduler()
{
    return Engine::current().scheduler();
}

}
