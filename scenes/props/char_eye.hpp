#pragma once

#include "engine/engine.hpp"

namespace engine {
class Animator;
class Material;
}

/// Restless eyes: they glance about at random, return to the centre now and then, and blink.
class Tarsel_CharEye : public engine::Component {
public:
    engine::Ref<engine::Object> LeftEye;
    engine::Ref<engine::Object> RightEye;
    bool IsActive = true;
    float MaxAngleHor = 0; ///< degrees about the eye's local z
    float MaxAngleVer = 0; ///< degrees about the eye's local x
    float RandomTime = 0; ///< seconds, the longest an off-centre look holds
    float CenterTime = 0; ///< seconds, the longest the centred look holds
    engine::Ref<engine::Animator> BlinkAnimator; ///< with the trigger "Blink"
    float BlinkEyeRate = 1; ///< seconds to the next blink

    static constexpr float SeventhP = 0.7f; ///< of CenterTime, the shortest a centred look holds
    static constexpr float HalfP = 0.5f; ///< of RandomTime, the shortest an off-centre look holds
    static constexpr float min_blink = 3; ///< seconds between blinks
    static constexpr float max_blink = 8;
    static constexpr float centreChance = 3; ///< of 10: a new look returns to the centre

    static void describe(engine::Type<Tarsel_CharEye>& type);

    /// Seconds that the present look holds.
    float holdTime() const { return CurTime; }

private:
    void onFirstFrame() override;
    void onFrame() override;

    void newLook();

    engine::Quat LeftCenterRotation;
    engine::Quat RightCenterRotation;
    float CurTime = 0;
    float randX = 0;
    float randZ = 0;
    float time = 0;
    engine::Quat CurLeftRotation;
    engine::Quat CurRightRotation;
    float blinkEyeTime = 0; ///< game time of the next blink
};

/// A glow that pulses along a curve on two materials.
class Tarsel_MaterialEmission : public engine::Component {
public:
    engine::Ref<engine::Material> _MaterialA;
    engine::Ref<engine::Material> _MaterialB;
    engine::Color _emissionColor; ///< at full intensity
    bool Loop = true;
    float Duration = 1; ///< seconds of one pass
    engine::Curve IntensityOvertime{{{0, 0}, {0.5f, 1}, {1, 0}}}; ///< over a pass, on a 0 to 1 time axis

    static void describe(engine::Type<Tarsel_MaterialEmission>& type);

    float intensity() const { return currIntensity; }
    bool isEvaluating() const { return evaluating; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisable() override { time = 0; }

    void apply();

    float time = 0;
    bool evaluating = true;
    float currIntensity = 0;
    float startIntensity = 1;
    engine::Color finalColor;
};
