/*
 * Carries an amulet target from its first frame to its unlock and leaves the particulars to
 * virtual methods. startUp waits, asks the profile whether the element was unlocked before, and
 * runs BeforeInit and Init; from then on onFrame drives Loop until IsUnlocked is set.
 * UnlockElement stores the key that startUp looks up on a later visit. The emission helpers give
 * derived classes a common glow, with the clock kept by the caller.
 */
#include "world/mistic/mistic_object.hpp"

#include "core/common.hpp"
#include "core/system/system_states.hpp"
#include "engine/render/material.hpp"
#include "player/control/player_control.hpp"
#include "player/input/player_input.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float CheckDelay = 0.4f; ///< seconds, for the profile to be in place
constexpr float RemovalDelay = 0.15f;
constexpr float UnlockRumble = 1;
constexpr float UnlockRumbleSeconds = 0.3f;
constexpr std::string_view Emission = "_EmissionColor";

}

void Tarsel_MisticObject::describe(engine::Type<Tarsel_MisticObject>& type)
{
    type.field("GlyphId", &Tarsel_MisticObject::GlyphId);
    type.field("Type", &Tarsel_MisticObject::Type);
    type.field("IsReceivingPower", &Tarsel_MisticObject::IsReceivingPower);
    type.field("IsUnlocked", &Tarsel_MisticObject::IsUnlocked);
    type.field("UnlockEditor", &Tarsel_MisticObject::UnlockEditor);
    type.field("CheckProfileAtStart", &Tarsel_MisticObject::CheckProfileAtStart);
    type.field("DestroyIfUnlocked", &Tarsel_MisticObject::DestroyIfUnlocked);
    type.field("PlayerLocatedAt", &Tarsel_MisticObject::PlayerLocatedAt);
    type.readable("started", &Tarsel_MisticObject::started_);
    type.method("StartReceivingPower", &Tarsel_MisticObject::StartReceivingPower);
    type.method("StopReceivingPower", &Tarsel_MisticObject::StopReceivingPower);
    type.method("UnlockElement", &Tarsel_MisticObject::UnlockElement);
}

std::string Tarsel_MisticObject::key() const
{
    return std::to_string(GlyphId) + engine::enumName(Type);
}

void Tarsel_MisticObject::onFirstFrame()
{
    _curTransform = object();
    start(startUp());
}

engine::Routine Tarsel_MisticObject::startUp()
{
    co_await engine::seconds(CheckDelay);
    // Despite its name, a true answer from MistcElementLocked is taken as unlocked. The key has to
    // be built before GlyphId becomes -1, as it would then read "-1Death" instead of "3Death". An
    // element with a negative number is not looked up.
    if (CheckProfileAtStart && GlyphId >= 0 && liveProfile() && profiles().MistcElementLocked(key())) {
        GlyphId = -1;
        IsUnlocked = true;
        // The 0.15 s leave room for the next frame, in which Init still has to run. BeforeInit is
        // called twice on this path, so an override must bear a second call.
        if (DestroyIfUnlocked)
            object().destroy(RemovalDelay);
        BeforeInit();
        co_await engine::nextFrame();
    }
    BeforeInit();
    Init();
    started_ = true;
}

void Tarsel_MisticObject::onFrame()
{
    // Loop runs neither before Init nor after the unlock, so whatever must go on after an unlock
    // needs a routine or LateLoop.
    if (IsUnlocked || !started_)
        return;
    const Player::Tarsel_PlayerControl* player = Interaction::playerHub();
    if (player && IsReceivingPower && !player->PStates.IsUsingAmulet) {
        IsReceivingPower = false;
        StopReceivingPower();
    }
    Loop();
    // Cleared before the call, so one setting gives one unlock even for a kind whose UnlockElement
    // leaves IsUnlocked false.
    if (UnlockEditor) {
        UnlockEditor = false;
        UnlockElement();
    }
}

void Tarsel_MisticObject::onLateFrame()
{
    LateLoop();
}

void Tarsel_MisticObject::UnlockElement()
{
    IsReceivingPower = false;
    IsUnlocked = true;
    const Player::Tarsel_PlayerControl* player = Interaction::playerHub();
    if (!player)
        return;
    if (player->PComponents.PInput)
        player->PComponents.PInput->VibrateForSeconds(UnlockRumble, UnlockRumble, UnlockRumbleSeconds);
    profiles().UnlockMisticElement(key());
}

// Without the system states the answer is false, even for an object whose place is None.
bool Tarsel_MisticObject::doesPlayerLocationMatch() const
{
    const auto& store = System::Tarsel_SystemStates::Instance;
    if (!store)
        return false;
    return PlayerLocatedAt == Location::None || store->CurrentLocation == PlayerLocatedAt;
}

void Tarsel_MisticObject::setEmissionColor(engine::Material& material, engine::Color color, float intensity)
{
    Interaction::setEmissionColor(material, Emission, color, intensity);
}

void Tarsel_MisticObject::setEmissionColor(engine::Material& material, float time, float startIntensity, float duration,
    const engine::Curve& curve, engine::Color color)
{
    setEmissionColor(material, color, curve.evaluate(time / duration) * startIntensity);
}

// An overshoot starts again at 0 and drops the excess: with a duration of 1, 0.99 plus 0.02 gives
// 0 and not 0.01. duration must be above 0, as time is divided by it.
void Tarsel_MisticObject::emissionPulse(engine::Material& material, float& time, float duration, engine::Color color,
    const engine::Curve& curve, float startIntensity)
{
    if (time < duration)
        time += engine::deltaTime();
    if (time > duration)
        time = 0;
    if (time <= duration)
        setEmissionColor(material, time, startIntensity, duration, curve, color);
}

void Tarsel_MisticObject::enableEmission(engine::Material& material)
{
    material.setKeyword("_EMISSION", true);
}

}
