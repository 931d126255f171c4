/*
 * Brings a loaded scene to the point where it can be played. StartScene stores the callback and
 * starts showObjects, which switches the listed objects on in batches, calls SpawnPlayer,
 * schedules the callback and, after a wait, fades the loading screen. SpawnPlayer takes the
 * current and the last scene from the system states, and that pair decides the spawn spot, the
 * camera's yaw and the music. The profile manager remembers which entry music has been heard and
 * which objects were collected; the code copes without one.
 */
#include "scenes/starter/scene_starter.hpp"

#include "core/profile/profile_manager.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "interface/loading/loading.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "world/object_id.hpp"

namespace Tarsel::Scene {
namespace {

using Interaction::ObjectId;
using Player::Tarsel_PlayerCamera;
using Player::Tarsel_PlayerControl;

// Counts list entries, including those that need no change. A list of 700 pauses twice when shown,
// after entries 300 and 600, and not at all when hidden.
constexpr int ShowBatch = 300;
constexpr int HideBatch = 700;
// In seconds. The point is to give control back between batches, so that a long list isn't
// switched within one frame.
constexpr float BatchPause = 0.001f;
constexpr float CallBackDelay = 0.1f;
constexpr float LoadingStays = 2.5f;
constexpr float LoadingFade = 0.8f;

// For these SpawnPlayer sets the lights and returns, before it touches the inventory, the player's
// position or the Playing state.
constexpr Scenes UnplacedScenes[] = {
    Scenes::None, Scenes::A_Menu, Scenes::B_TheStrand, Scenes::C_RainHammersGlass, Scenes::O_Credits};

/// The camera's yaw at the backyard's kitchen door, the entry from the house and the place of the yard's saves.
constexpr float BackyardKitchenYaw = -177;

constexpr const char* ForestAmbience = "play_mx_forest_amb_generic";
constexpr const char* ForestEntry = "play_mx_forest_sti_enter";

// Null while no manager exists, so the callers test the result.
System::Tarsel_ProfileManager* profiles()
{
    return System::Tarsel_ProfileManager::Instance.get();
}

}

void SceneObjects::describe(engine::Type<SceneObjects>& type)
{
    type.field("Active", &SceneObjects::Active);
    type.field("Go", &SceneObjects::Go);
}

void Tarsel_SceneStarter::describe(engine::Type<Tarsel_SceneStarter>& type)
{
    type.field("SceneCamera", &Tarsel_SceneStarter::SceneCamera);
    type.field("Nilomar", &Tarsel_SceneStarter::Nilomar);
    type.field("SceneRoot", &Tarsel_SceneStarter::SceneRoot);
    type.field("SceneObjects", &Tarsel_SceneStarter::SceneObjects);
    type.field("PSP_HouseSaveSpot", &Tarsel_SceneStarter::PSP_HouseSaveSpot);
    type.field("PSP_HouseKitchenInside", &Tarsel_SceneStarter::PSP_HouseKitchenInside);
    type.field("PSP_HouseSubterrain", &Tarsel_SceneStarter::PSP_HouseSubterrain);
    type.field("PSP_BackyardKitchen", &Tarsel_SceneStarter::PSP_BackyardKitchen);
    type.field("PSP_BackyardWeel", &Tarsel_SceneStarter::PSP_BackyardWeel);
    type.field("PSP_BackyardGate", &Tarsel_SceneStarter::PSP_BackyardGate);
    type.field("PSP_ForestGate", &Tarsel_SceneStarter::PSP_ForestGate);
    type.field("PSP_SubterrainDoor", &Tarsel_SceneStarter::PSP_SubterrainDoor);
    type.field("PSP_ForestSave", &Tarsel_SceneStarter::PSP_ForestSave);
    type.field("PSP_SubWeelEntrance", &Tarsel_SceneStarter::PSP_SubWeelEntrance);
    type.field("PSP_SubForestDoor", &Tarsel_SceneStarter::PSP_SubForestDoor);
    type.field("PSP_SubHouseBasement", &Tarsel_SceneStarter::PSP_SubHouseBasement);
    type.field("PSP_SubSaveMainTemple", &Tarsel_SceneStarter::PSP_SubSaveMainTemple);
    type.method("ShowScene", &Tarsel_SceneStarter::ShowScene);
    type.method("HideScene", &Tarsel_SceneStarter::HideScene);
}

void Tarsel_SceneStarter::onCreate()
{
    // The newest starter replaces the one before it; the comparison keeps a starter from removing
    // itself.
    if (Instance && Instance.get() != this)
        Instance->remove();
    Instance = *this;
}

void Tarsel_SceneStarter::StartScene(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    // Has to come first: an earlier showObjects waiting between two batches would otherwise run on
    // beside the new one and place the player a second time.
    stopRoutines();
    // Kept in members because showObjects reads them only after the last batch.
    callbackObj = obj;
    callbackMethod = callBack;
    start(showObjects());
}

void Tarsel_SceneStarter::ShowScene()
{
    start(hideObjects());
}

void Tarsel_SceneStarter::HideScene()
{
    start(hideObjects());
}

engine::Routine Tarsel_SceneStarter::showObjects()
{
    int counted = 0;
    for (std::size_t i = 0; i < SceneObjects.size(); ++i) {
        // Fetched by index in each pass, so no reference or iterator into the list is held across
        // the pause.
        const auto& entry = SceneObjects[i];
        // An entry with Active unset is left as it is, not switched off.
        if (entry.Go && entry.Active && !entry.Go->activeSelf())
            entry.Go->setActive(true);
        // The second test drops the pause after the last entry: 600 entries wait once, after the
        // 300th.
        if (++counted == ShowBatch && i + 1 < SceneObjects.size()) {
            counted = 0;
            co_await engine::seconds(BatchPause);
        }
    }
    // Waits for the whole list, so that spawn spots and surroundings listed there are already on
    // when the player arrives.
    SpawnPlayer();
    if (const auto& manager = System::Tarsel_SystemManager::Instance)
        manager->SetupProfileCamera();
    // A null object or an empty name means that nobody is called. The call is due after 0.1
    // seconds, while the loading screen still stands for its 2.5.
    if (callbackObj && !callbackMethod.empty())
        callbackObj->callLater(callbackMethod, CallBackDelay);
    co_await engine::seconds(LoadingStays);
    if (const auto& loading = Menu::Tarsel_Loading::Instance)
        loading->HideLoading(LoadingFade);
}

engine::Routine Tarsel_SceneStarter::hideObjects()
{
    int counted = 0;
    for (std::size_t i = 0; i < SceneObjects.size(); ++i) {
        const auto& entry = SceneObjects[i];
        // Active isn't looked at here, so objects that the start left alone are switched off as
        // well.
        if (entry.Go && entry.Go->activeSelf())
            entry.Go->setActive(false);
        if (++counted == HideBatch && i + 1 < SceneObjects.size()) {
            counted = 0;
            co_await engine::seconds(BatchPause);
        }
    }
}

engine::Routine Tarsel_SceneStarter::SetLightSettings()
{
    const auto* manager = profiles();
    // A ShadowsResolution of 1 gives soft shadows and 2 gives hard ones; without a manager or a
    // profile configuration the choice is soft.
    const bool soft = !manager || !manager->CurrentProfileCfg || manager->CurrentProfileCfg->ShadowsResolution < 2;
    using Shadows = engine::Light::Shadows;
    for (const engine::Ref<engine::Light>& light : engine::findComponents<engine::Light>()) {
        // Lights that cast no shadows stay that way; what changes is the kind of shadow on the
        // others.
        if (!light || light->shadows == Shadows::None)
            continue;
        light->shadows = soft ? Shadows::Soft : Shadows::Hard;
    }
    co_await engine::endOfFrame();
}

// The name is taken by value because the routine outlives the call that starts it: after the wait,
// a reference could point to a string that is gone.
engine::Routine Tarsel_SceneStarter::playSceneMusic(std::string music, bool save)
{
    const engine::Ref<engine::Object> speaker = engine::createObject("Quillet_music_FTO");
    co_await engine::seconds(0.5f);
    // Tested after the wait, since the speaker may have been destroyed in that half second.
    if (speaker)
        engine::audio().post(music, speaker);
    // Recorded after the post, so a routine stopped during the wait doesn't count the music as
    // heard.
    if (auto* manager = profiles(); save && manager)
        manager->SaveMusicPlayed(music);
    if (const auto& achievements = System::Tarsel_Achievements::Instance; achievements && music == ForestEntry)
        achievements->UnlockAchievement(System::Tarsel_Achievements::Achievement::OUTSIDE_GARDEN);
}

void Tarsel_SceneStarter::playSceneMusicOnce(const std::string& music)
{
    // Without a manager nothing remembers what was played, so the music starts on each such entry.
    if (const auto* manager = profiles(); !manager || !manager->HasMusicPlayed(music))
        start(playSceneMusic(music, true));
}

void Tarsel_SceneStarter::getDefaultSaveRespawn(Scenes scene, engine::Vec3& position, engine::Quat& rotation) const
{
    // Origin and identity rotation are the answer for a scene without a case below, and for one
    // whose spot isn't set.
    position = engine::Vec3(0);
    rotation = engine::Quat(1, 0, 0, 0);
    const auto take = [&](const engine::Ref<engine::Object>& spot, std::optional<float> yaw) {
        if (!spot)
            return;
        position = spot->position();
        // A given yaw replaces the spot's whole rotation, pitch and roll included.
        rotation = yaw ? engine::fromEuler(0, *yaw, 0) : spot->rotation();
    };
    switch (scene) {
    case Scenes::D_House:
        take(PSP_HouseSaveSpot, 200.0f);
        break;
    case Scenes::E_Backyard:
        take(PSP_BackyardKitchen, std::nullopt);
        break;
    case Scenes::F_Forest:
        take(PSP_ForestSave, std::nullopt);
        break;
    case Scenes::G_Subterrain:
        take(PSP_SubSaveMainTemple, 163.0f);
        break;
    default:
        break;
    }
}

void Tarsel_SceneStarter::SpawnPlayer()
{
    const auto& states = System::Tarsel_SystemStates::Instance;
    if (!states)
        return;
    // Started before the scene is examined, so scenes that place no player get their shadows set
    // too.
    start(SetLightSettings());
    const Scenes current = states->CurrentScene;
    const Scenes last = states->LastScene;
    const auto& player = Tarsel_PlayerControl::Instance;
    if (std::ranges::find(UnplacedScenes, current) != std::end(UnplacedScenes) || !Nilomar || !player)
        return;

    auto* manager = profiles();
    if (manager) {
        manager->CheckPuzzles();
        for (const ObjectId id : {ObjectId::BatteryCharger, ObjectId::Battery}) {
            // Puts a collected charger or battery back into the inventory if it is missing there;
            // one never collected isn't given.
            if (manager->CollectedObject(id) && !manager->IsObjectAtInventory(id))
                manager->SetObjectInventory(id, true);
        }
    }

    // Here the player stays where the scene has him: no spot, no music and no change to Playing.
    // The inventory step above has already run.
    if ((current == Scenes::D_House && last == Scenes::C_RainHammersGlass) || current == Scenes::H_FinalBattle
        || current == Scenes::I_FinalCutscene)
        return;

    engine::Vec3 position(0);
    engine::Quat rotation(1, 0, 0, 0);
    const auto& camera = Tarsel_PlayerCamera::Instance;
    // The yaw turns the camera, while the spot's own rotation goes to the player's root. The
    // camera is turned even if the spot is missing; the position then stays at the origin and the
    // error is logged.
    const auto enter = [&](const engine::Ref<engine::Object>& spot, std::optional<float> yaw) {
        if (yaw && camera)
            camera->SetManualRotation(*yaw);
        if (spot) {
            position = spot->position();
            rotation = spot->rotation();
        } else {
            engine::logError("{}: the entry of this scene has no spawn point", object().name());
        }
    };
    // Posts up to three events on the player's camera, the generic one in any case. With
    // MoonchildAlive set and the SwanHeart collected, drone, generic and final go out in that
    // order.
    const auto subterrainMusic = [&] {
        const auto& eye = player->PComponents.Camera;
        const auto post = [&](const char* event) {
            if (eye)
                eye->postSound(event);
        };
        if (manager && manager->CurrentProfile && manager->CurrentProfile->MoonchildAlive)
            post("play_mx_subterrain_amb_drone");
        post("play_mx_subterrain_amb_generic");
        if (manager && manager->CollectedObject(ObjectId::SwanHeart))
            post("play_mx_subterrain_amb_final");
    };

    // The last scene picks the entry. For F_Forest, coming from E_Backyard gives PSP_ForestGate
    // with yaw -90, from G_Subterrain PSP_SubterrainDoor with yaw 7, and otherwise PSP_ForestSave
    // with the camera not turned.
    switch (current) {
    case Scenes::D_House:
        if (last == Scenes::E_Backyard)
            enter(PSP_HouseKitchenInside, -180.0f);
        else
            enter(PSP_HouseSaveSpot, 200.0f);
        break;
    case Scenes::E_Backyard:
        if (last == Scenes::D_House || last == Scenes::D_House_Xmas) {
            enter(PSP_BackyardKitchen, BackyardKitchenYaw);
            playSceneMusicOnce("play_mx_backyard_sti_enter");
        } else if (last == Scenes::F_Forest) {
            enter(PSP_BackyardGate, 107.0f);
        } else if (last == Scenes::G_Subterrain) {
            enter(PSP_BackyardWeel, 5.0f);
        } else {
            // A save made in the backyard: the player continues at its save point, by the kitchen door, with the
            // camera behind him as when he comes out of it.
            if (camera)
                camera->SetManualRotation(BackyardKitchenYaw);
            // Gives the same spot as the entry from the house, but logs nothing if it is unset.
            getDefaultSaveRespawn(current, position, rotation);
        }
        break;
    case Scenes::F_Forest:
        if (last == Scenes::E_Backyard) {
            enter(PSP_ForestGate, -90.0f);
            playSceneMusicOnce(ForestEntry);
        } else if (last == Scenes::G_Subterrain) {
            enter(PSP_SubterrainDoor, 7.0f);
        } else {
            enter(PSP_ForestSave, std::nullopt);
        }
        // Plays on each arrival and isn't recorded, unlike the entry music. On the first arrival
        // from the backyard both are started, each with its own speaker.
        start(playSceneMusic(ForestAmbience, false));
        break;
    case Scenes::G_Subterrain:
        if (last == Scenes::E_Backyard)
            enter(PSP_SubWeelEntrance, 150.0f);
        else if (last == Scenes::F_Forest)
            enter(PSP_SubForestDoor, 180.0f);
        else
            enter(PSP_SubSaveMainTemple, -180.0f);
        subterrainMusic();
        break;
    case Scenes::D_House_Xmas:
        enter(PSP_HouseKitchenInside, -180.0f);
        // The profile's stored energy and the live one are filled together, so that they agree.
        if (const auto& flashlight = player->PFlashLight) {
            if (manager && manager->CurrentProfile)
                manager->CurrentProfile->FlahsLightCurrentEnergy = flashlight->MaximumEnergy;
            flashlight->CurrentEnergy = flashlight->MaximumEnergy;
        }
        break;
    default:
        // The scenes that getDefaultSaveRespawn knows have their own cases above, so a scene that
        // gets here is given the origin and identity rotation.
        getDefaultSaveRespawn(current, position, rotation);
        break;
    }

    engine::Object& root = player->PComponents.PTransform ? *player->PComponents.PTransform : player->object();
    root.setPosition(position);
    root.setRotation(rotation);
    // Last, so that play begins with the player already at his entry.
    states->SetPlayingState();
}

}
