/*
 * Plays a cue when the player enters and decides whether it may play again. onTriggerEnter filters
 * the entry, posts Play, then starts the routines that stop or re-arm the cue; a cue that is not
 * random is saved in the profile instead of re-armed. executed blocks further entries for this
 * component, while the profile also blocks a component created later. Except for ExternalPlay,
 * sounds go through post, which picks the target from Source.
 */
#include "world/volumes/sonik_audio_trigger.hpp"

#include "core/common.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "engine/physics/collider.hpp"
#include "interface/hints/helper_message.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float CheckDelay = 1; ///< seconds, for the profile to be in place
constexpr float RemovalDelay = 0.1f;
constexpr float BankDelay = 1; ///< seconds for the voice's bank to load
constexpr float RearmSeconds = 10;
constexpr float QuestionSubtitleSeconds = 2.1f;
constexpr float GuideSeconds = 15;
constexpr std::string_view ThebesLine = "play_vx_0000039680";
constexpr std::string_view LocationQuestion = "play_vx_nilo_wild_question_location";

}

void Tarsel_SonikAudioTrigger::describe(engine::Type<Tarsel_SonikAudioTrigger>& type)
{
    type.field("Play", &Tarsel_SonikAudioTrigger::Play);
    type.field("Stop", &Tarsel_SonikAudioTrigger::Stop);
    type.field("Timer", &Tarsel_SonikAudioTrigger::Timer);
    type.field("RandomChance", &Tarsel_SonikAudioTrigger::RandomChance);
    type.field("Source", &Tarsel_SonikAudioTrigger::Source);
    type.readable("executed", &Tarsel_SonikAudioTrigger::executed);
    type.method("ExternalPlay", &Tarsel_SonikAudioTrigger::ExternalPlay);
}

void Tarsel_SonikAudioTrigger::onFirstFrame()
{
    start(checkPlayed());
}

engine::Routine Tarsel_SonikAudioTrigger::checkPlayed()
{
    co_await engine::seconds(CheckDelay);
    if (System::Tarsel_ProfileManager::Instance && profiles().HasMusicPlayed(Play))
        object().destroy(RemovalDelay);
}

void Tarsel_SonikAudioTrigger::onTriggerEnter(engine::Collider& other)
{
    if (executed)
        return;
    // Slot 0 plays and slot 1 does not. A lost roll leaves executed false, so the next entry rolls
    // again.
    if (RandomChance && !random_play[static_cast<std::size_t>(engine::random().range(0, 2))])
        return;
    // A cue already played in this game waits for its removal.
    if (!isPlayer(other) || !isPlaying() || profiles().HasMusicPlayed(Play))
        return;
    // Set before the Thebes check: with Thebes defeated the line stays silent, is not saved, and
    // later entries are ignored.
    executed = true;
    if (Play == ThebesLine) {
        if (const System::Tarsel_Profile* profile = liveProfile(); profile && profile->ThebesDefeated)
            return;
        if (const auto& banks = System::Tarsel_SonqBankLoader::Instance)
            banks->proccessBank(static_cast<int>(Banks::vx_ingame_08), true);
        // Play waits a second for the bank requested above, but the profile entry below is written
        // without waiting for it.
        start(playLater(BankDelay, true));
    } else {
        post(Play);
        if (Play == LocationQuestion)
            remark(texts().Game_Interactions.wild_question_location_01, QuestionSubtitleSeconds);
    }
    if (Timer > 0 && !Stop.empty())
        start(stopLater());
    if (RandomChance)
        start(rearm());
    else
        profiles().SaveMusicPlayed(Play);
    // Reached only by an entry that set off a cue; the guide mark keeps the tip from showing
    // again.
    if (currentScene() == Scenes::G_Subterrain && !profiles().VisualizedGuide("GazeTip")) {
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->ShowTipText(texts().Game_Tips.GazeTip, GuideSeconds);
        profiles().VisualizeGuide("GazeTip");
    }
}

void Tarsel_SonikAudioTrigger::ExternalPlay(float delay)
{
    // Neither executed nor the profile is read or written on this path, and Source is ignored.
    start(playLater(delay, false));
}

engine::Routine Tarsel_SonikAudioTrigger::playLater(float delay, bool onSource)
{
    co_await engine::seconds(delay);
    if (onSource)
        post(Play);
    else
        postSound(Play);
}

engine::Routine Tarsel_SonikAudioTrigger::stopLater()
{
    co_await engine::seconds(Timer);
    post(Stop);
    object().destroy(RemovalDelay);
}

engine::Routine Tarsel_SonikAudioTrigger::rearm()
{
    co_await engine::seconds(RearmSeconds);
    executed = false;
}

void Tarsel_SonikAudioTrigger::onDestroy()
{
    // Runs on removal by stopLater or checkPlayed as well, so Stop is posted here even for a cue
    // that did not play.
    if (!Stop.empty())
        post(Stop);
}

void Tarsel_SonikAudioTrigger::post(std::string_view event) const
{
    switch (Source) {
    case SFXAudioSource::Camera:
        return postOnCamera(event);
    case SFXAudioSource::Player:
        return postOnPlayer(event);
    default:
        return postSound(event);
    }
}

}
