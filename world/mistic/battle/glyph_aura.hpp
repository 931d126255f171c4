#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine {
class Material;
class Texture;
}

namespace XUAI {
class XUAI;
}

namespace XUAI::Scheme::Base::Brain {
class XUAI_BrainTellurian;
}

/// The final battle's spell circle: it shows on the ground at one place after another, with the glyph that strikes
/// the moon next. Each step waits for a while of play after the strike that calls it.
class Tarsel_GlyphAura : public engine::Component {
public:
    struct TBGlyphs {
        Tarsel::Glyphs Glyph = Tarsel::Glyphs::Light;
        bool Used = false;
        engine::Ref<engine::Texture> Texture;

        static void describe(engine::Type<TBGlyphs>& type);
    };
    struct TBGlyphPosition {
        engine::Ref<engine::Object> Position;
        bool Used = false; ///< set when its step is shown

        static void describe(engine::Type<TBGlyphPosition>& type);
    };

    engine::Ref<engine::Object> AuraRoot; ///< the circle, moved to each place
    engine::Ref<engine::Object> AuraTransform; ///< the part that spins
    engine::Ref<engine::Material> GlyphMaterial; ///< shows the step's glyph
    float ShowAuraDelay = 10; ///< seconds of play between the call for a step and its showing
    float RotationSpeed = 30; ///< degrees a second
    std::vector<TBGlyphs> Glyphs; ///< one a step, in the order of the battle
    std::vector<TBGlyphPosition> Positions; ///< one a step, beside Glyphs
    engine::Ref<XUAI::XUAI> Tellurian;

    static void describe(engine::Type<Tarsel_GlyphAura>& type);

    void PresentGlyph();
    void HideGlyph();
    Tarsel::Glyphs GetSelectedGlyph() const;

    int index() const { return _index; }

private:
    void onFirstFrame() override;
    void onFrame() override;
    void delayedStart();
    void show();

    int _index = -1;
    bool _isPresenting = false;
    engine::Ref<XUAI::Scheme::Base::Brain::XUAI_BrainTellurian> _tellurianBrain;
    float m_elapsedTime = 0;
    bool m_shouldPresent = false;
};
