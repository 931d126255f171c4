#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine {
class Material;
}

namespace Tarsel::Mistic {

/// What answers to the amulet. The amulet powers an object of the glyph it has selected while its ray rests on it,
/// and unlocks it when the glyph's power has drained there. Most kinds then record their element's key, the number
/// followed by the glyph's name as in "3Death", and start unlocked on later visits, where their Init still runs
/// once so that they can put what they guard into its unlocked state.
class Tarsel_MisticObject : public engine::Component {
public:
    int GlyphId = 0; ///< among the elements of one glyph; -1 once found unlocked at the start
    Glyphs Type = Glyphs::Light; ///< the glyph the amulet must have selected
    bool IsReceivingPower = false;
    bool IsUnlocked = false;
    bool UnlockEditor = false; ///< set from outside, it unlocks the object on its next frame
    bool CheckProfileAtStart = true;
    bool DestroyIfUnlocked = true; ///< found unlocked at the start, the object goes 0.15 s after the check
    Location PlayerLocatedAt = Location::None; ///< where the location-gated kinds work; None for everywhere

    static void describe(engine::Type<Tarsel_MisticObject>& type);

    /// The element's key in the profile.
    std::string key() const;

    virtual void Init() = 0;
    virtual void Loop() {}
    /// Late in every frame, also before Init and after the unlock.
    virtual void LateLoop() {}
    virtual void StartReceivingPower() { IsReceivingPower = true; }
    virtual void StopReceivingPower() { IsReceivingPower = false; }
    /// Unlocks and records the key; only for this visit without a player.
    virtual void UnlockElement();

protected:
    virtual void BeforeInit() {}

    bool started() const { return started_; }
    bool doesPlayerLocationMatch() const;
    /// The glow that repeats every duration while the object is not powered, and resumes where it was after.
    static void emissionPulse(engine::Material& material, float& time, float duration, engine::Color color,
        const engine::Curve& curve, float startIntensity);
    static void setEmissionColor(engine::Material& material, engine::Color color, float intensity);
    static void setEmissionColor(engine::Material& material, float time, float startIntensity, float duration,
        const engine::Curve& curve, engine::Color color);
    static void enableEmission(engine::Material& material);

    engine::Ref<engine::Object> _curTransform;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

    engine::Routine startUp();

    bool started_ = false;
};

}
