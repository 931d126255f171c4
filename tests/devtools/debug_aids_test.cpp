/*
 * Exercises the drawing, frame-rate, test-shot and scene-search aids inside a running test engine.
 * The fixture registers the component types first, so that the YAML scenes can name them. Each
 * test then asks for something, lets frames pass and reads the result: loose meshes from the
 * scenery's sketch, a label's text, or the projectiles now in the scene. Drawn meshes last one
 * frame, so they have to be read through drawn() straight after the call.
 */
#include "app/components.hpp"
#include "devtools/debug/debug_draw.hpp"
#include "devtools/debug/fps_display.hpp"
#include "devtools/debug/projectile_test.hpp"
#include "devtools/debug/scene_util.hpp"
#include "engine/input/input.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/scenery.hpp"
#include "tests/support/engine_test.hpp"

using namespace Tarsel;
using engine::Vec3;

namespace {

class DebugAids : public test::EngineTest {
protected:
    DebugAids() { types = registeredTypes(); }

    /// What was drawn in the last frame, after the frame in which it was asked for.
    const std::vector<engine::Scenery::LooseMesh>& drawn()
    {
        frames();
        return engine::scenery().sketch().meshes;
    }
};

TEST_F(DebugAids, ACubeDrawsAloneAndASphereIsDrawnAtHalfItsRadius)
{
    running();
    frames();
    DebugDraw::DrawCube(Vec3(1, 2, 3), engine::Quat(), 0.5f, engine::Color::White);
    // The list is copied here, because drawn() returns a reference and the next call runs another
    // frame.
    const auto cube = drawn();
    ASSERT_EQ(cube.size(), 1);
    const engine::Mesh& box = *cube.front().mesh;
    // 24 vertices are four for each of six faces, so corners are not shared and each face can keep
    // its own normal.
    EXPECT_EQ(box.vertices().size(), 24);
    EXPECT_EQ(box.triangles().size(), 36);
    for (std::size_t t = 0; t < box.triangles().size(); t += 3) {
        // The box lies around the origin, so a + b + c points outwards from its middle, and a
        // positive dot product means the winding's normal does too.
        const Vec3 a = box.vertices()[box.triangles()[t]].position, b = box.vertices()[box.triangles()[t + 1]].position,
                   c = box.vertices()[box.triangles()[t + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0) << "faces out, triangle " << t / 3;
    }
    // The mesh corner (1, 1, 1) is scaled by 0.5 and moved by 1 in x, which gives 1.5.
    EXPECT_NEAR(Vec3(cube.front().matrix * engine::Vec4(1, 1, 1, 1)).x, 1.5f, 1e-5f) << "half edge is the size";
    EXPECT_TRUE(cube.front().material);

    DebugDraw::DrawSphere(Vec3(0), 2, engine::Color::Black);
    const auto sphere = drawn();
    ASSERT_EQ(sphere.size(), 1);
    EXPECT_EQ(sphere.front().tint, engine::Color::Black);
    EXPECT_EQ(sphere.front().mesh->triangles().size(), 3 * 12 * 64);
    for (const engine::Vertex& vertex : sphere.front().mesh->vertices())
        ASSERT_NEAR(glm::length(Vec3(sphere.front().matrix * engine::Vec4(vertex.position, 1))), 1, 1e-5f);
    EXPECT_TRUE(drawn().empty()) << "for one frame only";

    const auto tangents = DebugDraw::MeshCreator::RecalculateTangents(box);
    for (std::size_t v = 0; v < tangents.size(); ++v) {
        EXPECT_NEAR(glm::length(Vec3(tangents[v])), 1, 1e-5f);
        EXPECT_NEAR(glm::dot(Vec3(tangents[v]), box.vertices()[v].normal), 0, 1e-5f);
    }
}

TEST_F(DebugAids, TheFrameTimeLabelSettlesOnTheFrameRate)
{
    framesPerSecond = 30;
    const auto display = add("Label: {FPSDisplay: {}}")->get<FPSDisplay>();
    EXPECT_EQ(display->Label(), "0.0 ms (0 fps)");
    play(5);
    // At 30 frames a second a frame lasts 1000 / 30 = 33.3 ms.
    EXPECT_EQ(display->Label(), "33.3 ms (30 fps)");
}

TEST_F(DebugAids, HoldingSpaceFiresOnceAndTheNextShotWaitsASecond)
{
    write("shot.yaml", "{name: Shot, SphereCollider: {Radius: 0.1}, RigidBody: {UseGravity: false}, Projectile: {}}");
    add(R"(Launcher:
  position: [0, 1, 0]
  ProjectileTest: {Force: 4, Target: Target, LauchPosition: Launcher, Projectile: shot.yaml}
Target: {position: [0, 1, 8]}
)");
    add("Unset: {ProjectileTest: {}}");
    add(R"(Untargeted:
  position: [5, 1, 0]
  rotation: [0, 90, 0]
  ProjectileTest: {Force: 4, LauchPosition: Untargeted, Projectile: shot.yaml}
)");
    const auto shots = [&] { return engine::findComponents<Projectile>().size(); };

    engine::input().feedKey(engine::Key::Space, true);
    play(0.5f);
    std::vector<Vec3> places;
    for (const auto& shot : engine::findComponents<Projectile>())
        places.push_back(shot->object().position());
    // Sorting by x puts the shot of Launcher, at x 0, before that of Untargeted, at x 5. Unset has
    // no projectile and adds none, hence two.
    std::ranges::sort(places, {}, &Vec3::x);
    ASSERT_EQ(places.size(), 2);
    EXPECT_GT(places[0].z, 1.5f) << "flies at the target";
    EXPECT_GT(places[1].x, 6.5f) << "without a target, the way its launcher faces";
    play(1);
    EXPECT_EQ(shots(), 2) << "held, not pressed again";
    engine::input().feedKey(engine::Key::Space, false);
    play(0.1f);
    // By now 0.5 + 1 + 0.1 = 1.6 seconds have passed since the first shots, and the key was
    // released in between, so both launchers fire again.
    engine::input().feedKey(engine::Key::Space, true);
    engine::input().feedKey(engine::Key::Space, false);
    play(0.1f);
    EXPECT_EQ(shots(), 4);
}

TEST_F(DebugAids, SceneQueriesFindInactiveObjectsParentsFirst)
{
    add(R"(Root:
  Projectile: {}
  children:
    Hidden: {active: false, Projectile: {}, children: {Deep: {Projectile: {}}}}
    Plain: {}
)");
    add("Other: {Projectile: {}}");
    // Deep is active itself but lies below the inactive Hidden, and Plain is left out for want of
    // a Projectile.
    const auto objects = SceneUtil::GetAllGameobjectWithComponent<Projectile>();
    std::vector<std::string> names;
    for (const auto& object : objects)
        names.push_back(object->name());
    EXPECT_THAT(names, testing::ElementsAre("Root", "Hidden", "Deep", "Other"));
    EXPECT_EQ(SceneUtil::GetAllComponent<Projectile>().size(), 4);
}

}
