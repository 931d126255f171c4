#pragma once

#include "engine/engine.hpp"

namespace engine {
class Light;
}

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// The flashlight: its spot light, its model in the hand or the leg holster, and its battery, which drains while it
/// is out in play. At low charge the light flickers, until the player shakes it.
class Tarsel_PlayerFlashlight : public engine::Component {
public:
    engine::Ref<Tarsel_PlayerControl> Player; ///< from the delayed start on
    engine::Ref<engine::Light> FLight;
    engine::Ref<engine::Object> FLightGO; ///< the model; active once the flashlight is owned
    engine::Ref<engine::Object> FLightTransform; ///< the light's place, aimed every frame while it is out
    engine::Ref<engine::Object> FLightRootPosition;
    engine::Ref<engine::Object> FLightSourcePosition; ///< where the light sits while it is out
    engine::Ref<engine::Object> FLightHandParent;
    engine::Ref<engine::Object> FLightLegParent;
    float MaximumEnergy = 1;
    float CurrentEnergy = 1; ///< never below 0
    float NormalIntensity = 1.45f;
    float DecreaseFactor = 0.01f; ///< battery a second: a full one lasts 100 s
    engine::Ref<engine::Object> SphereCastOrigin; ///< of the check for a wall in front
    float SphereCastRadius = 0.4f;
    float SphereCastMaxDist = 2;
    engine::LayerMask CloseClisionsLayers;
    float NoiseOffset = 0.85f; ///< the centre of the flicker's factor
    float NoiseAmplitude = 0.5f; ///< its half range
    float NoisePhase = 8;
    float NoiseFrequency = 7.58f;

    static void describe(engine::Type<Tarsel_PlayerFlashlight>& type);

    void TurnOnFlashLight();
    void TurnOffFlashlight();
    /// Into the hand, with the switch-on sound.
    void GetFlashLight();
    /// Into the holster.
    void StoreFlashLight();
    void IncreaseFlashLightEnergy() { CurrentEnergy = MaximumEnergy; }
    bool IsNoiseActive() const { return n_active; }
    void SetLightColorAndIntensity(engine::Color color, float intensity);
    engine::Color GetOriginalColor() const { return _originalColor; }
    float GetOriginalIntensity() const { return _originalIntensity; }
    /// 40 degrees from 2 away on, wider nearer.
    void SetCookieSizeByDistance(float distance);
    void SetLightIntensityByDistance(float) {}
    bool IsLightEnabled() const;

private:
    friend class Tarsel_PlayerControl;

    void onFirstFrame() override;
    void onFrame() override;

    void delayedStart();
    void updateBattery();
    void updateNoise();
    void startNoise();
    void stopNoise();
    void showLowBatteryTip();
    void showAmuletMessage();
    float drawNoiseTimer() const;

    bool _firstTimeUsingFlashlight = true;
    engine::Ref<engine::Object> flghtModelTransform;
    bool visualizedLowBatteryTip = false;
    bool n_active = false;
    engine::Color n_originalColor = engine::Color::Black;
    engine::Color _originalColor = engine::Color::Black;
    float _originalIntensity = 0;
    bool m_playedOnSound = false;
    float noiseTimer = 0.5f; ///< seconds left of the flicker's burst
    float noNoiseTimer = 0; ///< seconds left of the steady spell
    static constexpr std::array<float, 5> noiseTimers{0.1f, 0.3f, 0.4f, 0.5f, 0.6f};
};

}
