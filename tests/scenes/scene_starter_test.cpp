/*
 * Sends the game through its own scene loader into small test rooms and checks what the scene
 * starter has done on arrival: the player's place and camera yaw, the game state, the loading
 * screen, listed objects, shadows, music and torch. Many scene names share one room, so the pair
 * of scene left and scene entered decides the outcome, not the content. The change helper writes
 * the scene left and the Loading state, asks for the load and waits until the loading screen is
 * gone. The checks then read the singletons, the profile and the recorded sounds.
 */
#include "core/system/system_states.hpp"
#include "engine/render/light.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "scenes/starter/scene_starter.hpp"
#include "tests/scenes/scene_test.hpp"
#include "world/object_id.hpp"

using namespace Tarsel;
using Interaction::ObjectId;
using testing::Contains;
using testing::Not;

namespace {

// Every entry of the game in one room, each at its own place, with the player somewhere else.
constexpr const char* Room = R"(
objects:
  Starter:
    Tarsel_SceneStarter:
      Nilomar: Player
      SceneObjects: [{Go: Shelf}, {Go: Chest, Active: false}, {Active: true}]
      PSP_HouseSaveSpot: HouseSaveSpot
      PSP_HouseKitchenInside: HouseKitchenInside
      PSP_BackyardKitchen: BackyardKitchen
      PSP_BackyardWeel: BackyardWeel
      PSP_BackyardGate: BackyardGate
      PSP_ForestGate: ForestGate
      PSP_SubterrainDoor: SubterrainDoor
      PSP_ForestSave: ForestSave
      PSP_SubWeelEntrance: SubWeelEntrance
      PSP_SubForestDoor: SubForestDoor
      PSP_SubSaveMainTemple: SubSaveMainTemple
  Shelf: {active: false}
  Moon: {Light: {Kind: Directional, Shadows: Hard}}
  Sun: {Light: {Kind: Directional, Shadows: Soft}}
  Lamp: {Light: {Kind: Point}}
  Chest: {active: false}
  HouseSaveSpot: {position: [1, 0, 0]}
  HouseKitchenInside: {position: [2, 0, 0]}
  BackyardKitchen: {position: [3, 0, 0]}
  BackyardWeel: {position: [4, 0, 0]}
  BackyardGate: {position: [5, 0, 0]}
  ForestGate: {position: [6, 0, 0]}
  SubterrainDoor: {position: [7, 0, 0]}
  ForestSave: {position: [8, 0, 0]}
  SubWeelEntrance: {position: [9, 0, 0]}
  SubForestDoor: {position: [10, 0, 0]}
  SubSaveMainTemple: {position: [11, 0, 0]}
  Player:
    position: [0, 0, 50]
    tag: Player
    RigidBody: {IsKinematic: true}
    CapsuleCollider: {}
    Tarsel_PlayerControl: {}
    Tarsel_PlayerFlashlight: {MaximumEnergy: 30, CurrentEnergy: 2}
  PlayerCamera: {Camera: {}, Tarsel_PlayerCamera: {}}
)";

// Where nobody is placed: the scene's own content sets the state.
constexpr const char* Menu = R"(
objects:
  Starter: {Tarsel_SceneStarter: {}}
)";

class SceneStarter : public test::SceneTest {
protected:
    SceneStarter()
    {
        // Runs after the base constructor has written its own first scene; this one brings the
        // loading screen that loadingHidden looks up as _UI/Loading.
        writeFirstScene("", test::LoadingScreenInterface);
        write("room.yaml", Room);
        write("menu.yaml", Menu);
        std::string batch = "objects:\n  Starter:\n    Tarsel_SceneStarter:\n      SceneObjects:\n";
        // One object more than the 300 switched on at a time, so exactly one is left over for a
        // later step. The names O0 to O300 here must match those of the loop below, or the
        // references point at nothing.
        for (int i = 0; i < 301; ++i)
            batch += fmt::format("        - {{Go: O{}}}\n", i);
        for (int i = 0; i < 301; ++i)
            batch += fmt::format("  O{}: {{active: false}}\n", i);
        write("batch.yaml", batch);
        // The house, backyard, forest, subterrain and final battle all load room.yaml, so a
        // difference between them comes from the scene names alone.
        write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, B_TheStrand: menu.yaml,
  C_RainHammersGlass: batch.yaml, D_House: room.yaml, D_House_Xmas: room.yaml, E_Backyard: room.yaml,
  F_Forest: room.yaml, G_Subterrain: room.yaml, H_FinalBattle: room.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
    }

    void SetUp() override
    {
        // Has to come before the line below, because it clears the profile and TotalSaves belongs
        // to the fresh one.
        startPlaying();
        profile().TotalSaves = 1; // a new game would begin seated in the house
    }

    /// From `from` to `to` through the loader, up to the end of the start, the loading screen gone.
    void change(Scenes from, Scenes to)
    {
        // Written by hand so that the loader takes it as the scene being left, whichever scene is
        // really loaded; the table test confirms it through LastScene.
        states().CurrentScene = from;
        // With Loading set here, a later Playing can only have been set during the change.
        states().CurrentState = GameState::Loading;
        Scene::Tarsel_SceneLoader::Instance->LoadScene(to, nullptr, "");
        // ASSERT_TRUE returns from this helper alone, which is why the helper must stay void;
        // after a timeout the calling test still runs on.
        ASSERT_TRUE(playUntil([&] { return loadingHidden(); }, 12));
    }

    bool loadingHidden() { return !find("_UI/Loading")->activeSelf(); }
    engine::Vec3 player() { return find("Player")->position(); }
};

TEST_F(SceneStarter, TheSceneCameFromChoosesTheEntryAndOnlyThenIsThePlayerPlayingWithTheLoadingScreenGone)
{
    using enum Scenes;
    constexpr float Kept = 0; // as each scene's new camera begins
    struct Case {
        Scenes current, last;
        float x; ///< of the entry; -1 where nobody is placed
        float yaw = Kept; ///< given to the camera
    };
    // Each row names the scene entered first and the scene left second. The first row means: from
    // E_Backyard into D_House, the player stands at x = 2, which is HouseKitchenInside in Room,
    // and the camera gets a yaw of -180. A row without a yaw expects the camera to stay at 0, as
    // for the forest entered from the menu.
    const Case cases[] = {
        {D_House, E_Backyard, 2, -180},
        {D_House, A_Menu, 1, 200},
        {D_House, G_Subterrain, 1, 200},
        {D_House, C_RainHammersGlass, -1},
        {E_Backyard, D_House, 3, -177},
        {E_Backyard, D_House_Xmas, 3, -177},
        {E_Backyard, F_Forest, 5, 107},
        {E_Backyard, G_Subterrain, 4, 5},
        {E_Backyard, A_Menu, 3, -177}, // continuing a save made in the backyard, the camera behind the player
        {F_Forest, E_Backyard, 6, -90},
        {F_Forest, G_Subterrain, 7, 7},
        {F_Forest, A_Menu, 8},
        {G_Subterrain, E_Backyard, 9, 150},
        {G_Subterrain, F_Forest, 10, 180},
        {G_Subterrain, D_House, 11, -180},
        {D_House_Xmas, D_House, 2, -180},
        {D_House_Xmas, A_Menu, 2, -180},
        {H_FinalBattle, G_Subterrain, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", engine::enumName(c.current), engine::enumName(c.last)));
        // The order turns round here: change takes the scene left first, while the row keeps it
        // second.
        change(c.last, c.current);
        EXPECT_EQ(Player::Tarsel_PlayerCamera::Instance->CameraX(), c.x < 0 ? Kept : c.yaw);
        EXPECT_EQ(states().LastScene, c.last);
        // With no entry for the pair, the loading screen still goes, but the player stays at the
        // room's own z = 50 and the state stays at the Loading that change wrote.
        if (c.x < 0) {
            EXPECT_EQ(player(), engine::Vec3(0, 0, 50)) << "not moved";
            EXPECT_EQ(states().CurrentState, GameState::Loading);
        } else {
            EXPECT_EQ(player(), engine::Vec3(c.x, 0, 0));
            EXPECT_EQ(states().CurrentState, GameState::Playing);
        }
    }
}

TEST_F(SceneStarter, TheMenuAndTheShotScenesHideTheLoadingScreenTwoAndAHalfSecondsOnWithoutSettingPlaying)
{
    for (const Scenes scene : {Scenes::A_Menu, Scenes::B_TheStrand}) {
        SCOPED_TRACE(engine::enumName(scene));
        // Set again for each scene, so that the last check of the loop shows that nothing on the
        // way changed it.
        states().CurrentState = GameState::Loading;
        Scene::Tarsel_SceneLoader::Instance->LoadScene(scene, nullptr, "");
        // The loader passes through Empty. Waiting for that first keeps the next wait from passing
        // at once if the wanted scene was already the current one.
        ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "Empty"; }));
        ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == engine::enumName(scene); }));
        // Two seconds fall short of the two and a half, and the wait below allows two more, so the
        // screen has to go between 2 and 4 seconds after arrival.
        play(2);
        EXPECT_FALSE(loadingHidden()) << "a self-starting shot begins under it";
        ASSERT_TRUE(playUntil([&] { return loadingHidden(); }, 2));
        EXPECT_EQ(states().CurrentState, GameState::Loading);
    }
}

TEST_F(SceneStarter, TheStartSwitchesOnTheListedObjectsAndHidingSwitchesThemAllOff)
{
    // The room's list has three kinds of entry: Shelf to be switched on, Chest with Active false,
    // and one that names no object and must not disturb the others.
    change(Scenes::A_Menu, Scenes::D_House);
    EXPECT_TRUE(find("Shelf")->activeSelf());
    EXPECT_FALSE(find("Chest")->activeSelf()) << "not to be switched on";
    // Switched on by hand, since otherwise Chest would be off before the hiding and the last check
    // would show nothing.
    find("Chest")->setActive(true);
    Scene::Tarsel_SceneStarter::Instance->ShowScene(); // it hides, as it always has
    frames(2);
    EXPECT_FALSE(find("Shelf")->activeSelf());
    EXPECT_FALSE(find("Chest")->activeSelf());
}

TEST_F(SceneStarter, TheSettingsShadowQualityMakesEveryShadowSoftOrHardAndLeavesLightsWithoutShadows)
{
    using Shadows = engine::Light::Shadows;
    // Looks the light up anew on each call, because every change loads the room again with new
    // lights.
    const auto shadows = [&](const char* light) { return find<engine::Light>(light)->shadows; };
    // Set before the change, as the starter applies it on arrival. Moon begins hard and Sun soft,
    // so each of the two settings has one light to alter and one to leave as it is.
    profiles().CurrentProfileCfg->ShadowsResolution = 1;
    change(Scenes::A_Menu, Scenes::D_House);
    EXPECT_EQ(shadows("Moon"), Shadows::Soft);
    EXPECT_EQ(shadows("Sun"), Shadows::Soft);
    EXPECT_EQ(shadows("Lamp"), Shadows::None);
    profiles().CurrentProfileCfg->ShadowsResolution = 2;
    change(Scenes::A_Menu, Scenes::D_House);
    EXPECT_EQ(shadows("Moon"), Shadows::Hard);
    EXPECT_EQ(shadows("Sun"), Shadows::Hard);
    EXPECT_EQ(shadows("Lamp"), Shadows::None);
}

TEST_F(SceneStarter, ObjectsAreSwitchedOnThreeHundredAtATime)
{
    Scene::Tarsel_SceneLoader::Instance->LoadScene(Scenes::C_RainHammersGlass, nullptr, "");
    const auto on = [&] {
        int count = 0;
        for (int i = 0; i < 301; ++i)
            count += find(fmt::format("O{}", i))->activeSelf();
        return count;
    };
    // The name is tested first, so that the count does not look for O0 to O300 in a scene without
    // them. The wait ends at the first moment with anything on, which must show the whole first
    // 300.
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "C_RainHammersGlass" && on() > 0; }));
    EXPECT_EQ(on(), 300);
    frames(2);
    EXPECT_EQ(on(), 301);
}

TEST_F(SceneStarter, EntriesGiveBackTheBatteriesPlayTheirMusicOnceAndTheChristmasHouseRefillsTheTorch)
{
    // Collected and then taken out of the inventory, the battery is known to the profile but not
    // carried; entering the backyard puts it back.
    profiles().CollectObject(ObjectId::Battery, 1);
    profiles().SetObjectInventory(ObjectId::Battery, false);
    change(Scenes::D_House, Scenes::E_Backyard);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Battery));
    EXPECT_THAT(heard(), Contains("play_mx_backyard_sti_enter on Quillet_music_FTO"));
    change(Scenes::D_House, Scenes::E_Backyard);
    EXPECT_THAT(heard(), Not(Contains("play_mx_backyard_sti_enter on Quillet_music_FTO"))) << "once a profile";

    change(Scenes::E_Backyard, Scenes::F_Forest);
    EXPECT_THAT(heard(), Contains("play_mx_forest_sti_enter on Quillet_music_FTO"));
    change(Scenes::E_Backyard, Scenes::F_Forest);
    // Reading the sounds also empties the record, so the list is kept for the two checks on it.
    const auto second = heard();
    EXPECT_THAT(second, Not(Contains("play_mx_forest_sti_enter on Quillet_music_FTO")));
    EXPECT_THAT(second, Contains("play_mx_forest_amb_generic on Quillet_music_FTO")) << "every time";

    profiles().CollectObject(ObjectId::Flashlight, 1); // the player takes its energy from the profile
    // Room gives the torch 2 of 30, so a reading of 30 shows the refill, and it must reach both
    // the component and the profile.
    change(Scenes::D_House, Scenes::D_House_Xmas);
    EXPECT_EQ(find<Player::Tarsel_PlayerFlashlight>("Player")->CurrentEnergy, 30);
    EXPECT_EQ(profile().FlahsLightCurrentEnergy, 30);
}

}
