#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine {
class Material;
class ProceduralMaterial;
class Renderer;
class Texture;
}

namespace Tarsel::Interaction {
class Tarsel_ObjectInformation;
}

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Mistic {

class Tarsel_MisticDeathPlant;

/// Where the player gains a glyph. Hidden until a puzzle or a shot presents it, it then glows; the player takes it
/// with "Interact", and the take animation calls Unlock, after which the glyph is granted and its card shown. A
/// shrine whose glyph is owned goes at the start of the scene. One shrine also starts the Thebes fight; while the King
/// is not beaten, that one shows itself again at the start instead, so that a game saved during the fight can wake
/// him once more.
class Tarsel_Glyph_Unlocker : public engine::Component {
public:
    enum class UGlyphStatus { Waiting, Visible, Unlocked };

    Location PlayerLocatedAt = Location::None; ///< entering it gives the shared glyph material this shrine's look
    Glyphs GlyphID = Glyphs::Light;
    engine::Ref<Interaction::Tarsel_ObjectInformation> ObjInfo; ///< the spot that stands where the shrine shows
    UGlyphStatus UGStatus = UGlyphStatus::Waiting;
    int GlyphSSBId = 0; ///< the glyph material's selection
    engine::Ref<engine::Texture> GlyphTexture;
    engine::Ref<engine::Object> SFXRoot; ///< off until presented
    engine::Ref<engine::Renderer> GlyphSSBRenderer;
    engine::Ref<engine::Material> GlyphMoveMaterial;
    engine::Ref<engine::Object> LoadPowerVFX;
    engine::Ref<engine::Object> ShockwaveVFX;
    float ChargeTime = 1; ///< seconds
    float DestroyTime = 0.6f; ///< seconds
    engine::Ref<engine::Object> PlayerPosition; ///< where the take animation carries the player
    engine::Ref<engine::Object> PlayerHandPosition; ///< where his left hand reaches
    engine::Color EmissionColor = engine::Color::White;
    float Duration = 1; ///< seconds of the glow
    engine::Curve IntensityOvertime{{{0, 0}, {0.5f, 1}, {1, 0}}};
    engine::Ref<engine::Object> ThebesGO; ///< the fight this shrine starts, if any
    std::vector<engine::Ref<Scene::Tarsel_ScenePortal>> Portals; ///< closed for the fight
    engine::Ref<Tarsel_MisticDeathPlant> DeathPlant; ///< hidden for the fight while locked

    static void describe(engine::Type<Tarsel_Glyph_Unlocker>& type);

    void PresentGlyph();
    /// From the take animation.
    void Unlock();
    /// When the glyph card of the Thebes shrine closes.
    void ActivateThebes();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override { offer(other); }
    void onTriggerStay(engine::Collider& other) override { offer(other); }
    void onTriggerExit(engine::Collider& other) override;

    engine::Routine startUp();
    void present();
    void offer(engine::Collider& other);
    void applyLook();
    engine::Routine takeSequence();
    void removeShrine();

    float time = 0;
    bool evaluating = false;
    float startIntensity = 1;
    engine::Ref<engine::ProceduralMaterial> substance;
    engine::Ref<Player::Tarsel_PlayerControl> player;
    Location lastLocation = Location::None;
};

}
