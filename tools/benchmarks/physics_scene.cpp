// What a busy physics scene costs a frame, and what a steady one allocates: a pile of crates at rest, bodies that
// pass through trigger volumes, and walkers driven by root motion over stairs.
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/registry.hpp"
#include "tools/benchmarks/boxes.hpp"
#include "tools/measure.hpp"

#include <fstream>

namespace {

using namespace engine;
using tools::box;

constexpr int Crates = 200;
constexpr int Volumes = 50;
constexpr int Visitors = 20;
constexpr int Walkers = 5;
constexpr int WarmFrames = 900;
constexpr int MeasuredFrames = 2'000;

/// Swings back and forth through a row of trigger volumes, as a kinematic body.
struct Visitor : Component {
    float phase = 0;
    void onFrame() override
    {
        phase += deltaTime();
        object().setPosition({std::sin(phase) * 20, 1, object().position().z});
    }
};

/// Walks in circles by root motion, up and down a step.
struct Walker : Component {
    void onFrame() override
    {
        const Ref<RigidBody> body = get<RigidBody>();
        body->addRootMotion(object().forward() * (1.5f * deltaTime()), angleAxis(30 * deltaTime(), Up));
    }
};

/// Counts what it hears, so that the callbacks cost what they would in a game.
struct Listener : Component {
    int heard = 0;
    void onTriggerEnter(Collider&) override { ++heard; }
    void onTriggerStay(Collider&) override { ++heard; }
    void onTriggerExit(Collider&) override { ++heard; }
    void onCollisionStay(const Collision&) override { ++heard; }
};

}

int main()
{
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "manifest.yaml") << "layers: [Default]\n";
    Environment environment{folder.path(), folder.path()};
    Registry types = engineTypes();
    types.add<Visitor, Walker, Listener>();
    Engine game(environment, types);

    box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    box("Step", {0, 0.1f, 10}, {20, 0.2f, 6});
    for (int i = 0; i < Crates; ++i) {
        const Ref<Object> crate =
            box(fmt::format("Crate{}", i), {-10 + i % 10 * 1.1f, 0.5f + i / 100, -10 + i / 10 % 10 * 1.1f}, {1, 1, 1});
        crate->add<RigidBody>();
        crate->add<Listener>();
    }
    for (int i = 0; i < Volumes; ++i) {
        const Ref<Object> volume = box(fmt::format("Volume{}", i), {-20 + i * 0.8f, 1, 20}, {0.5f, 2, 2});
        volume->get<BoxCollider>()->setTrigger(true);
        volume->add<Listener>();
    }
    for (int i = 0; i < Visitors; ++i) {
        const Ref<Object> visitor = createObject(fmt::format("Visitor{}", i));
        visitor->setPosition({0, 1, 20});
        visitor->add<RigidBody>([](RigidBody& body) { body.setKinematic(true); });
        visitor->add<SphereCollider>();
        visitor->add<Visitor>([i](Visitor& swing) { swing.phase = static_cast<float>(i); });
    }
    for (int i = 0; i < Walkers; ++i) {
        const Ref<Object> walker = createObject(fmt::format("Walker{}", i));
        walker->setPosition({-8 + i * 4.0f, 0, 9});
        walker->add<CapsuleCollider>([](CapsuleCollider& capsule) {
            capsule.setCenter({0, 0.9f, 0});
            capsule.setRadius(0.3f);
            capsule.setHeight(1.8f);
        });
        walker->add<RigidBody>();
        walker->add<Walker>();
    }

    const tools::FrameMeter meter = tools::measureAfterWarming(game, WarmFrames, MeasuredFrames);

    fmt::print("{} crates, {} trigger volumes, {} visitors, {} walkers\n", Crates, Volumes, Visitors, Walkers);
    tools::printFrameCosts(meter);
    return meter.allocations(1) == 0 ? 0 : 1;
}
