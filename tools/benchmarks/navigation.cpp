// What a navigation mesh of a grey-box level costs to build and to ask, and what walking agents add to a frame.
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/registry.hpp"
#include "engine/math/random.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/measure.hpp"

#include <chrono>
#include <fstream>

namespace {

using namespace engine;
using Watch = std::chrono::steady_clock;

constexpr float Side = 60; ///< metres of floor, with a pillar every few metres
constexpr float PillarSpacing = 4;
constexpr int Agents = 30;
constexpr int Queries = 2'000;
constexpr int WarmFrames = 120;
constexpr int MeasuredFrames = 2'000;

double millisecondsSince(Watch::time_point began)
{
    return std::chrono::duration<double, std::milli>(Watch::now() - began).count();
}

// The box is found again by its name to get its collider, so each name must be used once: with a
// repeated name the collider could land on an earlier box.
void addBox(const std::string& name, Vec3 center, Vec3 size)
{
    createObject(name)->setPosition(center);
    findObject(name)->add<BoxCollider>([&](BoxCollider& box) { box.setSize(size); });
}

// The height is 0, the top of the floor. The pillars are not looked at, so a point may fall inside
// one.
Vec3 anywhere(Random& random)
{
    return {random.range(-Side / 2, Side / 2), 0, random.range(-Side / 2, Side / 2)};
}

}

int main()
{
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "manifest.yaml") << "layers: [Default]\n";
    Environment environment{folder.path(), folder.path()};
    Engine game(environment, engineTypes());
    physics();

    // With its centre at -0.1 and a thickness of 0.2, the top of the floor lies at height 0.
    addBox("Floor", {0, -0.1f, 0}, {Side, 0.2f, Side});
    int pillars = 0;
    // Pillars stand in the middle of each 4 m cell, from -28 to 28, which gives 15 a side and 225
    // in all. Each is 1 m wide, so 3 m stay open between neighbours.
    for (float x = -Side / 2 + PillarSpacing / 2; x < Side / 2; x += PillarSpacing) {
        for (float z = -Side / 2 + PillarSpacing / 2; z < Side / 2; z += PillarSpacing)
            addBox(fmt::format("Pillar{}", pillars++), {x, 1.5f, z}, {1, 3, 1});
    }
    createObject("Floor plan")->add<NavSurface>();

    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < Agents; ++i) {
        const Ref<Object> walker = createObject(fmt::format("Walker{}", i));
        walker->setPosition(anywhere(engine::random()));
        agents.push_back(walker->add<NavAgent>());
    }

    const Watch::time_point building = Watch::now();
    // The answer is dropped: the time of this first question is what gets printed as the build. A
    // question to the mesh placed earlier would take the build out of the timed stretch.
    agents.front()->isOnMesh();
    const double buildMilliseconds = millisecondsSince(building);

    const Watch::time_point asking = Watch::now();
    // The agents take turns, so each gets 66 or 67 destinations and sets off for its last one when
    // the walking starts. A total of 40 ms would be printed as 40 * 1000 / 2000 = 20 us a call.
    for (int i = 0; i < Queries; ++i)
        agents[i % Agents]->setDestination(anywhere(engine::random()));
    const double queryMicroseconds = millisecondsSince(asking) * 1000 / Queries;

    // Each walks to one random point after another; a new destination is given in the frame that one is reached.
    const auto walk = [&](int frames) {
        tools::FrameMeter meter;
        for (int frame = 0; frame < frames; ++frame) {
            for (const Ref<NavAgent>& agent : agents) {
                // The distance is checked before the metered frame runs, so an agent that arrives
                // in one frame has its next goal before the following one.
                if (agent->remainingDistance() < 0.1f)
                    agent->setDestination(anywhere(engine::random()));
            }
            meter.runFrame(game, 1.0 / 60);
        }
        return meter;
    };
    // The meter of this walk is thrown away. The agents keep their places and goals, and the
    // measured walk goes on from there.
    walk(WarmFrames);
    const tools::FrameMeter meter = walk(MeasuredFrames);

    fmt::print("mesh of {} m square with {} pillars: built in {:.1f} ms\n", Side, pillars, buildMilliseconds);
    fmt::print("setDestination across it: {:.1f} us\n", queryMicroseconds);
    fmt::print("frame_ms_p50 with {} walking agents: {:.4f}\n", Agents, meter.milliseconds(0.5));
    fmt::print("allocations_per_frame p50 {} and most {}\n", meter.allocations(0.5), meter.allocations(1));
    // Only allocations decide the exit code: a single one in any measured frame gives 1. The times
    // are printed for reading and have no limit.
    return meter.allocations(1) == 0 ? 0 : 1;
}
