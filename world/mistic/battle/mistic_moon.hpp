#pragma once

#include "world/mistic/mistic_object.hpp"

class Tarsel_GlyphAura;

namespace engine {
class Light;
}

namespace Tarsel::SceneShots {
class Tarsel_SceneShot;
}

namespace Tarsel::Mistic {

/// The moon of the final battle, struck with the glyph that the spell circle shows. Each strike spends that glyph;
/// Death plays the moon's shot, and Rebirth ends the game in white. It records nothing.
class Tarsel_MisticMoon : public Tarsel_MisticObject {
public:
    engine::Ref<Tarsel_GlyphAura> Aura;
    engine::Ref<SceneShots::Tarsel_SceneShot> Shot; ///< after a Death strike
    engine::Ref<engine::Object> MoonBeam; ///< on for a while after each strike
    engine::Ref<engine::Object> MoonDeathAttack;
    engine::Ref<engine::Light> MoonLight;
    engine::Ref<engine::Material> MoonAuraMat; ///< its halo
    float NormalIntensity = 10;
    float ActiveIntensity = 28;
    float auraIntensity = 0; ///< one more each strike

    static constexpr float LightRate = 10; ///< of the intensity, a second
    static constexpr float ShotDelay = 2.5f;
    static constexpr float FinishDelay = 1;
    static constexpr float BeamSeconds = 9;
    static constexpr float LoopDelay = 2;
    static constexpr float EffectsDelay = 1;
    static constexpr float FinalExposure = 50;

    Tarsel_MisticMoon();
    static void describe(engine::Type<Tarsel_MisticMoon>& type);

    void Init() override;
    void Loop() override;
    void UnlockElement() override;

    void LoadFinalCutscene();

private:
    void playShot();
    void finishGamePlay();
    void disableMoonAttack();
    void moonLoopSfx();
    void disableAmuletVFX();
    void setHalo();
};

}
