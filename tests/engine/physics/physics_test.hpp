/*
 * Gives the physics tests a component that writes down the trigger and contact events of its
 * object, and a fixture that collects these lines and runs the world step by step. The log and the
 * callbacks are static, so recorders on different objects write into one list in the order of the
 * events. The fixture points the log at its own list when built and clears the statics when it
 * goes.
 */
#pragma once

#include "engine/content/type.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"

namespace test {

/// Writes what its object is told, as "Object enter Other", "Object contact-stay Other" and the like.
class Recorder : public engine::Component {
public:
    static inline std::vector<std::string>* log = nullptr;
    static inline std::function<void(Recorder&, engine::Collider&)> onEnter;
    static inline std::function<void(Recorder&, const engine::Collision&)> onContact;
    // Holds the enters in order; stays and exits go to the log alone.
    std::vector<engine::Collision> collisions;
    std::vector<float> stepTimes; ///< the frame time that each stay read

private:
    void note(std::string_view what, const engine::Collider& other)
    {
        if (log)
            log->push_back(object().name() + " " + std::string(what) + " " + other.object().name());
    }
    void onTriggerEnter(engine::Collider& other) override
    {
        note("enter", other);
        if (onEnter)
            onEnter(*this, other);
    }
    void onTriggerStay(engine::Collider& other) override
    {
        note("stay", other);
        stepTimes.push_back(engine::deltaTime());
    }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const engine::Collision& collision) override
    {
        // Logged and stored before the callback runs, since that may destroy this object.
        note("contact-enter", collision.other);
        collisions.push_back(collision);
        if (onContact)
            onContact(*this, collision);
    }
    void onCollisionStay(const engine::Collision& collision) override { note("contact-stay", collision.other); }
    void onCollisionExit(const engine::Collision& collision) override { note("contact-exit", collision.other); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest()
    {
        // Registered before a test adds objects whose text names a Recorder.
        types.add<Recorder>();
        Recorder::log = &heard;
    }

    ~PhysicsTest() override
    {
        // The statics outlive the test: the log would point into a destroyed fixture, and a
        // callback may hold references to a test's locals.
        Recorder::log = nullptr;
        Recorder::onEnter = nullptr;
        Recorder::onContact = nullptr;
    }

    /// What was heard since the last call, without the stays.
    std::vector<std::string> news()
    {
        std::vector<std::string> changes;
        // The exchange empties the whole log, so the stays left out here are gone for later calls
        // as well.
        for (const std::string& line : std::exchange(heard, {})) {
            if (line.find("stay") == std::string::npos)
                changes.push_back(line);
        }
        return changes;
    }

    /// Runs until the next physics step is over.
    void step()
    {
        const std::uint64_t before = running().clock().physicsStepCount();
        // A frame may pass without a step, so frames run until the counter moves.
        while (running().clock().physicsStepCount() == before)
            frames();
    }

    // Compares whole lines, since the last clearing of the log.
    int count(std::string_view line) const { return static_cast<int>(std::ranges::count(heard, line)); }

    /// A floor whose top is at height 0.
    engine::Ref<engine::Object> floor()
    {
        return add("Floor: {position: [0, -0.5, 0], BoxCollider: {Size: [40, 1, 40]}, Recorder: {}}");
    }

    std::vector<std::string> heard;
};

}
