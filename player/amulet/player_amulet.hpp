#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine {
class Light;
class Material;
class Texture;
}

namespace Tarsel::Mistic {
class Tarsel_MisticObject;
}

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// The glyph amulet: one entry a glyph, the one selected (kept in the live profile), and the ray along the
/// flashlight's beam. A beam resting on a locked mystic object of the selected glyph drains the glyph's power, and
/// unlocks the object when it runs out there. A glyph then recharges before it can be used again.
class Tarsel_PlayerAmulet : public engine::Component {
public:
    enum class PowerStates { Idle, Consuming, Restoring, WaitingConsume };

    struct Glyph {
        System::Glyphs GlyphType = System::Glyphs::Light;
        engine::Color LightColor{0.88f, 0.88f, 0.88f, 1};
        float LightIntensity = 2;
        engine::Ref<engine::Texture> GlyphSprite;
        PowerStates PowerState = PowerStates::Idle;
        float GlyphPower = 1; ///< the charge, 0 to 1
        float ConsumePowerDelay = 1; ///< seconds that drain a full charge
        float RestorePowerDelay = 2; ///< seconds of a full recharge
        float WaitConsumeTime = 2; ///< seconds of grace after the beam leaves the object
        engine::Ref<engine::Object> VFXAmulet;
        engine::Ref<engine::Object> VFXBeam;
        engine::Ref<engine::Object> VFXTarget;
        engine::Ref<engine::Object> VFXTargetExtra;
        engine::Ref<engine::Object> VFXTargetTransform;
        engine::Ref<engine::Object> VFXTargetExtraTransform;
        PowerStates oldPowerState = PowerStates::Idle;
        float oldAmuletPower = 0; ///< the charge when the beam left
        float OldPowerTimer = 0; ///< the drain's time left when the beam left
        float PowerTimer = 0;

        static void describe(engine::Type<Glyph>& type);
    };

    engine::Ref<Tarsel_PlayerControl> Player;
    engine::Ref<engine::Object> AmuletGO; ///< in the hand while channelling
    engine::Ref<engine::Object> AmuletUnlockGlyphGO; ///< shown while a glyph is taken at a shrine
    engine::Ref<engine::Object> AmuletReactGO; ///< where the power sounds are posted
    engine::Ref<engine::Object> AmuletCutscenePosition;
    float InsanityDamp = 0.5f;
    float MaximumInsanity = 100;
    float CurrentInsanity = 0;
    engine::LayerMask ValidLayers; ///< what the ray can hit
    int SelectedGlyphIndex = 2;
    int NextGlyphIndex = 3;
    int PrevGlyphIndex = 3;
    std::vector<Glyph> Glyphs;
    engine::Ref<engine::Light> AmuletLight;
    float ALMaxIntensity = 4; ///< the light's intensity at full power
    engine::Ref<engine::Material> AmuletMaterial; ///< its emission follows the selected glyph
    engine::Ref<engine::Object> UnlockVFX;

    static void describe(engine::Type<Tarsel_PlayerAmulet>& type);

    bool IsRayCastHit() const { return _rayCastHitted; }
    engine::Vec3 RayCastHitPosition;

    /// Only an owned entry; the swap sound when it changes and asked for.
    void ChangeGlyph(int index, bool playSound);
    /// The first entry of that glyph, with the swap sound.
    void ChangeGlyph(System::Glyphs t);
    void ForwardGlyph() { ChangeGlyph(NextGlyphIndex, true); }
    void BackwardGlyph() { ChangeGlyph(PrevGlyphIndex, true); }
    void SelectRandomGlyph();
    /// Death when none is selected.
    System::Glyphs GetSelectedGlyphId() const;
    bool IsGlyphSelected(System::Glyphs t) const;
    bool HasGlyph(System::Glyphs t) const;
    engine::Ref<engine::Texture> GetGlyphSprite(System::Glyphs t) const;
    engine::Ref<engine::Texture> GetCurrentGlyphSprite() const;
    float GetCurrentGlyphPower() const;
    engine::Ref<engine::Texture> GetPrevGlyphSprite() const;
    engine::Ref<engine::Texture> GetNextGlyphSprite() const;
    float GetPrevGlyphPower() const;
    float GetNextGlyphPower() const;
    /// Red when none is selected.
    engine::Color GetCurrentGlyphColor() const;
    void ActivateAmulet(bool b, bool sfx);
    void ActivateVFX(bool b);
    void ShowUnlockGlyphAmulet(bool val);

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    void delayedStart();
    void showGlyphUsage();
    void disableUnlockVFX();
    Glyph* selected();
    const Glyph* selected() const;
    bool owned(int index) const;
    bool inUse() const;
    bool powerlessOutsideAura() const;
    void updatePower(Glyph& glyph, float dt);
    void changeState(Glyph& glyph, PowerStates state);
    void stopConsumingSound();
    void castRayToFindGlyphs();
    void forgetTarget(bool tellObject);
    void hideTargets(Glyph& glyph);
    void placeTargets(Glyph& glyph, engine::Vec3 point);

    engine::Ref<engine::Object> _sphereCastTGlyph; ///< what the ray rested on last
    engine::Ref<Mistic::Tarsel_MisticObject> _misticElement;
    bool changedGlyph = false;
    bool firstTimeUsingAmulet = true;
    bool wrongGlyphSelected = false;
    bool wasVibrating = false;
    bool isConsumingSFXActive = false;
    bool playedSFXAMuletInCooldown = false;
    float _restPDelay = 1; ///< the recharge time in force
    bool _rayCastHitted = false;
    engine::Ref<engine::Object> _unlockVFXT;
};

}
