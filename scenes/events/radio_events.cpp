/*
 * Plays a sequence of voice lines through a radio whose material glows along a curve. The base
 * class runs the whole course: the player's entry asks canStart, then the routine loads a bank,
 * plays the lines, waits, stops and destroys the object. The derived radios supply the conditions,
 * lines and clean-up. Status is the shared switch: StopVoiceOver sets it to Idle, which breaks off
 * the line loop and keeps the clean-up from running twice.
 */
#include "scenes/events/radio_events.hpp"

#include "core/common.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "interface/hints/helper_message.hpp"

namespace Tarsel::Scene {
namespace {

constexpr float removalDelay = 0.5f; ///< seconds
constexpr float executedRemovalDelay = 0.1f;

bool bothTotems()
{
    return profiles().CollectedObject(ObjectId::BurningCrimsonTotem)
        && profiles().CollectedObject(ObjectId::MoonchildTotem);
}

}

void Tarsel_SceneEventRadio::describe(engine::Type<Tarsel_SceneEventRadio>& type)
{
    type.base<Tarsel_SceneEvent>();
    type.field("RadioAudioSourceObject", &Tarsel_SceneEventRadio::RadioAudioSourceObject);
    type.field("RadioMaterial", &Tarsel_SceneEventRadio::RadioMaterial);
    type.field("IntensityOvertime", &Tarsel_SceneEventRadio::IntensityOvertime);
    type.field("Duration", &Tarsel_SceneEventRadio::Duration);
    type.method("StopVoiceOver", &Tarsel_SceneEventRadio::StopVoiceOver);
}

void Tarsel_SceneEventRadio::setupEvent()
{
    if (Executed)
        object().destroy(executedRemovalDelay);
    setGlow(0);
}

void Tarsel_SceneEventRadio::setGlow(float intensity) const
{
    if (RadioMaterial)
        RadioMaterial->setColor("_EmissionColor", glowColour * engine::linearToGamma(intensity));
}

void Tarsel_SceneEventRadio::onTriggerEnterEvent(engine::Collider& other)
{
    if (!isPlayer(other) || Status != EventStatus::Idle || !canStart())
        return;
    onStarted();
    executeEvent();
    start(playRadioSequence());
}

engine::Routine Tarsel_SceneEventRadio::playRadioSequence()
{
    Status = EventStatus::Running;
    if (const std::optional<Banks> first = bank())
        loadBank(*first);
    // With no manager, table or sequence the list of lines is empty and the routine goes straight
    // to the wind-down.
    const auto* manager = VoiceOver::Tarsel_VoiceOverManager::Instance.get();
    const VoiceOver::Tarsel_VoiceOver* table = manager ? manager->GetVoiceOverData() : nullptr;
    // A copy: the table may be read again while the lines play.
    const Lines lines = table && sequence(*table) ? *sequence(*table) : Lines{};
    for (const VoiceOver::Tarsel_VoiceOver::VoiceOver& line : lines) {
        co_await engine::seconds(line.Delay);
        if (VoiceOver::Tarsel_VoiceOverManager::Instance)
            VoiceOver::Tarsel_VoiceOverManager::Instance->PlayVoiceOver(
                line.Id, *this, RadioAudioSourceObject, line.Length);
        // A stop from outside ends the loop after the line's full Length, since Status is read
        // once this wait is over.
        co_await engine::seconds(line.Length);
        // Stopped from outside: it winds down as after the last line.
        if (Status != EventStatus::Running)
            break;
        co_await engine::nextFrame();
    }
    // Counted from the last line, the subtitle goes after 1 second, the stop follows 5 later and
    // the removal 0.5 after that, about 6.5 in all.
    co_await engine::seconds(afterLines);
    if (IGUI::Tarsel_HelperMessage::Instance)
        IGUI::Tarsel_HelperMessage::Instance->KillSubtitle();
    co_await engine::seconds(beforeRemoval);
    engine::logInfo("#E{}", engine::clock().time());
    StopVoiceOver();
    object().destroy(removalDelay);
    // The manager was handed this event with each line, so its callback is cleared before the
    // delayed removal takes the object.
    if (VoiceOver::Tarsel_VoiceOverManager::Instance)
        VoiceOver::Tarsel_VoiceOverManager::Instance->ClearCallback();
}

void Tarsel_SceneEventRadio::onUpdateEvent()
{
    // Reaching the end restarts the pass, so a time that lands on it exactly does not hold the glow.
    if (time < Duration)
        time += engine::deltaTime();
    else
        time = 0;
    // A frame that oversteps the end sets no glow: with Duration 1, 0.99 plus 0.02 is 1.01, so the
    // dial keeps its last value and the next frame starts again at 0. Requiring a positive
    // Duration avoids a division by zero.
    if (time <= Duration && Duration > 0) {
        const float intensity = IntensityOvertime.evaluate(time / Duration);
        setGlow(intensity);
        onGlow(intensity);
    }
}

void Tarsel_SceneEventRadio::StopVoiceOver()
{
    // Callers from outside, the end of the routine and disabling or destroying the object can all
    // arrive here; the first one cleans up and the later ones return.
    if (Status == EventStatus::Idle)
        return;
    Status = EventStatus::Idle;
    onStopped();
}

void Tarsel_SceneEvent_INGAME1::describe(engine::Type<Tarsel_SceneEvent_INGAME1>& type)
{
    type.base<Tarsel_SceneEventRadio>();
    type.field("CustomLight", &Tarsel_SceneEvent_INGAME1::CustomLight);
    type.field("LightMultiplier", &Tarsel_SceneEvent_INGAME1::LightMultiplier);
}

bool Tarsel_SceneEvent_INGAME1::canStart() const
{
    const bool amulet = profiles().CollectedObject(ObjectId::OldGodsAmulet);
    const System::Tarsel_Profile* profile = liveProfile();
    switch (Id) {
    case EventId::RadioSpeaksToNilo:
        return amulet && profile && profile->PointingDollState >= 1;
    case EventId::VessaTalksOfKingOfThebes:
        return amulet;
    default:
        return true;
    }
}

// The bank is loaded for the same id whose onStopped unloads it, so change the two together.
std::optional<Banks> Tarsel_SceneEvent_INGAME1::bank() const
{
    return Id == EventId::RadioSpeaksToNilo ? std::optional(Banks::vx_ingame_01) : std::nullopt;
}

const Tarsel_SceneEventRadio::Lines* Tarsel_SceneEvent_INGAME1::sequence(const VoiceOver::Tarsel_VoiceOver& table) const
{
    switch (Id) {
    case EventId::RadioSpeaksToNilo:
        return &table.INGAME_1_The_radio_speaks_to_Nilo;
    case EventId::VessaTalksOfKingOfThebes:
        return &table.INGAME_11_Vessa_talks_King_of_Thebes;
    default:
        return nullptr;
    }
}

void Tarsel_SceneEvent_INGAME1::onStarted()
{
    if (CustomLight)
        CustomLight->object().setActive(true);
}

void Tarsel_SceneEvent_INGAME1::onGlow(float intensity)
{
    if (CustomLight)
        CustomLight->intensity = intensity * LightMultiplier;
}

void Tarsel_SceneEvent_INGAME1::onStopped()
{
    if (Id != EventId::RadioSpeaksToNilo)
        return;
    if (CustomLight)
        CustomLight->object().setActive(false);
    // The voices are stopped before their bank is unloaded.
    engine::audio().post("stop_all_vx_ingame_01", RadioAudioSourceObject);
    unloadBank(Banks::vx_ingame_01);
}

// Once both totems are collected this radio can't start, while Tarsel_SceneEvent_INGAME4 can, so
// the two never qualify at the same time.
bool Tarsel_SceneEvent_INGAME2::canStart() const
{
    return profiles().CollectedObject(ObjectId::OldGodsAmulet) && profiles().IsPuzzleSolved(PuzzleId::JewelryBox)
        && !bothTotems();
}

const Tarsel_SceneEventRadio::Lines* Tarsel_SceneEvent_INGAME2::sequence(const VoiceOver::Tarsel_VoiceOver& table) const
{
    switch (Id) {
    case EventId::VessaReplies:
        return &table.INGAME_4_Vessa_replies;
    case EventId::VessaRepliesPartB:
        return &table.INGAME_4_Vessa_replies_b;
    default:
        return nullptr;
    }
}

void Tarsel_SceneEvent_INGAME2::onStopped()
{
    engine::audio().post("stop_all_vx_ingame_04", RadioAudioSourceObject);
    unloadBank(Banks::vx_ingame_04);
}

// Replaces the whole condition of the base radio, so neither the amulet nor the jewellery box is
// asked for; the bank and the clean-up are inherited.
bool Tarsel_SceneEvent_INGAME4::canStart() const
{
    return bothTotems();
}

}
