// What 10,000 idle objects add to a frame, and what a steady frame allocates.
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/registry.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/scenery.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/timeline/timeline_system.hpp"
#include "engine/ui/screens.hpp"
#include "tools/measure.hpp"

#include <fstream>

namespace {

using namespace engine;

// The first measurement takes the median frame with these alone in the scene, and the second takes
// it with IdleObjects added, so the difference between the two is the cost of idleness.
constexpr int BusyObjects = 300;
constexpr int IdleObjects = 10'000;
constexpr int WarmFrames = 120;
constexpr int MeasuredFrames = 2'000;
constexpr double MostGrowth = 0.5; ///< of the frame's cost

/// The work of a small scene: turning, stepping, waiting in a routine, reading input and asking the hierarchy.
struct Busy : Component {
    float turned = 0;

    void onCreate() override { start(pace()); }
    void onFrame() override
    {
        object().rotate({0, 90 * deltaTime(), 0});
        turned += input().axis("Walk") + (input().pressed("Use") ? 1.0f : 0.0f);
    }
    void onPhysicsStep() override { turned += object().forward().x; }
    void onLateFrame() override { turned += object().parent() ? 1.0f : 0.0f; }

    // The loop has no end of its own. Each round suspends twice, once for a frame and once for
    // 0.05 s, so both kinds of wait are part of the measured load. Without a co_await in it, the
    // loop would never give control back to the frame.
    Routine pace()
    {
        for (;;) {
            co_await nextFrame();
            object().translate({0, 0, 0.01f});
            co_await seconds(0.05f);
        }
    }
};

/// Takes part in nothing: a scene's walls, props and markers.
struct Idle : Component {
    int mark = 0;
};

struct Figures {
    double milliseconds;
    double allocationsMedian;
    double allocationsMost;
};

Figures measure(Engine& game)
{
    // The warming frames come first, so that one-time costs such as starting the routines stay out
    // of the figures. The share given to the meter picks the value: 0.5 is the median and 1 the
    // greatest.
    const tools::FrameMeter meter = tools::measureAfterWarming(game, WarmFrames, MeasuredFrames);
    return {meter.milliseconds(0.5), meter.allocations(0.5), meter.allocations(1)};
}

}

int main()
{
    const TemporaryFolder folder;
    // The manifest is in place before the engine is built on this folder, which is passed for both
    // paths of the environment.
    std::ofstream(folder.path() / "manifest.yaml") << "layers: [Default]\n";
    Environment environment{folder.path(), folder.path()};
    Engine game(environment, engineTypes());
    // The services that every scene of the game has running.
    input();
    audio();
    physics();
    scenery();
    timelines();
    service<ui::Screens>();

    const Ref<Object> busy = createObject("Busy");
    // Every third one, 100 of the 300, hangs under "Busy", so onLateFrame meets objects with a
    // parent and objects without.
    for (int i = 0; i < BusyObjects; ++i)
        createObject(fmt::format("Busy{}", i), i % 3 == 0 ? busy : nullptr)->add<Busy>();
    // This has to run before the walls exist, since it is the baseline that the growth is reckoned
    // from.
    const Figures before = measure(game);

    const Ref<Object> walls = createObject("Walls");
    for (int i = 0; i < IdleObjects; ++i) {
        const Ref<Object> wall = createObject(fmt::format("Wall{}", i), i % 10 == 0 ? walls : nullptr);
        // The walls form a grid of 100 by 100, by remainder and whole division: Wall1234 gets x 34
        // and z 12.
        wall->setLocalPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
        if (i % 2 == 0)
            wall->add<Idle>();
    }
    const Figures after = measure(game);

    // A scene change takes them all at once.
    scenes().search(Inactive::Include, [](Object& object) {
        // The prefix also matches the parent "Walls", while the busy objects stay.
        if (object.name().starts_with("Wall"))
            object.destroy();
        return false;
    });
    // A fresh meter that runs a single frame, so its greatest value is the cost of that frame
    // alone.
    tools::FrameMeter teardown;
    teardown.runFrame(game, 1.0 / 60);

    const double growth = after.milliseconds / before.milliseconds - 1;
    fmt::print("frame_ms_p50 with {} busy objects: {:.4f}\n", BusyObjects, before.milliseconds);
    fmt::print("frame_ms_p50 with {} idle objects more: {:.4f}\n", IdleObjects, after.milliseconds);
    fmt::print("growth: {:.1f} % (at most {:.0f} %)\n", growth * 100, MostGrowth * 100);
    fmt::print("frame_ms destroying the idle objects: {:.3f}\n", teardown.milliseconds(1));
    fmt::print("allocations_per_frame p50 {} and most {}, then p50 {} and most {}\n", before.allocationsMedian,
        before.allocationsMost, after.allocationsMedian, after.allocationsMost);
    // One allocation in any measured frame of either run is enough to fail, even when the median
    // is 0.
    const bool steady = before.allocationsMost == 0 && after.allocationsMost == 0;
    return growth <= MostGrowth && steady ? 0 : 1;
}
