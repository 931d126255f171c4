/*
 * Plays three cut-scenes of the ending: the Tellurian's entrance, its defeat and the epilogue.
 * Each builds on the base shot: PlayShot sets the stage and starts it, the events add sounds and
 * effects, and onFinish closes it. The two Tellurian shots switch the camera rig on in PlayShot
 * and off in onFinish, then return the game to the playing state, while the epilogue goes on to
 * the credits. The helpers at the top skip tips and achievements quietly when their manager is
 * absent.
 */
#include "scenes/shots/ending_shots.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "engine/animation/ik.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/timeline/camera_rig.hpp"
#include "interface/hints/helper_message.hpp"
#include "scenes/props/small_props.hpp"
#include "scenes/shots/shot_steps.hpp"

namespace Tarsel::SceneShots {
namespace {

using Lines = VoiceOver::Tarsel_VoiceOver;
using Achievements = System::Tarsel_Achievements;

// Used by the defeat shot. Inside Tarsel_SceneShotTellurianStart the class constant of the same
// name hides this one, so changing it here does not affect the entrance.
constexpr float removalDelay = 0.1f; ///< seconds after the finish

void post(std::string_view event, const engine::Ref<engine::Object>& on)
{
    engine::audio().post(event, on);
}

/// A tip that shows once a profile.
void tipOnce(std::string_view guide, const std::string& text, float seconds)
{
    if (profiles().VisualizedGuide(guide))
        return;
    if (IGUI::Tarsel_HelperMessage::Instance)
        IGUI::Tarsel_HelperMessage::Instance->ShowTipText(text, seconds);
    profiles().VisualizeGuide(guide);
}

void progress(Achievements::Progression step)
{
    if (Achievements::Instance)
        Achievements::Instance->SetProgression(step, 1);
}

void unlock(Achievements::Achievement achievement)
{
    if (Achievements::Instance)
        Achievements::Instance->UnlockAchievement(achievement);
}

}

void Tarsel_SceneShotTellurianStart::describe(engine::Type<Tarsel_SceneShotTellurianStart>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("TellurianAI", &Tarsel_SceneShotTellurianStart::TellurianAI);
    type.field("Tellurian", &Tarsel_SceneShotTellurianStart::Tellurian);
    type.field("TellurianPos", &Tarsel_SceneShotTellurianStart::TellurianPos);
    type.field("Brain", &Tarsel_SceneShotTellurianStart::Brain);
    type.field("PostFX", &Tarsel_SceneShotTellurianStart::PostFX);
    type.field("ShakeCam", &Tarsel_SceneShotTellurianStart::ShakeCam);
}

void Tarsel_SceneShotTellurianStart::onStart()
{
    CheckPortProcessProfile();
    // Looked up before PlayShot, because the shake of EventTwo needs it. Without ShakeCam the shot
    // still plays, and Noise does nothing.
    if (ShakeCam)
        noiseComponent = ShakeCam->get<engine::CameraNoise>();
    PlayShot();
}

// Keeps the first profile it finds on the main camera, and later calls return with that one.
// _aberrationUp calls it again, so a camera that was not there at onStart can still be picked up.
void Tarsel_SceneShotTellurianStart::CheckPortProcessProfile()
{
    if (!_profile) {
        const engine::Ref<engine::Camera> main = engine::Camera::main();
        if (const auto post = main ? main->get<engine::PostProcessing>() : nullptr)
            _profile = post->profile;
    }
    if (!_profile)
        engine::logWarning("WARNING :: Post Process Profile is null");
}

void Tarsel_SceneShotTellurianStart::PlayShot()
{
    switchRig(Brain, PostFX, true);
    placeAt(Tellurian, TellurianPos);
    Tarsel_SceneShot::PlayShot();
    postOnPlayerCamera("play_mx_finale_amb_tellurian_fight");
}

void Tarsel_SceneShotTellurianStart::SfxEventTwo()
{
    post("play_sx_npc_enemy_tellurian_fs_walk", Tellurian);
}

void Tarsel_SceneShotTellurianStart::EventOne()
{
    // The idle sound stops here for the scream; _ProcessShake starts it again when the shake is
    // over.
    post("stop_sx_npc_enemy_tellurian_idle", Tellurian);
    post("play_sx_npc_enemy_tellurian_scream", Tellurian);
}

void Tarsel_SceneShotTellurianStart::EventTwo()
{
    // The two effects run side by side. At 3 a second the aberration climbs from 0 to 1 in about a
    // third of a second, while the shake lasts 1.8 seconds.
    start(_aberrationUp(aberrationSpeed));
    start(_ProcessShake(shakeIntensity, shakeTiming));
}

// Raises the aberration from whatever the profile holds now up to 1. From 0.5, with speed 3 and
// frames of 0.1 seconds, it writes 0.8 and then 1. A profile already at 1 or more skips the loop,
// and its chromaticAberration flag is not touched.
engine::Routine Tarsel_SceneShotTellurianStart::_aberrationUp(float speed)
{
    CheckPortProcessProfile();
    if (!_profile)
        co_return;
    bool enabled = _profile->chromaticAberration;
    float intensity = _profile->aberrationIntensity;
    // The profile is changed in place, and nothing restores it.
    while (intensity < 1) {
        // The upper limit makes the last step land on exactly 1, which ends the loop.
        intensity = std::min(1.0f, intensity + speed * engine::deltaTime());
        enabled = true;
        // Checked again on every pass, because the value may have been changed by others while the
        // routine waited; one that has already reached 1 is not pulled back down.
        if (_profile && _profile->aberrationIntensity < 1) {
            _profile->chromaticAberration = enabled;
            _profile->aberrationIntensity = intensity;
        }
        co_await engine::endOfFrame();
    }
}

engine::Routine Tarsel_SceneShotTellurianStart::_ProcessShake(float intensity, float timing)
{
    Noise(shakeAmplitude, intensity);
    co_await engine::seconds(timing);
    // Nothing else here ends the shake, so both gains must return to zero after the wait.
    Noise(0, 0);
    post("play_sx_npc_enemy_tellurian_idle", Tellurian);
}

void Tarsel_SceneShotTellurianStart::Noise(float amplitudeGain, float frequencyGain)
{
    if (!noiseComponent)
        return;
    noiseComponent->AmplitudeGain = amplitudeGain;
    noiseComponent->FrequencyGain = frequencyGain;
}

void Tarsel_SceneShotTellurianStart::onFinish()
{
    Tarsel_SceneShot::onFinish();
    stopDirector();
    switchRig(Brain, PostFX, false);
    detach(playerRoot());
    detach(Tellurian);
    setGameState(GameState::Playing);
    tipOnce("ProfileTip", texts().Game_Tips.ProfileTip, tipSeconds);
    resetCameraLens();
    if (System::Tarsel_SystemManager::Instance)
        System::Tarsel_SystemManager::Instance->EnableIngameUI(true);
    object().destroy(removalDelay);
}

void Tarsel_SceneShotTellurianDeath::describe(engine::Type<Tarsel_SceneShotTellurianDeath>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("TellurianAI", &Tarsel_SceneShotTellurianDeath::TellurianAI);
    type.field("Tellurian", &Tarsel_SceneShotTellurianDeath::Tellurian);
    type.field("TellurianPos", &Tarsel_SceneShotTellurianDeath::TellurianPos);
    type.field("NiloPos", &Tarsel_SceneShotTellurianDeath::NiloPos);
    type.field("GlyphUnlocker", &Tarsel_SceneShotTellurianDeath::GlyphUnlocker);
    type.field("Brain", &Tarsel_SceneShotTellurianDeath::Brain);
    type.field("PostFX", &Tarsel_SceneShotTellurianDeath::PostFX);
    type.method("presentGlyp", &Tarsel_SceneShotTellurianDeath::presentGlyp);
}

void Tarsel_SceneShotTellurianDeath::PlayShot()
{
    switchRig(Brain, PostFX, true);
    placeAt(playerRoot(), NiloPos);
    placeAt(Tellurian, TellurianPos);
    // Ends the fight music that Tarsel_SceneShotTellurianStart::PlayShot began.
    postOnPlayerCamera("stop_mx_finale_amb_tellurian_fight");
    // Two different things share a name here: TellurianAI->Brain is the creature's brain, while
    // this shot's own Brain is the camera rig. The AI and its brain are checked separately, since
    // either may be missing.
    if (TellurianAI && TellurianAI->Brain)
        TellurianAI->Brain->Die();
    Tarsel_SceneShot::PlayShot();
    // The defeat is counted as the shot starts and not in onFinish, so the credit does not depend
    // on how the shot ends.
    progress(Achievements::Progression::DEFEAT_TELLURIAN);
}

void Tarsel_SceneShotTellurianDeath::EventOne()
{
    post("play_sx_cin_tellurian_defeated", Tellurian);
}

void Tarsel_SceneShotTellurianDeath::EventTwo()
{
    post("play_sx_npc_enemy_tellurian_die", Tellurian);
}

void Tarsel_SceneShotTellurianDeath::onFinish()
{
    Tarsel_SceneShot::onFinish();
    stopDirector();
    switchRig(Brain, PostFX, false);
    detach(playerRoot());
    detach(Tellurian);
    setGameState(GameState::Playing);
    // The object has to live until this call arrives, so onFinish does not destroy it. presentGlyp
    // does that, about 2.5 + 0.1 = 2.6 seconds after the finish.
    callLater("presentGlyp", presentDelay);
    unloadBank(Banks::npc_tellurian);
    tipOnce("HopeTip", texts().Game_Tips.HopeTip, tipSeconds);
    resetCameraLens();
}

void Tarsel_SceneShotTellurianDeath::presentGlyp()
{
    // Sent by name to the shrine's object, so the shot need not know the shrine's type. The shot
    // is removed even when no shrine is set.
    if (GlyphUnlocker)
        GlyphUnlocker->object().send("PresentGlyph");
    object().destroy(removalDelay);
}

void Tarsel_SceneShotFinal::describe(engine::Type<Tarsel_SceneShotFinal>& type)
{
    type.base<Tarsel_SceneShot>();
    type.field("Look", &Tarsel_SceneShotFinal::Look);
    type.field("LookTarget", &Tarsel_SceneShotFinal::LookTarget);
    type.field("Brain", &Tarsel_SceneShotFinal::Brain);
    type.field("Car", &Tarsel_SceneShotFinal::Car);
    type.readable("lookW", &Tarsel_SceneShotFinal::lookW);
    type.method("showAchievement", &Tarsel_SceneShotFinal::showAchievement);
}

void Tarsel_SceneShotFinal::onStart()
{
    // The bank is loaded and the voice group chosen before the shot starts, so that its sounds and
    // lines are ready when PlayShot and the post below ask for them.
    loadBank(Banks::epilogue);
    useVoiceGroup(&Lines::CUTSCENE_3_Ending_I);
    PlayShot();
    postOnShot("play_epilogue_cin");
}

void Tarsel_SceneShotFinal::PlayShot()
{
    Tarsel_SceneShot::PlayShot();
    callLater("showAchievement", achievementDelay);
}

void Tarsel_SceneShotFinal::showAchievement()
{
    const System::Tarsel_Profile* profile = liveProfile();
    // A single death on the profile withholds the achievement, and without a live profile nothing
    // is unlocked.
    if (profile && profile->TotalDeath <= 0)
        unlock(Achievements::Achievement::NEVER_LOSE_CONTROL);
}

void Tarsel_SceneShotFinal::EventOne()
{
    if (!Car)
        return;
    // Both flags are needed: the car's physics step checks them separately, and with Active alone
    // cleared the wheels would go on turning on a standing car.
    Car->Active = false;
    Car->RotateWheels = false;
}

void Tarsel_SceneShotFinal::onFrame()
{
    Tarsel_SceneShot::onFrame();
    // The weight moves by 1 a second, so a full blend in or out takes one second. From 0.98, a
    // step of 0.05 gives 1 and not 1.03. With no LookTarget the weight stays as it is.
    const float step = engine::deltaTime();
    if (LookTarget && LookTarget->activeInHierarchy())
        lookW = std::min(1.0f, lookW + step);
    else if (LookTarget)
        lookW = std::max(0.0f, lookW - step);
    if (!Look)
        return;
    // Filled in only when empty, so a target already set on Look is kept.
    if (!Look->Target)
        Look->Target = LookTarget;
    Look->Weight = lookW;
}

// The manager is checked before askSceneChangeOnce, so the single request is not used up when
// nothing could load the credits.
void Tarsel_SceneShotFinal::onFinish()
{
    Tarsel_SceneShot::onFinish();
    unlock(Achievements::Achievement::GAME_COMPLETED);
    // The credits' scene change takes over: no state is set here.
    if (System::Tarsel_SystemManager::Instance && askSceneChangeOnce())
        System::Tarsel_SystemManager::Instance->LoadCredits();
    // One skipped cut-scene recorded on the profile is enough to withhold this achievement, as is
    // having no live profile.
    const System::Tarsel_Profile* profile = liveProfile();
    if (profile && !profile->SkippedCutscene)
        unlock(Achievements::Achievement::NO_SKIPPING);
    postOnShot("stop_epilogue_cin");
}

}
