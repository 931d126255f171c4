/*
 * Lets the player leave a scene through a portal. Trigger contact leads to checkInteraction, which
 * after a press of Interact starts waitToAsk; the prompt's answer comes back through LoadNow,
 * which either frees the portal again or prepares the profile and calls the scene loader.
 * isLoadingScene spans this whole path and keeps a second question from starting. The route table
 * supplies the question, the target and the sounds, and the house routes may be redirected to the
 * Christmas version.
 */
#include "scenes/portals/scene_portal.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/control/player_control.hpp"
#include "scenes/loader/scene_loader.hpp"

namespace Tarsel::Scene {
namespace {

using Route = Tarsel_ScenePortal::Scenes;
using Questions = System::Tarsel_LanguageDefinition::GameInteractions;

// The question is a pointer to a member, not a text, so its wording is looked up in texts() at the
// moment of asking.
struct RouteRow {
    std::string Questions::*question;
    Tarsel::Scenes target; ///< the house routes may go to its Christmas night instead
    std::vector<std::string_view> sounds;
};

// The table is built on the first call and lives until the program ends, so the returned pointer
// stays valid across waits. A route without a row gives null, which callers must test.
const RouteRow* routeOf(Route route)
{
    using enum Tarsel::Scenes;
    // The last two routes have no question of their own and borrow these.
    static const std::map<Route, RouteRow> table{
        {Route::HouseToBackyard,
            {&Questions::HouseToBackyardQuestion, E_Backyard, {"play_sx_env_tranistion_house_to_garden"}}},
        {Route::HouseToSubterrain,
            {&Questions::HouseToSubterrainQuestion, G_Subterrain, {"play_sx_env_tranistion_house_to_temple"}}},
        {Route::BackyardToHouse,
            {&Questions::BackyardToHouseQuestion, D_House, {"play_sx_env_tranistion_garden_to_house"}}},
        {Route::BackyardToForest,
            {&Questions::BackyardToForestQuestion, F_Forest, {"play_sx_env_transition_forestgate"}}},
        {Route::BackyardToSubterrain,
            {&Questions::BackyardToSubterrainQuestion, G_Subterrain, {"play_sx_env_tranistion_garden_to_temple"}}},
        {Route::ForestToSubterrain,
            {&Questions::ForestToSubterrainQuestion, G_Subterrain, {"play_sx_env_tranistion_forest_to_temple"}}},
        {Route::ForestToBackyard,
            {&Questions::ForestToBackyardQuestion, E_Backyard, {"play_sx_env_transition_forestgate"}}},
        {Route::SubterrainToForest,
            {&Questions::SubterrainToForestQuestion, F_Forest, {"play_sx_env_tranistion_temple_to_forest"}}},
        {Route::SubterrainToBackyard,
            {&Questions::SubterrainToForestQuestion, E_Backyard, {"play_sx_env_tranistion_temple_to_garden"}}},
        {Route::SubterrainToHouse,
            {&Questions::SubterrainToHouseQuestion, D_House, {"play_sx_env_tranistion_temple_to_house"}}},
        {Route::SubterrainToFinalBattle,
            {&Questions::SubterrainToHouseQuestion, H_FinalBattle,
                {"stop_sx_env_end_portal", "play_sx_env_tranistion_portal"}}},
    };
    const auto found = table.find(route);
    return found == table.end() ? nullptr : &found->second;
}

void subtitle(const std::string& text, float seconds)
{
    if (IGUI::Tarsel_HelperMessage::Instance)
        IGUI::Tarsel_HelperMessage::Instance->ShowSubtitle(text, seconds);
}

bool playerHurtOrDead()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    return player && (player->PStates.IsRecivingDamage || player->PStates.IsDying || player->PStates.IsDead);
}

/// A collected object that is missing from the inventory goes back into it.
void giveBack(ObjectId id)
{
    if (profiles().CollectedObject(id) && !profiles().IsObjectAtInventory(id))
        profiles().SetObjectInventory(id, true);
}

}

void Tarsel_ScenePortal::describe(engine::Type<Tarsel_ScenePortal>& type)
{
    type.field("CanLoadScene", &Tarsel_ScenePortal::CanLoadScene);
    type.field("GoToScene", &Tarsel_ScenePortal::GoToScene);
    type.field("Gate", &Tarsel_ScenePortal::Gate);
    type.readable("isLoadingScene", &Tarsel_ScenePortal::isLoadingScene);
    // waitToAsk passes this name to the prompt as a string, so the two must be changed together.
    type.method("LoadNow", &Tarsel_ScenePortal::LoadNow);
}

void Tarsel_ScenePortal::checkInteraction(const engine::Collider& other)
{
    // A blocked portal does not react at all, except for HouseToBackyard, which goes on to the
    // locked-door message below.
    if (!CanLoadScene && GoToScene != Scenes::HouseToBackyard)
        return;
    // Only in play: not under the pause menu, a question or while dying.
    if (isLoadingScene || !isPlayer(other) || !isPlaying() || !engine::input().pressed("Interact"))
        return;
    if (CanLoadScene) {
        // The order matters: canOpenForestGateToSub shows a subtitle when it refuses, and this
        // must not happen while the player is turned away.
        if (isPlayerFacing() && canOpenForestGateToSub()) {
            // Set before the wait, because onTriggerStay keeps calling in the meantime and another
            // press would start a second question.
            isLoadingScene = true;
            start(waitToAsk());
        }
        return;
    }
    subtitle(texts().Game_Interactions.LockedDoor, lockedSeconds);
    postSound("play_sx_env_door_metal_light_close");
}

bool Tarsel_ScenePortal::isPlayerFacing() const
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    const engine::Ref<engine::Object> root = player ? player->PComponents.PTransform : nullptr;
    return CanLoadScene && root && isFacing(*root, object().position(), facingDegrees);
}

// Only the gate type ForestToSubterrain can refuse, and it needs a live profile with the gate
// marked open. A refusal also tells the player that the door is locked, so this is more than a
// query.
bool Tarsel_ScenePortal::canOpenForestGateToSub() const
{
    if (Gate != GateType::ForestToSubterrain)
        return true;
    const System::Tarsel_Profile* profile = liveProfile();
    if (profile && profile->SubterrainForestGateIsOpen)
        return true;
    subtitle(texts().Game_Interactions.LockedDoor, gateLockedSeconds);
    return false;
}

engine::Routine Tarsel_ScenePortal::waitToAsk()
{
    co_await engine::seconds(askDelay);
    // Hurt or dead meanwhile: nothing is asked, and the portal stays usable.
    if (playerHurtOrDead()) {
        isLoadingScene = false;
        co_return;
    }
    const RouteRow* route = routeOf(GoToScene);
    const std::string question = route ? texts().Game_Interactions.*route->question : "";
    // Leaving the playing state makes checkInteraction ignore further presses while the question
    // is up; a no in LoadNow sets it back.
    setGameState(GameState::Question);
    if (IGUI::Tarsel_YesOrNoPrompt::Instance)
        IGUI::Tarsel_YesOrNoPrompt::Instance->ShowQuestion(question, object(), "LoadNow");
}

void Tarsel_ScenePortal::LoadNow(bool v)
{
    if (!v) {
        setGameState(GameState::Playing);
        // The flag is held for idleDelay after a no, so that the question does not return at once.
        // Leaving the trigger clears it earlier.
        start(waitToIdle());
        return;
    }
    // Set again although waitToAsk began with it set, since onTriggerExit may have cleared it
    // while the question was open.
    isLoadingScene = true; // until the scene is replaced
    // Coming up from the subterrain opens the gate for good in the profile, which is what
    // canOpenForestGateToSub reads on the forest side.
    if (Gate == GateType::SubterrainToForest) {
        if (System::Tarsel_Profile* profile = liveProfile())
            profile->SubterrainForestGateIsOpen = true;
    }
    giveBack(ObjectId::BatteryCharger);
    giveBack(ObjectId::Battery);
    const RouteRow* route = routeOf(GoToScene);
    if (!route)
        return;
    Tarsel::Scenes target = route->target;
    const bool intoHouse = GoToScene == Scenes::BackyardToHouse || GoToScene == Scenes::SubterrainToHouse;
    // intoHouse is tested first because canLoadXmasHouse changes the profile when it succeeds; on
    // other routes the key must not be touched.
    if (intoHouse && canLoadXmasHouse())
        target = Tarsel::Scenes::D_House_Xmas;
    if (Tarsel_SceneLoader::Instance)
        Tarsel_SceneLoader::Instance->LoadScene(target, nullptr, "");
    // After the loader has stopped every sound.
    for (std::string_view sound : route->sounds)
        postSound(sound);
}

// Holds when all glyphs are owned, the SwanHeart is not yet collected and the ChristmasCode is
// unsolved. On success it also takes the ArtRoomKey from the player, marking it neither collected
// nor in the inventory, so call it only when the Christmas house is really about to load.
bool Tarsel_ScenePortal::canLoadXmasHouse() const
{
    if (!profiles().HasAllGlyphs() || profiles().CollectedObject(ObjectId::SwanHeart)
        || profiles().IsPuzzleSolved(PuzzleId::ChristmasCode))
        return false;
    if (System::Tarsel_Profile* profile = liveProfile()) {
        if (auto* key = entryAt(profile->Objects, ObjectId::ArtRoomKey)) {
            key->Collected = false;
            key->AtInventory = false;
        }
    }
    return true;
}

engine::Routine Tarsel_ScenePortal::waitToIdle()
{
    co_await engine::seconds(idleDelay);
    isLoadingScene = false;
}

void Tarsel_ScenePortal::onTriggerExit(engine::Collider& other)
{
    if (isPlayer(other))
        isLoadingScene = false;
}

}
