/*
 * Runs the boss's death scene from placement to reward. PlayShot places the boss and the player
 * and takes the player out of physics; EventOne dissolves the boss and fades Ramko in; onFinish
 * gives the player back and hands out what the fight earns. onStart prepares the fade by
 * collecting the renderers that RevealRamko later works through. EventOne and onFinish both go
 * through dissolveBoss, whose flag lets the dissolve be sent once. Beside this, onLateFrame blends
 * the hand IK in and out while the camera rig is enabled.
 */
#include "scenes/shots/thebes_shot.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "engine/animation/ik.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/renderer.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "player/movement/player_physics.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "scenes/shots/shot_steps.hpp"
#include "world/mistic/barriers/death_plant.hpp"

namespace Tarsel::SceneShots {
namespace {

constexpr std::string_view DissolveAmount = "_DissolveAmount";

void setDissolve(const std::vector<engine::Ref<engine::Renderer>>& renderers, float amount)
{
    // Empty references and materials without the property are passed over, so the list may mix
    // renderers that dissolve with others that don't.
    for (const auto& renderer : renderers) {
        if (renderer && renderer->material()->hasProperty(DissolveAmount))
            renderer->material()->setFloat(DissolveAmount, amount);
    }
}

}

void Tarsel_SceneShot_ThebesDeath::describe(engine::Type<Tarsel_SceneShot_ThebesDeath>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("ThebesAI", &Tarsel_SceneShot_ThebesDeath::ThebesAI);
    type.field("Thebes", &Tarsel_SceneShot_ThebesDeath::Thebes);
    type.field("NiloPos", &Tarsel_SceneShot_ThebesDeath::NiloPos);
    type.field("ThebesPos", &Tarsel_SceneShot_ThebesDeath::ThebesPos);
    type.field("Ramko", &Tarsel_SceneShot_ThebesDeath::Ramko);
    type.field("RightHandIkTarget", &Tarsel_SceneShot_ThebesDeath::RightHandIkTarget);
    type.field("LeftHandIkTarget", &Tarsel_SceneShot_ThebesDeath::LeftHandIkTarget);
    type.field("FBBIK", &Tarsel_SceneShot_ThebesDeath::FBBIK);
    type.field("Brain", &Tarsel_SceneShot_ThebesDeath::Brain);
    type.field("PostFX", &Tarsel_SceneShot_ThebesDeath::PostFX);
    type.field("Portals", &Tarsel_SceneShot_ThebesDeath::Portals);
    type.field("DeathPlant", &Tarsel_SceneShot_ThebesDeath::DeathPlant);
    type.field("WellBlood", &Tarsel_SceneShot_ThebesDeath::WellBlood);
    type.field("Reward_UI3D", &Tarsel_SceneShot_ThebesDeath::Reward_UI3D);
    type.field("Reward_ID", &Tarsel_SceneShot_ThebesDeath::Reward_ID);
    type.readable("handIkW", &Tarsel_SceneShot_ThebesDeath::handIkW);
}

void Tarsel_SceneShot_ThebesDeath::onStart()
{
    useVoiceGroup(&VoiceOver::Tarsel_VoiceOver::INGAME_10_Ramko_s_dialogue);
    // Only what is shown now fades in later.
    dissolver = Ramko ? Ramko->getAllInChildren<engine::Renderer>(engine::Inactive::Skip)
                      : std::vector<engine::Ref<engine::Renderer>>{};
    // 1 is the value from which RevealRamko counts down, so Ramko already has it when EventOne
    // switches him on.
    setDissolve(dissolver, 1);
    // Has to come after the search above: that skips inactive objects, and hiding Ramko first
    // would leave nothing to fade.
    setActive(Ramko, false);
}

void Tarsel_SceneShot_ThebesDeath::PlayShot()
{
    if (Ramko)
        Ramko->setLocalPosition({});
    switchRig(Brain, PostFX, true);
    setActive(Thebes, true);
    placeAt(Thebes, ThebesPos);
    if (const auto& player = Player::Tarsel_PlayerControl::Instance) {
        storeFlashlight();
        Tarsel::setEnabled(player->PPhysics, false);
        if (const auto& body = player->PComponents.RigidBody) {
            body->Drag = 0;
            // Forces don't move a kinematic body, so the player stays where he is placed below
            // until onFinish makes the body dynamic again.
            body->setKinematic(true);
        }
        placeAt(playerRoot(), NiloPos);
    }
    // Called after the placement, so that whatever the base starts finds the boss and the player
    // in position.
    Tarsel_SceneShot::PlayShot();
    if (System::Tarsel_Achievements::Instance)
        System::Tarsel_Achievements::Instance->SetProgression(
            System::Tarsel_Achievements::Progression::KING_OF_THEBES, 1);
}

void Tarsel_SceneShot_ThebesDeath::EventOne()
{
    setActive(Ramko, true);
    dissolveBoss();
}

void Tarsel_SceneShot_ThebesDeath::dissolveBoss()
{
    // Without the boss's brain the flag stays unset, so a later call can still send the event.
    if (dissolveSent_ || !ThebesAI || !ThebesAI->Brain)
        return;
    dissolveSent_ = true;
    ThebesAI->Brain->OnAnimatorEventReceived("Dissolve");
    start(RevealRamko());
}

engine::Routine Tarsel_SceneShot_ThebesDeath::RevealRamko()
{
    if (dissolver.empty()) {
        dissolver.clear();
        co_return;
    }
    float amount = 1;
    for (;;) {
        // The clamp makes the last value written exactly 0, however long the final frame was.
        amount = std::max(0.0f, amount - revealRate * engine::deltaTime());
        setDissolve(dissolver, amount);
        co_await engine::endOfFrame();
        // Tested after the value is set and the frame has ended, so the final 0 is applied before
        // the loop stops.
        if (amount <= 0)
            break;
    }
    dissolver.clear();
}

void Tarsel_SceneShot_ThebesDeath::onLateFrame()
{
    // While the rig is off, the weights stay as they were last written.
    if (!Brain || !Brain->enabled() || !FBBIK)
        return;
    const float step = engine::deltaTime();
    const auto shown = [](const engine::Ref<engine::Object>& target) { return target && target->activeInHierarchy(); };
    // One visible target is enough: both hands share a single weight.
    if (shown(RightHandIkTarget) || shown(LeftHandIkTarget)) {
        FBBIK->setEnabled(true);
        // The weight moves by 1 a second. A target shown for half a second brings it to 0.5, and
        // hiding it then takes another half second to return to 0.
        handIkW = std::min(1.0f, handIkW + step);
    } else {
        handIkW = std::max(0.0f, handIkW - step);
    }
    // The targets stay assigned while the weight falls, so the hands ease away from them instead
    // of jumping.
    if (handIkW > 0) {
        FBBIK->RightHand.Target = RightHandIkTarget;
        FBBIK->LeftHand.Target = LeftHandIkTarget;
    }
    FBBIK->RightHand.PositionWeight = handIkW;
    FBBIK->LeftHand.PositionWeight = handIkW;
}

void Tarsel_SceneShot_ThebesDeath::onFinish()
{
    Tarsel_SceneShot::onFinish();
    // A skip before the first events clip still ends the boss, so that its defeat is recorded.
    dissolveBoss();
    stopDirector();
    switchRig(Brain, PostFX, false);
    if (const auto& player = Player::Tarsel_PlayerControl::Instance) {
        detach(playerRoot());
        if (const auto& body = player->PComponents.RigidBody)
            body->setKinematic(false);
        // Follows the switch to a dynamic body, so that PPhysics doesn't start on one that is
        // still kinematic.
        Tarsel::setEnabled(player->PPhysics, true);
        restoreFlashlight();
    }
    setGameState(GameState::Playing);
    for (const auto& portal : Portals) {
        if (portal)
            portal->CanLoadScene = true;
    }
    // A plant that is already unlocked is left alone. Otherwise its object is switched on first,
    // so that the call below finds it active.
    if (DeathPlant && !DeathPlant->IsUnlocked) {
        DeathPlant->object().setActive(true);
        DeathPlant->FinishThebesFight();
    }
    if (WellBlood && !WellBlood->IsUnlocked) {
        if (const auto collider = WellBlood->get<engine::Collider>())
            collider->setEnabled(true);
    }
    resetCameraLens();
    // Comes after the player has been released and the state set to Playing; without PActions no
    // reward is handed over.
    if (const auto& player = Player::Tarsel_PlayerControl::Instance; player && player->PActions)
        player->PActions->ReceiveReward(Reward_UI3D, Reward_ID);
    postOnPlayerCamera("stop_mx_backyard_cin_thebes_death");
    object().destroy(removalDelay);
}

}
