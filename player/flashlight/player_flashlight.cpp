#include "player/flashlight/player_flashlight.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/math/random.hpp"
#include "engine/render/light.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Player {
namespace {

constexpr float DelayedStart = 0.5f; ///< seconds after the first frame
// The flicker starts once in a narrow band just under a quarter, and for good near empty.
constexpr float FlickerBandTop = 0.25f;
constexpr float FlickerBandBottom = 0.248f;
constexpr float FlickerForGood = 0.05f;
constexpr float LowBattery = 0.1f;
constexpr float TipSeconds = 15;
constexpr float AmuletHintDelay = 0.5f;
constexpr float NearCookie = 85.7f; ///< degrees at the lens
constexpr float CookieNarrowing = 22.9f; ///< degrees for each unit away
constexpr float FarCookie = 40;

void placeUnder(const engine::Ref<engine::Object>& model, const engine::Ref<engine::Object>& parent)
{
    if (!model)
        return;
    model->setParent(parent, engine::Keep::LocalPose);
    model->setLocalPosition({});
    model->setLocalRotation({});
}

}

void Tarsel_PlayerFlashlight::describe(engine::Type<Tarsel_PlayerFlashlight>& type)
{
    type.field("FLight", &Tarsel_PlayerFlashlight::FLight);
    type.field("FLightGO", &Tarsel_PlayerFlashlight::FLightGO);
    type.field("FLightTransform", &Tarsel_PlayerFlashlight::FLightTransform);
    type.field("FLightRootPosition", &Tarsel_PlayerFlashlight::FLightRootPosition);
    type.field("FLightSourcePosition", &Tarsel_PlayerFlashlight::FLightSourcePosition);
    type.field("FLightHandParent", &Tarsel_PlayerFlashlight::FLightHandParent);
    type.field("FLightLegParent", &Tarsel_PlayerFlashlight::FLightLegParent);
    type.field("MaximumEnergy", &Tarsel_PlayerFlashlight::MaximumEnergy);
    type.field("CurrentEnergy", &Tarsel_PlayerFlashlight::CurrentEnergy);
    type.field("NormalIntensity", &Tarsel_PlayerFlashlight::NormalIntensity);
    type.field("DecreaseFactor", &Tarsel_PlayerFlashlight::DecreaseFactor);
    type.field("SphereCastOrigin", &Tarsel_PlayerFlashlight::SphereCastOrigin);
    type.field("SphereCastRadius", &Tarsel_PlayerFlashlight::SphereCastRadius);
    type.field("SphereCastMaxDist", &Tarsel_PlayerFlashlight::SphereCastMaxDist);
    type.field("CloseClisionsLayers", &Tarsel_PlayerFlashlight::CloseClisionsLayers);
    type.field("NoiseOffset", &Tarsel_PlayerFlashlight::NoiseOffset);
    type.field("NoiseAmplitude", &Tarsel_PlayerFlashlight::NoiseAmplitude);
    type.field("NoisePhase", &Tarsel_PlayerFlashlight::NoisePhase);
    type.field("NoiseFrequency", &Tarsel_PlayerFlashlight::NoiseFrequency);
    type.readable("IsLightEnabled", &Tarsel_PlayerFlashlight::IsLightEnabled);
    type.readable("IsNoiseActive", &Tarsel_PlayerFlashlight::IsNoiseActive);
    type.method("delayedStart", &Tarsel_PlayerFlashlight::delayedStart);
    type.method("showAmuletMessage", &Tarsel_PlayerFlashlight::showAmuletMessage);
    type.method("TurnOnFlashLight", &Tarsel_PlayerFlashlight::TurnOnFlashLight);
    type.method("TurnOffFlashlight", &Tarsel_PlayerFlashlight::TurnOffFlashlight);
    type.method("GetFlashLight", &Tarsel_PlayerFlashlight::GetFlashLight);
    type.method("StoreFlashLight", &Tarsel_PlayerFlashlight::StoreFlashLight);
    type.method("IncreaseFlashLightEnergy", &Tarsel_PlayerFlashlight::IncreaseFlashLightEnergy);
}

bool Tarsel_PlayerFlashlight::IsLightEnabled() const
{
    return FLight && FLight->enabled();
}

void Tarsel_PlayerFlashlight::onFirstFrame()
{
    Tarsel::setEnabled(FLight, false);
    if (FLightGO) {
        flghtModelTransform = FLightGO;
        placeUnder(flghtModelTransform, FLightLegParent);
    }
    if (FLight) {
        _originalIntensity = FLight->intensity;
        _originalColor = FLight->color;
    }
    callLater("delayedStart", DelayedStart);
}

void Tarsel_PlayerFlashlight::delayedStart()
{
    Player = Tarsel_PlayerControl::Instance;
    if (FLight)
        SetLightColorAndIntensity(FLight->color, FLight->intensity);
    startNoise();
    if (const System::Tarsel_Profile* profile = liveProfile(); profile && profile->TotalSaves > 0)
        _firstTimeUsingFlashlight = false;
}

void Tarsel_PlayerFlashlight::onFrame()
{
    if (!Player)
        return;
    updateNoise();
    updateBattery();
    const auto& camera = Player->PComponents.Camera;
    if (Player->PStates.IsUsingFlashLight && FLightTransform && FLightSourcePosition) {
        FLightTransform->setPosition(FLightSourcePosition->position());
        if (camera && camera->AimTarget)
            FLightTransform->lookAt(camera->AimTarget->position());
    }
}

void Tarsel_PlayerFlashlight::updateBattery()
{
    if (currentScene() == Scenes::H_FinalBattle) {
        CurrentEnergy = 1;
        return;
    }
    if (CurrentEnergy == 0) {
        stopNoise();
        Tarsel::setEnabled(FLight, false);
    }
    const PlayerStates& states = Player->PStates;
    if (states.IsUsingFlashLight && isPlaying()) {
        const float b = CurrentEnergy;
        if (b > FlickerBandTop || b >= MaximumEnergy)
            stopNoise();
        if (b < FlickerBandTop && b > FlickerBandBottom)
            startNoise();
        if (b <= FlickerForGood)
            startNoise();
        if (b <= LowBattery)
            showLowBatteryTip();
        if (states.CHE_MaximumFlashlight)
            CurrentEnergy = MaximumEnergy;
        else if (CurrentEnergy > 0)
            // Floored, since a file may not keep a battery below empty.
            CurrentEnergy = std::max(0.0f, CurrentEnergy - engine::deltaTime() * DecreaseFactor);
        else
            CurrentEnergy = 0;
    }
    if (isPlaying()) {
        if (System::Tarsel_Profile* profile = liveProfile())
            profile->FlahsLightCurrentEnergy = CurrentEnergy;
    }
}

void Tarsel_PlayerFlashlight::showLowBatteryTip()
{
    if (visualizedLowBatteryTip)
        return;
    visualizedLowBatteryTip = true;
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowTip(TipSeconds, IGUI::Tarsel_HelperMessage::TipType::Batteries);
}

void Tarsel_PlayerFlashlight::startNoise()
{
    if (n_active || !IsLightEnabled())
        return;
    if (FLightGO)
        engine::audio().post("play_sx_env_flashlight_lowbat", FLightGO);
    n_originalColor = FLight->color;
    n_active = true;
}

void Tarsel_PlayerFlashlight::stopNoise()
{
    if (!n_active)
        return;
    if (FLight && FLight->color != n_originalColor)
        FLight->color = n_originalColor;
    n_active = false;
}

float Tarsel_PlayerFlashlight::drawNoiseTimer() const
{
    return noiseTimers[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(noiseTimers.size())))];
}

void Tarsel_PlayerFlashlight::updateNoise()
{
    if (!n_active || !IsLightEnabled() || CurrentEnergy <= 0)
        return;
    const float dt = engine::deltaTime();
    if (noiseTimer > 0) {
        const float u = engine::random().value();
        FLight->color = n_originalColor * (NoiseOffset + NoiseAmplitude * (1 - 2 * u));
        noiseTimer -= dt;
        if (noNoiseTimer <= 0)
            noNoiseTimer = drawNoiseTimer();
    } else if (noNoiseTimer > 0) {
        FLight->color = n_originalColor;
        noNoiseTimer -= dt;
        if (noNoiseTimer <= 0)
            noiseTimer = drawNoiseTimer();
    }
}

void Tarsel_PlayerFlashlight::GetFlashLight()
{
    placeUnder(flghtModelTransform, FLightHandParent);
    if (IsLightEnabled() && m_playedOnSound)
        return;
    m_playedOnSound = true;
    if (FLightGO)
        engine::audio().post("play_sx_player_flashlight_on", FLightGO);
}

void Tarsel_PlayerFlashlight::StoreFlashLight()
{
    placeUnder(flghtModelTransform, FLightLegParent);
}

void Tarsel_PlayerFlashlight::TurnOnFlashLight()
{
    Tarsel::setEnabled(FLight, true);
    const bool amulet = Player && Player->PStates.IsUsingAmulet;
    if (amulet && Player->PAmulet && Player->PAmulet->AmuletLight) {
        const engine::Color glyph = Player->PAmulet->GetCurrentGlyphColor();
        if (Player->PAmulet->AmuletLight->color != glyph)
            Player->PAmulet->AmuletLight->color = glyph;
    }
    const System::Tarsel_Profile* profile = liveProfile();
    if (_firstTimeUsingFlashlight && profile && profile->TotalSaves == 0 && !amulet
        && profiles().CollectedObject(ObjectId::OldGodsAmulet)) {
        _firstTimeUsingFlashlight = false;
        callLater("showAmuletMessage", AmuletHintDelay);
    }
}

void Tarsel_PlayerFlashlight::showAmuletMessage()
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowAmulet(TipSeconds);
}

void Tarsel_PlayerFlashlight::TurnOffFlashlight()
{
    if (m_playedOnSound) {
        m_playedOnSound = false;
        if (FLightGO)
            engine::audio().post("play_sx_player_flashlight_off", FLightGO);
    }
    Tarsel::setEnabled(FLight, false);
}

void Tarsel_PlayerFlashlight::SetLightColorAndIntensity(engine::Color color, float intensity)
{
    if (!FLight)
        return;
    FLight->color = color;
    FLight->intensity = intensity;
}

void Tarsel_PlayerFlashlight::SetCookieSizeByDistance(float distance)
{
    if (FLight)
        FLight->spotAngle = distance >= 2 ? FarCookie : NearCookie - CookieNarrowing * distance;
}

}
