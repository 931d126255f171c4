// The console's commands: what each one does to the running game.

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"
#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "devtools/console/console.hpp"
#include "devtools/console/interest_point_teleporter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/performance_monitor.hpp"
#include "player/actions/player_actions.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "scenes/loader/scene_loader.hpp"

namespace Tarsel::System {
namespace {

constexpr int LastPage = 40;
constexpr int GasGallons = 3; ///< that "HAVE ALL ITEMS" gives

}

// After true the callers use liveProfile() without a further check. The manager is tested first,
// so liveProfile is not asked when there is none.
bool Tarsel_Console::hasProfile()
{
    if (Tarsel_ProfileManager::Instance && liveProfile())
        return true;
    say(SystemC, "] No profile loaded");
    return false;
}

void Tarsel_Console::showFlashlightAndBackpack()
{
    // HaveAllItems gets here with nothing but a profile, so there may be no player to show the
    // things on.
    if (!CPlayer)
        return;
    if (CPlayer->PFlashLight)
        setActive(CPlayer->PFlashLight->FLightGO, true);
    setActive(CPlayer->PBackPack.BackackGO, true);
}

void Tarsel_Console::KillNilo()
{
    if (!canCheat())
        return;
    say(SystemC, "] Poor Nilo is going to DIE now!");
    CPlayer->Die();
}

void Tarsel_Console::unlockGlyph(Glyphs glyph)
{
    if (!hasProfile())
        return;
    // The record is changed in the live profile itself, as glyphs is a reference. A glyph without
    // a record there is passed over silently.
    auto& glyphs = liveProfile()->Glyphs;
    const auto record = std::ranges::find(glyphs, static_cast<int>(glyph), &Tarsel_ProfileGlyphs::Id);
    if (record != glyphs.end())
        record->Unlocked = true;
}

// The check up front keeps a refusal whole: without it UnlimitedLife and UnlimitedFlashlight would
// each log one, and the items and glyphs, which need just a profile, would still be given to a
// dead player.
void Tarsel_Console::FastUnlock()
{
    if (!canCheat())
        return;
    UnlimitedLife();
    UnlimitedFlashlight();
    HaveAllItems();
    HaveAllGlyphs();
    UnlimitedFL();
}

void Tarsel_Console::UnlimitedLife()
{
    if (!canCheat())
        return;
    // Each run flips the flag, so a second run switches the cheat off again; through the reference
    // the message reports the new value.
    bool& on = CPlayer->PStates.CHE_MaximumLife;
    on = !on;
    sayToggle("Unlimited Life", on);
}

void Tarsel_Console::UnlimitedFlashlight()
{
    if (!canCheat())
        return;
    bool& on = CPlayer->PStates.CHE_MaximumFlashlight;
    on = !on;
    sayToggle("Unlimited Flashlight", on);
}

void Tarsel_Console::NoAmuletDelay()
{
    if (!canCheat())
        return;
    bool& on = CPlayer->PStates.CHE_NoAmuletDelay;
    on = !on;
    sayToggle("No Amulet Delay", on);
}

void Tarsel_Console::InvisibleToEnemy()
{
    if (!canCheat())
        return;
    bool& on = CPlayer->PStates.CHE_InvisibleToEnemy;
    on = !on;
    sayToggle("Invisible to Enemy", on, "");
}

void Tarsel_Console::DeactivateAllEnemy()
{
    if (!canCheat())
        return;
    // There is no way back from here: a second run does not switch the creatures on again.
    for (const engine::Ref<XUAI::XUAI>& creature : engine::findComponents<XUAI::XUAI>())
        creature->object().setActive(false);
}

void Tarsel_Console::TeleportNextInterestPoint()
{
    if (!canCheat())
        return;
    if (const auto teleporter = engine::findComponent<CheatInterestPointTeleporter>())
        teleporter->TeleportNextPointOfInterest(CPlayer->object());
}

void Tarsel_Console::HaveAllItems()
{
    if (!hasProfile())
        return;
    for (Tarsel_ProfileObject& record : liveProfile()->Objects) {
        // Skipping what is already collected keeps its count: one GasGallon held before the
        // command stays one, while an uncollected record gets 3. The entrance key is left out
        // altogether.
        const auto id = static_cast<ObjectId>(record.Id);
        if (id == ObjectId::Entrancekey || profiles().CollectedObject(id))
            continue;
        record.Collected = true;
        record.AtInventory = true;
        record.Count = id == ObjectId::GasGallon ? GasGallons : 1;
    }
    showFlashlightAndBackpack();
}

void Tarsel_Console::HaveAllGlyphs()
{
    if (!hasProfile())
        return;
    // Rebirth is left as it is, neither unlocked nor locked.
    for (Tarsel_ProfileGlyphs& record : liveProfile()->Glyphs) {
        if (record.Id != static_cast<int>(Glyphs::Rebirth))
            record.Unlocked = true;
    }
}

void Tarsel_Console::UnlimitedFL()
{
    if (isPlaying())
        say(SystemC, "] Unlimited Flashlight active");
    else
        say(ErrorC, "] You must be playing to execute this command");
}

void Tarsel_Console::HideShowNilo()
{
    // canCheat is tested before the list because it also proves that CPlayer is there. The first
    // renderer then answers for all of them: its state decides which way the switch goes.
    if (!canCheat() || CPlayer->PlayerMeshRenderer.empty())
        return;
    const engine::Ref<engine::Renderer>& first = CPlayer->PlayerMeshRenderer.front();
    if (!first)
        return;
    const bool shown = first->enabled();
    say(shown ? SystemC : ErrorC, shown ? "] Hiding nilo!" : "] Showing Nilo");
    CPlayer->RenderPlayerOnOff(!shown);
}

void Tarsel_Console::FreeCamera()
{
    if (!canCheat() || !CPlayer->PComponents.Camera)
        return;
    bool& on = CPlayer->PComponents.Camera->FreeCameraEnabled;
    on = !on;
    say(on ? SystemC : ErrorC, on ? "] Free camera enabled!" : "] Free camera disabled");
}

// The flag belongs to the system manager, yet the command also asks for a living player with a
// camera.
void Tarsel_Console::ShowFPS()
{
    if (!canCheat() || !CPlayer->PComponents.Camera || !Tarsel_SystemManager::Instance)
        return;
    bool& on = Tarsel_SystemManager::Instance->SHOW_FPS;
    on = !on;
    say(on ? SystemC : ErrorC, on ? "] FPS Counter Enabled!" : "] FPS Counter Disabled");
}

void Tarsel_Console::HaveAllPages()
{
    if (!hasProfile())
        return;
    for (int page = 1; page <= LastPage; ++page)
        profiles().CollectPage(page);
}

void Tarsel_Console::HideShowPlotto()
{
    engine::ui::performanceMonitor().toggle();
}

void Tarsel_Console::AddLifeSlot()
{
    if (!hasProfile())
        return;
    // The profile gets the three halves even without a player; the slot is added to a player who
    // is there.
    for (const ObjectId half : {ObjectId::OrbHalf1, ObjectId::OrbHalf2, ObjectId::OrbHalf3})
        profiles().CollectObject(half, 1);
    if (CPlayer && CPlayer->PActions)
        CPlayer->PActions->AddNewHealthSlot();
}

void Tarsel_Console::KillDoll()
{
    using AI::Tarsel_BlueFairyInstantiator;
    const auto& spawner = Tarsel_BlueFairyInstantiator::Instance;
    // All three must hold before the brain is read: a spawner, its InGame state and a creature.
    if (!spawner || spawner->CurrentState != Tarsel_BlueFairyInstantiator::RespawnState::InGame
        || !spawner->BlueFairyAI) {
        say(SystemC, "] There are no dolls to kill");
        return;
    }
    const auto& brain = spawner->BlueFairyAI->Brain;
    // A brain that is not active is left alone, without a message.
    if (brain && brain->Active)
        brain->Die();
}

void Tarsel_Console::UnlockAllDoors()
{
    if (!hasProfile())
        return;
    for (Tarsel_ProfileDoor& door : liveProfile()->GameDoors)
        door.IsLocked = false;
    say(SystemC, "] All doors unlocked");
}

void Tarsel_Console::HaveBasicItems()
{
    // A missing profile is reported by hasProfile, a missing player is not. Both are needed before
    // anything is collected, unlike in HaveAllItems, which fills the profile without a player.
    if (!hasProfile() || !CPlayer)
        return;
    for (const ObjectId item : {ObjectId::Flashlight, ObjectId::Backpack, ObjectId::OldGodsAmulet})
        profiles().CollectObject(item, 1);
    showFlashlightAndBackpack();
}

void Tarsel_Console::TeleportToScene(Scenes scene)
{
    using Scene::Tarsel_SceneLoader;
    using Load = void (Tarsel_SceneLoader::*)(const engine::Ref<engine::Component>&, const std::string&);
    // Each scene is paired with the loader's method for it: F_Forest is found in the third pair
    // and calls Forest(nullptr, ""). A scene without a pair loads nothing, apart from
    // I_FinalCutscene, which goes straight to LoadScene.
    static constexpr std::pair<Scenes, Load> Loads[] = {
        {Scenes::D_House, &Tarsel_SceneLoader::House},
        {Scenes::E_Backyard, &Tarsel_SceneLoader::Backyard},
        {Scenes::F_Forest, &Tarsel_SceneLoader::Forest},
        {Scenes::G_Subterrain, &Tarsel_SceneLoader::Subterrain},
        {Scenes::D_House_Xmas, &Tarsel_SceneLoader::XmasHouse},
        {Scenes::H_FinalBattle, &Tarsel_SceneLoader::FinalBattle},
    };
    const engine::Ref<Tarsel_SceneLoader>& loader = Tarsel_SceneLoader::Instance;
    if (!loader)
        return;
    if (scene == Scenes::I_FinalCutscene)
        return loader->LoadScene(scene, nullptr, "");
    const auto load = std::ranges::find(Loads, scene, &std::pair<Scenes, Load>::first);
    if (load != std::end(Loads))
        (loader.get()->*load->second)(nullptr, "");
}

}
