/*
 * Runs the common life of a cinematic. The first frame asks for a delayed start, which caches the
 * managers and then either removes a shot already seen or calls onStart; PlayShot starts the
 * director and the skip offer. FinishShot, SkipCutscene and StopVoiceOver all lead to the virtual
 * onFinish, where the derived kinds add their own ending. The finished flag ties these together:
 * play clears it, finish sets it, and the skip offer and the skip itself do nothing while it is
 * set.
 */
#include "scenes/shots/scene_shot.hpp"

#include "core/common.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/timeline/director.hpp"
#include "engine/timeline/lip_sync.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"

namespace Tarsel::SceneShots {

void LipSyncActor::describe(engine::Type<LipSyncActor>& type)
{
    type.field("Actor", &LipSyncActor::Actor);
    type.field("Sync", &LipSyncActor::Sync);
}

void Tarsel_SceneShot::describe(engine::Type<Tarsel_SceneShot>& type)
{
    type.field("ShotId", &Tarsel_SceneShot::ShotId);
    type.field("PlayMode", &Tarsel_SceneShot::PlayMode);
    type.field("ShotDirector", &Tarsel_SceneShot::ShotDirector);
    type.field("CanSkip", &Tarsel_SceneShot::CanSkip);
    type.field("Skipped", &Tarsel_SceneShot::Skipped);
    type.field("LipActors", &Tarsel_SceneShot::LipActors);
    type.readable("IsFinished", &Tarsel_SceneShot::IsFinished);
    // These strings are how the methods are reached: callLater names delayedStart and
    // showSkipButton, the prompt is given SkipCutscene, and events clips name their target the
    // same way. A renamed method needs its strings changed too.
    type.method("PlayShot", &Tarsel_SceneShot::PlayShot);
    type.method("FinishShot", &Tarsel_SceneShot::FinishShot);
    type.method("SkipCutscene", &Tarsel_SceneShot::SkipCutscene);
    type.method("StopVoiceOver", &Tarsel_SceneShot::StopVoiceOver);
    type.method("ClearSubtitle", &Tarsel_SceneShot::ClearSubtitle);
    type.method("SfxEventOne", &Tarsel_SceneShot::SfxEventOne);
    type.method("SfxEventTwo", &Tarsel_SceneShot::SfxEventTwo);
    type.method("EventOne", &Tarsel_SceneShot::EventOne);
    type.method("EventTwo", &Tarsel_SceneShot::EventTwo);
    type.method("delayedStart", &Tarsel_SceneShot::delayedStart);
    type.method("showSkipButton", &Tarsel_SceneShot::showSkipButton);
}

void Tarsel_SceneShot::onFirstFrame()
{
    callLater("delayedStart", startDelay);
}

void Tarsel_SceneShot::delayedStart()
{
    if (System::Tarsel_SystemStates::Instance)
        systemStates = System::Tarsel_SystemStates::Instance;
    if (System::Tarsel_SonqBankLoader::Instance)
        sonqBankLoader = System::Tarsel_SonqBankLoader::Instance;
    if (VoiceOver::Tarsel_VoiceOverManager::Instance)
        voiceOverManager = VoiceOver::Tarsel_VoiceOverManager::Instance;
    // A one-time shot already recorded goes away before onStart, so it touches neither game state
    // nor sound. Without a live profile the record is not consulted and the shot starts.
    if (PlayMode == Mode::Once && liveProfile() && profiles().VisualizedShot(ShotId)) {
        object().destroy();
        return;
    }
    onStart();
}

void Tarsel_SceneShot::onStart()
{
    // Does not start the timeline: a kind that should play by itself calls PlayShot from its own
    // onStart.
    setGameState(GameState::Cutscene);
}

void Tarsel_SceneShot::PlayShot()
{
    // Opens the shot for another play; left true, it would block the skip offer and the skip.
    finished_ = false;
    // Through the store's instance: a shot may be played before its delayed start has cached it.
    setGameState(GameState::Cutscene);
    if (ShotDirector)
        ShotDirector->play();
    // The offer comes unasked after 3 seconds; a tap while the director is playing brings it
    // sooner through onFrame.
    if (CanSkip)
        callLater("showSkipButton", skipOfferDelay);
}

void Tarsel_SceneShot::onFrame()
{
    if (gameState() == GameState::Cutscene && engine::input().pointerPressed() && CanSkip && ShotDirector
        && ShotDirector->isPlaying())
        showSkipButton();
}

void Tarsel_SceneShot::showSkipButton()
{
    if (finished_)
        return;
    if (IGUI::Tarsel_YesOrNoPrompt::Instance)
        IGUI::Tarsel_YesOrNoPrompt::Instance->ShowSkipOnly(object(), "SkipCutscene", true, true);
}

void Tarsel_SceneShot::onFinish()
{
    finished_ = true;
    // Otherwise an old offer could reach a new play. With a finish at 1 second and a replay at 2,
    // the call left from the first play would come at 3, only 1 second into the second.
    cancelCalls("showSkipButton");
    if (IGUI::Tarsel_HelperMessage::Instance)
        IGUI::Tarsel_HelperMessage::Instance->HideSubtitle();
    // Recorded at the finish, so a one-time shot left before its end is shown again; a skip counts
    // as a finish.
    if (PlayMode == Mode::Once)
        profiles().VisualizeShot(ShotId);
    if (voiceOverManager)
        voiceOverManager->ClearCallback();
    for (const LipSyncActor& actor : LipActors) {
        if (actor.Sync)
            actor.Sync->stop(true);
    }
}

void Tarsel_SceneShot::FinishShot()
{
    if (IGUI::Tarsel_YesOrNoPrompt::Instance)
        IGUI::Tarsel_YesOrNoPrompt::Instance->HideQuestion();
    if (IGUI::Tarsel_HelperMessage::Instance)
        IGUI::Tarsel_HelperMessage::Instance->KillAllMessages();
    onFinish();
}

void Tarsel_SceneShot::SkipCutscene()
{
    if (finished_)
        return;
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->SkippedCutscene = true;
    // Set before the finish. The base ending does not stop the director, so voice clips may still
    // be reached, and PlayVoiceOver stays silent for them because of this flag.
    Skipped = true;
    FinishShot();
}

void Tarsel_SceneShot::StopVoiceOver()
{
    onFinish();
}

void Tarsel_SceneShot::ClearSubtitle()
{
    if (IGUI::Tarsel_HelperMessage::Instance)
        IGUI::Tarsel_HelperMessage::Instance->HideSubtitle();
}

void Tarsel_SceneShot::PlayVoiceOver(const std::string& id, float lengh)
{
    if (Skipped || voiceOverData.empty())
        return;
    // Only this copy loses its "ro_", wherever it stands: "ro_line_01" is looked up as "line_01".
    // The loop starts over after each removal until none is left.
    std::string tested = id;
    for (std::size_t at; (at = tested.find("ro_")) != tested.npos;)
        tested.erase(at, 3);
    const bool listed = std::ranges::any_of(
        voiceOverData, [&](const VoiceOver::Tarsel_VoiceOver::VoiceOver& line) { return line.Id == tested; });
    if (listed && voiceOverManager)
        voiceOverManager->PlayVoiceOver(id, *this, object(), lengh);
}

void Tarsel_SceneShot::PlayLipSync(const std::string& actor, const engine::Ref<engine::LipSyncData>& data)
{
    // Goes on after a match, so several entries with the same actor name all play the data; an
    // unknown name plays nothing.
    for (const LipSyncActor& entry : LipActors) {
        if (entry.Actor == actor && entry.Sync)
            entry.Sync->play(data);
    }
}

void Tarsel_SceneShot::useVoiceGroup(VoiceOver::Tarsel_VoiceOver::Lines VoiceOver::Tarsel_VoiceOver::*group)
{
    const auto* manager = VoiceOver::Tarsel_VoiceOverManager::Instance.get();
    const VoiceOver::Tarsel_VoiceOver* table = manager ? manager->GetVoiceOverData() : nullptr;
    // The pointer to member picks one list out of the table. The list is copied and replaces the
    // earlier one, so a shot has the lines of one group at a time.
    voiceOverData = table ? table->*group : VoiceOver::Tarsel_VoiceOver::Lines{};
}

void Tarsel_SceneShot::stopDirector()
{
    // The base finish leaves this to the derived kinds; those that must freeze their timeline call
    // it from their own onFinish.
    if (ShotDirector)
        ShotDirector->stop();
}

}
