/*
 * Checks three ways of keeping only the needed content present: scenes by the player's location, a
 * section by a trigger volume, and materials by distance. Each test adds one controller to a
 * running game, then moves the player or changes the profile and lets time pass. Results are read
 * from the loaded scenes, the renderers and the warnings. Device memory decides whether a section
 * is hidden or removed, so it is set before the game starts.
 */
#include "engine/content/content.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "scenes/streaming/asset_loader.hpp"
#include "scenes/streaming/dynamic_material_controller.hpp"
#include "scenes/streaming/dynamic_scene_controller.hpp"
#include "scenes/streaming/section_loader_collider.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using testing::ElementsAre;

namespace {

class Streaming : public test::SceneTest {
protected:
    Streaming()
    {
        write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, A: a.yaml, B: b.yaml, C: c.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml, Section: section.yaml}
bundles: {walls: walls}
)");
        // Writes a.yaml, b.yaml and c.yaml, each with one object, such as InA for scene A; the
        // file names are lower case to match the manifest.
        for (const char* name : {"A", "B", "C"})
            write(fmt::format("{}.yaml", char(std::tolower(name[0]))), fmt::format("objects: {{In{}: {{}}}}", name));
        // Dark is an inactive object whose renderer is enabled, to show that hiding a section
        // passes over it.
        write("section.yaml",
            "name: Section\nchildren: {Wall: {MeshRenderer: {}}, Dark: {active: false, MeshRenderer: {}}}");
        write("walls/brick.yaml", "type: Material\nColor: \"#ff0000\"");
        write("walls/stone.yaml", "type: Material\nColor: \"#00ff00\"");
    }

    // Moves the player only in the profile, which the streamer watches, then leaves half a second
    // for scenes to load and unload.
    void at(Location location)
    {
        profile().LastLocation = location;
        play(0.5f);
    }

    // Asks in the fixed order A, B, C, so that the comparisons do not depend on the order of
    // loading.
    std::vector<std::string> loaded()
    {
        std::vector<std::string> names;
        for (const char* name : {"A", "B", "C"}) {
            if (running().scenes().isLoaded(name))
                names.emplace_back(name);
        }
        return names;
    }

    // A kinematic body stays where it is put, so the player enters or leaves a volume only when a
    // test sets his position.
    engine::Ref<engine::Object> addPlayer(engine::Vec3 at)
    {
        return add(fmt::format("Player: {{tag: Player, position: [{}, {}, {}], RigidBody: {{IsKinematic: true}}, "
                               "SphereCollider: {{}}}}",
            at.x, at.y, at.z));
    }
};

TEST_F(Streaming, ALocationKeepsTheScenesItSharesWithTheLastAndLeavesThemWhenItHasNoRegion)
{
    startPlaying();
    // Set before the streamer is added, so that it starts from a location without a region.
    profile().LastLocation = Location::None;
    add(R"(Streamer:
  DynamicSceneController:
    _regionList:
      - {_name: kitchen, _location: House_Kitchen, _sceneList: [A, B]}
      - {_name: dining, _location: House_DiningRoom, _sceneList: [B, C]}
)");
    play(0.5f);
    EXPECT_THAT(loaded(), ElementsAre()) << "None is where it starts";
    at(Location::House_Kitchen);
    EXPECT_THAT(loaded(), ElementsAre("A", "B"));
    // From A and B to B and C: A goes, C comes, and B, which both regions list, stays.
    at(Location::House_DiningRoom);
    EXPECT_THAT(loaded(), ElementsAre("B", "C"));
    at(Location::House_Attic);
    EXPECT_THAT(loaded(), ElementsAre("B", "C")) << "a location without a region unloads nothing";
    // Without a profile there is no location to read, and the controller must answer None instead
    // of its last one.
    profiles().CurrentProfile = nullptr;
    play(0.5f);
    EXPECT_EQ(find("Streamer")->get<DynamicSceneController>()->GetPlayerLocation(), Location::None);
}

TEST_F(Streaming, ASectionWithMemoryEnoughIsMadeAtOnceAndOnlyShownWhileThePlayerIsInside)
{
    startPlaying();
    add("Volume: {BoxCollider: {Size: [4, 4, 4], IsTrigger: true}, SectionLoaderCollider: {m_ResourceToLoad: "
        "Section}}");
    const auto wall = [&] { return find("Section/Wall")->get<engine::MeshRenderer>()->enabled(); };
    // No frame has run since the volume was added, so the section is made during the adding
    // itself.
    ASSERT_TRUE(find("Section"));
    EXPECT_TRUE(wall());
    play(0.25f);
    EXPECT_FALSE(wall()) << "hidden 0.2 s later";
    const auto player = addPlayer({0, 0, 0});
    play(0.1f);
    EXPECT_TRUE(wall());
    EXPECT_TRUE(find("Section/Dark")->get<engine::MeshRenderer>()->enabled()) << "one under an inactive object is left";
    // The volume reaches 2 units from its centre, so 10 is well outside. The section is hidden
    // again but kept.
    player->setPosition({10, 0, 0});
    play(0.1f);
    EXPECT_FALSE(wall());
    EXPECT_TRUE(find("Section"));
}

TEST_F(Streaming, OnALowMemoryDeviceASectionExistsOnlyWhileThePlayerIsInside)
{
    // Comes before the game starts. The volume is the same as in the test above, but here the
    // section itself comes and goes.
    environment.memoryMegabytes = 1024;
    startPlaying();
    add("Volume: {BoxCollider: {Size: [4, 4, 4], IsTrigger: true}, SectionLoaderCollider: {m_ResourceToLoad: "
        "Section}}");
    play(0.3f);
    EXPECT_FALSE(find("Section"));
    const auto player = addPlayer({0, 0, 0});
    play(0.1f);
    EXPECT_TRUE(find("Section"));
    player->setPosition({10, 0, 0});
    play(0.1f);
    EXPECT_FALSE(find("Section"));
}

TEST_F(Streaming, RenderersTakeTheirBundledMaterialsOnlyWithinTheRange)
{
    startPlaying();
    add(R"(
Viewer: {}
Near: {position: [0, 0, 0.5], MeshRenderer: {}}
Far: {position: [0, 0, 1], MeshRenderer: {}}
Materials:
  DynamicMaterialController:
    _assetBundleName: walls
    _player: Viewer
    _defaultMaterial: {Color: "#808080"}
    _DynamicMaterialList:
      - {_materialNames: [brick, stone], _renderer: Near}
      - {_materialNames: [stone], _renderer: Far}
)");
    const auto material = [&](const char* name) { return find<engine::MeshRenderer>(name)->sharedMaterial(); };
    // Kept for comparison: Far stands exactly 1 from the viewer, and the range takes in only what
    // is nearer than that.
    const engine::Ref<engine::Material> farBefore = material("Far");
    play(0.1f);
    ASSERT_TRUE(material("Near"));
    // Near lists brick and stone but has a single slot, so it takes brick, the red one.
    EXPECT_EQ(material("Near")->color, engine::Color(1, 0, 0, 1)) << "a name past the renderer's slots is left out";
    EXPECT_EQ(material("Far"), farBefore) << "exactly at the range it stays as it was";
    // Now Near is 1.5 away, beyond the range, and falls back to the default material.
    find("Viewer")->setPosition({0, 0, 2});
    frames();
    EXPECT_EQ(material("Near"), find<DynamicMaterialController>("Materials")->_defaultMaterial);
}

TEST_F(Streaming, AMissingBundleIsToldOnceAndSwapsNothing)
{
    startPlaying();
    // The manifest knows only the bundle walls, so none cannot be found and Near, though within
    // range, keeps its empty material.
    add("Near: {MeshRenderer: {}}\nMaterials: {DynamicMaterialController: {_assetBundleName: none, _player: Near, "
        "_DynamicMaterialList: [{_materialNames: [brick], _renderer: Near}]}}");
    play(0.2f);
    EXPECT_EQ(find<engine::MeshRenderer>("Near")->sharedMaterial(), nullptr);
    AssetLoader<engine::Material>::Load("none", "brick");
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("AssetLoader :: AssetLoader >>  AssetBundle!")));
}

}
