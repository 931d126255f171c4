// What a level's still trigger volumes cost a frame when they lie on its still floors and walls, as the rooms of a
// house do: none of those pairs is ever reported, and none should be tested.
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/registry.hpp"
#include "tools/benchmarks/boxes.hpp"
#include "tools/measure.hpp"

#include <fstream>

namespace {

using namespace engine;
using tools::box;

constexpr int Rooms = 40;
constexpr int VolumesPerRoom = 6;
constexpr float RoomSize = 8;
constexpr int WarmFrames = 300;
constexpr int MeasuredFrames = 2'000;

/// Walks back and forth along the row of rooms, as a kinematic body, so that some volumes have something to tell.
struct Visitor : Component {
    float phase = 0;
    void onFrame() override
    {
        phase += deltaTime() * 0.2f;
        object().setPosition({(std::sin(phase) * 0.5f + 0.5f) * Rooms * RoomSize, 1, 0});
    }
};

/// Counts what it hears, so that the callbacks cost what they would in a game.
struct Listener : Component {
    int heard = 0;
    void onTriggerEnter(Collider&) override { ++heard; }
    void onTriggerStay(Collider&) override { ++heard; }
    void onTriggerExit(Collider&) override { ++heard; }
};

}

int main()
{
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "manifest.yaml") << "layers: [Default]\n";
    Environment environment{folder.path(), folder.path()};
    Registry types = engineTypes();
    types.add<Visitor, Listener>();
    Engine game(environment, types);

    for (int room = 0; room < Rooms; ++room) {
        const float x = static_cast<float>(room) * RoomSize;
        box(fmt::format("Floor{}", room), {x, -0.1f, 0}, {RoomSize, 0.2f, RoomSize});
        box(fmt::format("Wall{}", room), {x - RoomSize / 2, 1.5f, 0}, {0.2f, 3, RoomSize});
        box(fmt::format("Back{}", room), {x, 1.5f, RoomSize / 2}, {RoomSize, 3, 0.2f});
        for (int i = 0; i < VolumesPerRoom; ++i) {
            // Each stands on the floor and leans on a wall, as a room's volumes for remarks and shots do.
            const Ref<Object> volume = box(fmt::format("Volume{}-{}", room, i),
                {x - RoomSize / 2 + 1 + static_cast<float>(i), 1, RoomSize / 2 - 1}, {2.5f, 2.2f, 2.5f});
            volume->get<BoxCollider>()->setTrigger(true);
            volume->add<Listener>();
        }
    }
    const Ref<Object> visitor = createObject("Visitor");
    visitor->add<RigidBody>([](RigidBody& body) { body.setKinematic(true); });
    visitor->add<SphereCollider>();
    visitor->add<Visitor>();

    const tools::FrameMeter meter = tools::measureAfterWarming(game, WarmFrames, MeasuredFrames);

    fmt::print("{} rooms of {} still trigger volumes on still floors and walls, one visitor\n", Rooms, VolumesPerRoom);
    tools::printFrameCosts(meter);
    return 0;
}
