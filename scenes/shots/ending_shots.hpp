/*
 * Declares the ending's shots, which share the life cycle of Tarsel_SceneShot and override the
 * steps where they add something. Scene references are public so that describe can register them,
 * while the timings are compile-time constants that describe does not list. Engine types are only
 * forward declared, since the members hold them through Ref; code that uses what they point to
 * needs the full headers, as the source file does.
 */
#pragma once

#include "scenes/shots/scene_shot.hpp"

namespace engine {
class CameraNoise;
class CameraRig;
class LookAtIk;
class PostProcessing;
class PostProfile;
class VirtualCamera;
}

namespace XUAI {
class XUAI;
}

class C_RHG_SUV;

namespace Tarsel::SceneShots {

/// The Tellurian's entrance: the camera shakes and the picture splits into colours as it screams.
class Tarsel_SceneShotTellurianStart : public Tarsel_SceneShot {
public:
    engine::Ref<XUAI::XUAI> TellurianAI; ///< for the content's readers
    engine::Ref<engine::Object> Tellurian;
    engine::Ref<engine::Object> TellurianPos;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;
    // Optional: its noise component is what Noise drives, and without it there is no shake.
    engine::Ref<engine::VirtualCamera> ShakeCam;

    static constexpr float aberrationSpeed = 3; ///< a second
    // Becomes the noise's frequency gain; the strength of the movement comes from shakeAmplitude.
    static constexpr float shakeIntensity = 3.5f;
    static constexpr float shakeTiming = 1.8f; ///< seconds
    static constexpr float shakeAmplitude = 0.1f;
    static constexpr float tipSeconds = 15;
    static constexpr float removalDelay = 0.1f;

    static void describe(engine::Type<Tarsel_SceneShotTellurianStart>& type);

    void PlayShot() override;
    void onStart() override;
    void onFinish() override;
    void EventOne() override;
    void EventTwo() override;
    void SfxEventTwo() override;

    void CheckPortProcessProfile();
    void Noise(float amplitudeGain, float frequencyGain);

private:
    engine::Routine _aberrationUp(float speed);
    engine::Routine _ProcessShake(float shakeIntensity, float shakeTiming);

    // Found once, in onStart; a ShakeCam assigned later is not picked up.
    engine::Ref<engine::CameraNoise> noiseComponent;
    // Filled by CheckPortProcessProfile and kept once found, even if the main camera changes.
    engine::Ref<engine::PostProfile> _profile;
};

/// The Tellurian's defeat; it presents the glyph shrine that the fight guarded.
class Tarsel_SceneShotTellurianDeath : public Tarsel_SceneShot {
public:
    engine::Ref<XUAI::XUAI> TellurianAI;
    engine::Ref<engine::Object> Tellurian;
    engine::Ref<engine::Object> TellurianPos;
    engine::Ref<engine::Object> NiloPos;
    engine::Ref<engine::Component> GlyphUnlocker; ///< the shrine, told "PresentGlyph"
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;

    // Time between the finish and the message to the shrine; the shot's object must stay alive
    // throughout.
    static constexpr float presentDelay = 2.5f; ///< seconds
    static constexpr float tipSeconds = 15;

    static void describe(engine::Type<Tarsel_SceneShotTellurianDeath>& type);

    void PlayShot() override;
    // Unlike the other two shots here, this one does not play itself at the start: it waits for a
    // call to PlayShot.
    void onStart() override {}
    void onFinish() override;
    void EventOne() override;
    void EventTwo() override;

private:
    void presentGlyp();
};

/// The epilogue: the car stops, the achievements of the ending are given, and the credits follow.
class Tarsel_SceneShotFinal : public Tarsel_SceneShot {
public:
    engine::Ref<engine::LookAtIk> Look;
    engine::Ref<engine::Object> LookTarget;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<C_RHG_SUV> Car;

    static constexpr float achievementDelay = 1; ///< seconds

    static void describe(engine::Type<Tarsel_SceneShotFinal>& type);

    void PlayShot() override;
    void onStart() override;
    void onFinish() override;
    void EventOne() override;

private:
    void onFrame() override;
    void showAchievement();

    // Kept between 0 and 1 by onFrame and copied to the weight of Look. Starting at 0 makes the
    // look blend in.
    float lookW = 0;
};

}
