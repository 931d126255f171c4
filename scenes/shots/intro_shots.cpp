/*
 * Drives the four opening cinematics on top of the shared shot life. In three of them the start
 * picks the voice lines and then plays, while the stairs shot does nothing at its start and waits
 * for a call to PlayShot. Each finish runs the base ending first, then stops its sounds, asks for
 * the next scene or hands the player back to play. The two shots that move the player put his root
 * under a mark while they run, so their finish has to detach it again. Banks, voice lines and the
 * held body are set up before the director starts, because timeline clips may need them from the
 * first frame.
 */
#include "scenes/shots/intro_shots.hpp"

#include "core/common.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "engine/ui/text.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "scenes/shots/shot_steps.hpp"

namespace Tarsel::SceneShots {
namespace {

using Lines = VoiceOver::Tarsel_VoiceOver;

void setText(const engine::Ref<engine::ui::Text>& widget, const std::string& text)
{
    if (widget)
        widget->setText(text);
}

void unlock(System::Tarsel_Achievements::Achievement achievement)
{
    if (System::Tarsel_Achievements::Instance)
        System::Tarsel_Achievements::Instance->UnlockAchievement(achievement);
}

/// The flashlight's battery full again, in the live profile too.
void refillFlashlight()
{
    // Without a player or his flashlight nothing changes, the profile included. Otherwise the
    // profile and the flashlight get the same MaximumEnergy, so the two stay equal; without a live
    // profile only the flashlight is filled.
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    if (!player || !player->PFlashLight)
        return;
    Player::Tarsel_PlayerFlashlight& flashlight = *player->PFlashLight;
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->FlahsLightCurrentEnergy = flashlight.MaximumEnergy;
    flashlight.CurrentEnergy = flashlight.MaximumEnergy;
}

/// The player's body out of the physics' hands while a shot moves it, and back.
void holdPlayerBody(bool held)
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    if (!player)
        return;
    // Held means root motion, grounder and collider off and the rigid body kinematic; released
    // means the opposite of all four. Release does not bring back earlier values, it switches
    // everything on, even what was off before the hold.
    const auto& parts = player->PComponents;
    if (parts.Animator)
        parts.Animator->ApplyRootMotion = !held;
    setEnabled(parts.Grounder, !held);
    setEnabled(parts.Collider, !held);
    if (parts.RigidBody)
        parts.RigidBody->setKinematic(held);
}

}

void Tarsel_SceneShot_TheStrand::describe(engine::Type<Tarsel_SceneShot_TheStrand>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("TheStrandTip", &Tarsel_SceneShot_TheStrand::TheStrandTip);
    type.field("GameBy", &Tarsel_SceneShot_TheStrand::GameBy);
    type.field("Presents", &Tarsel_SceneShot_TheStrand::Presents);
}

void Tarsel_SceneShot_TheStrand::onStart()
{
    setText(TheStrandTip, texts().Game_Tips.TheStrandTip);
    setText(GameBy, texts().Game_Options.GameBy);
    // Appends to what the widget already shows, unlike the two texts above, which are replaced.
    // The widget's own text therefore stays in front of the localized word.
    if (Presents)
        Presents->setText(Presents->text() + texts().Game_Options.Presents);
    // Has to come before PlayShot: PlayVoiceOver drops every line while the list of voice lines is
    // empty. The bank is likewise asked for before the play event that follows the director's
    // start.
    useVoiceGroup(&Lines::CUTSCENE_1a_The_strand);
    loadBank(Banks::thestrand);
    PlayShot();
}

void Tarsel_SceneShot_TheStrand::PlayShot()
{
    Tarsel_SceneShot::PlayShot();
    postOnShot("play_sx_cin_the_strand");
}

void Tarsel_SceneShot_TheStrand::onFinish()
{
    Tarsel_SceneShot::onFinish();
    postOnShot("stop_sx_cin_the_strand");
    postOnShot("stop_all_vx_cutscene_01");
    // The loader is tested first, so that a finish without one does not use up the single scene
    // request; a later finish could still make it.
    if (Scene::Tarsel_SceneLoader::Instance && askSceneChangeOnce())
        Scene::Tarsel_SceneLoader::Instance->LoadScene(Scenes::C_RainHammersGlass, nullptr, "");
    // Comes after the stop events, which are posted while the bank has not yet been given up.
    unloadBank(Banks::thestrand);
}

void Tarsel_SceneShot_RainHammers::onStart()
{
    useVoiceGroup(&Lines::CUTSCENE_1b_The_car);
    loadBank(Banks::rainhammersglass);
    PlayShot();
}

void Tarsel_SceneShot_RainHammers::PlayShot()
{
    // The base play comes first: it enters the Cutscene state and starts the director, and the
    // sound of the whole shot is posted straight after.
    Tarsel_SceneShot::PlayShot();
    postOnShot("play_sx_cin_rain_hammers_glass");
}

void Tarsel_SceneShot_RainHammers::onFinish()
{
    Tarsel_SceneShot::onFinish();
    postOnShot("stop_sx_cin_rain_hammers_glass");
    // The same order of tests as in the beach shot: askSceneChangeOnce flips its flag when called,
    // so it is asked only when there is a manager to load the house.
    if (System::Tarsel_SystemManager::Instance && askSceneChangeOnce())
        System::Tarsel_SystemManager::Instance->LoadHouse();
    unloadBank(Banks::rainhammersglass);
}

void Tarsel_SceneShot_GrannysRoom::describe(engine::Type<Tarsel_SceneShot_GrannysRoom>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("PlayerPosition", &Tarsel_SceneShot_GrannysRoom::PlayerPosition);
    type.field("PlayerFinalPosition", &Tarsel_SceneShot_GrannysRoom::PlayerFinalPosition);
    type.field("FinalCameraPosition", &Tarsel_SceneShot_GrannysRoom::FinalCameraPosition);
    type.field("Brain", &Tarsel_SceneShot_GrannysRoom::Brain);
    type.field("PostFX", &Tarsel_SceneShot_GrannysRoom::PostFX);
    // PlayShot asks for this method by its name as a string, so the two spellings have to change
    // together.
    type.method("showAchievement", &Tarsel_SceneShot_GrannysRoom::showAchievement);
}

void Tarsel_SceneShot_GrannysRoom::onStart()
{
    // The player hangs under the mark from here until onFinish detaches him, so he moves with the
    // mark if the timeline moves it.
    placeAt(playerRoot(), PlayerPosition);
    useVoiceGroup(&Lines::CUTSCENE_1c_Granny_s_room);
    PlayShot();
    postOnShot("play_sx_cin_nilo_wakes_up");
}

void Tarsel_SceneShot_GrannysRoom::PlayShot()
{
    Tarsel_SceneShot::PlayShot();
    // Counted from the play, not from the finish: the achievement comes 1 second in, whether or
    // not the shot is watched to its end.
    callLater("showAchievement", achievementDelay);
}

void Tarsel_SceneShot_GrannysRoom::showAchievement()
{
    unlock(System::Tarsel_Achievements::Achievement::IT_STARTS);
}

void Tarsel_SceneShot_GrannysRoom::onFinish()
{
    Tarsel_SceneShot::onFinish();
    stopDirector();
    postOnShot("stop_sx_cin_nilo_wakes_up");
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    // Without a player the ending stops here: the rig stays as it is and the shot's object stays
    // active. Everything below hands control to him.
    if (!player)
        return;
    // The shot's rig goes off before the play camera is posed, and the camera takes the final pose
    // and then the matching yaw of -90 degrees for its orbit.
    switchRig(Brain, PostFX, false);
    const auto& camera = Player::Tarsel_PlayerCamera::Instance;
    if (camera && camera->TCamera() && FinalCameraPosition)
        camera->TCamera()->matchPose(*FinalCameraPosition);
    if (camera)
        camera->SetManualRotation(finalYaw);
    const engine::Ref<engine::Object> root = playerRoot();
    // Detached before the final pose is set, so the root no longer follows the start mark. Without
    // a final mark the player stays in the world pose he had.
    detach(root);
    if (root && PlayerFinalPosition)
        root->matchPose(*PlayerFinalPosition);
    player->WaitInputToGetUp();
    // Last, because it switches off the object that this very shot sits on.
    object().setActive(false);
}

void Tarsel_SceneShot_Stairs::describe(engine::Type<Tarsel_SceneShot_Stairs>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("NiloPos", &Tarsel_SceneShot_Stairs::NiloPos);
    type.field("NiloFinalPos", &Tarsel_SceneShot_Stairs::NiloFinalPos);
    type.field("Brain", &Tarsel_SceneShot_Stairs::Brain);
    type.field("PostFX", &Tarsel_SceneShot_Stairs::PostFX);
    type.field("EnableBlackBlocker", &Tarsel_SceneShot_Stairs::EnableBlackBlocker);
    type.field("BlackBlocker", &Tarsel_SceneShot_Stairs::BlackBlocker);
    type.method("playDelayed", &Tarsel_SceneShot_Stairs::playDelayed);
}

// Only the state and the rig change at once; the player and the timeline follow 0.1 seconds later
// in playDelayed. The base PlayShot is called there, not here, so until then the director does not
// run and IsFinished keeps its old value.
void Tarsel_SceneShot_Stairs::PlayShot()
{
    setGameState(GameState::Cutscene);
    switchRig(Brain, PostFX, true);
    callLater("playDelayed", playDelay);
}

void Tarsel_SceneShot_Stairs::playDelayed()
{
    if (Player::Tarsel_PlayerControl::Instance) {
        // Taken from the physics before he is moved, so that neither the collider nor the grounder
        // acts on him while he hangs under the mark.
        holdPlayerBody(true);
        placeAt(playerRoot(), NiloPos);
    }
    Tarsel_SceneShot::PlayShot();
    postOnShot("play_sx_env_tranistion_ladder");
}

// Gives the player back at the top or bottom of the climb. It runs when the timeline calls it and
// again from onFinish, so a skipped climb ends in the same place as a watched one.
void Tarsel_SceneShot_Stairs::EventOne()
{
    const engine::Ref<engine::Object> root = playerRoot();
    // Without a final mark he stays where the timeline left him and only his rotation is reset.
    // With one, placeAt followed by detach leaves him at the mark's world pose: a mark at (3, 0,
    // 5) leaves him a root object at (3, 0, 5).
    if (!NiloFinalPos) {
        detach(root);
        if (root)
            root->setRotation(engine::Quat(1, 0, 0, 0));
    } else {
        placeAt(root, NiloFinalPos);
        detach(root);
    }
    // The physics gets the body back only after the root has its final pose; the other way round
    // the collider would be live while he is moved.
    holdPlayerBody(false);
    setGameState(GameState::Playing);
}

void Tarsel_SceneShot_Stairs::SfxEventOne()
{
    if (currentScene() == Scenes::D_House_Xmas)
        postOnShot("play_sx_int_ladder_attic_enter_start");
}

void Tarsel_SceneShot_Stairs::SfxEventTwo()
{
    if (currentScene() != Scenes::D_House_Xmas)
        return;
    // The flag is the state to set, not a condition: with EnableBlackBlocker false this hides the
    // blocker.
    setActive(BlackBlocker, EnableBlackBlocker);
    postOnShot("play_sx_int_ladder_attic_enter_end");
    postOnPlayerCamera("play_mx_attic_amb");
    refillFlashlight();
}

void Tarsel_SceneShot_Stairs::onFinish()
{
    // The reference is filled by the delayed start. Before that a finish does nothing, not even
    // the base ending.
    if (!systemStates)
        return;
    Tarsel_SceneShot::onFinish();
    stopDirector();
    switchRig(Brain, PostFX, false);
    if (Player::Tarsel_PlayerControl::Instance)
        EventOne();
    resetCameraLens();
    // Set again although EventOne does it too, because EventOne is passed over when there is no
    // player.
    setGameState(GameState::Playing);
    // Repeats the step of SfxEventTwo, so the blocker ends in the same state when a skip comes
    // before that event.
    setActive(BlackBlocker, EnableBlackBlocker);
}

}
