#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// Turns the named actions into the player's doings: the moving axes each physics step, and each frame, called by
/// the hub, at most one interaction, then the screens' buttons, the flashlight, the amulet and the quick glyph change.
class Tarsel_PlayerInput : public engine::Component {
public:
    engine::Ref<Tarsel_PlayerControl> Player;

    static void describe(engine::Type<Tarsel_PlayerInput>& type);

    /// Only the hub calls it, while the player is alive.
    void HandleInput();

    /// Only from a gamepad: each motor that is given a level runs for that many seconds.
    void VibrateForSeconds(float left, float right, float seconds);
    /// Only from a gamepad, until stopped.
    void VibrateIndividualMotor(float left, float right);
    void StopVibration();

    /// Amulet mode, which the "Amulet" button switches.
    bool AmuletMode() const { return pressingAmulet; }
    bool FlashlightWish() const { return usingFlashLight; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onPhysicsStep() override;

    /// True when a request was served, whatever came of it.
    bool serveInteraction();
    void serveCharger();
    void handleScreens();
    void handleFlashlightAndAmulet();
    void toggleFlashlight(float battery, bool hasAmulet);
    void handleGlyphChange();
    engine::Routine activateAmulet();
    engine::Routine changeGlyph();

    bool usingFlashLight = false; ///< the player's wish to have it out
    bool amuletActivatedFL = false;
    bool pressingAmulet = false; ///< amulet mode
    bool usingFlashLightBeforeAmulet = false;
    static constexpr float twoHalfSeconds = 0.1f; ///< before the amulet is up, whatever the name says
    static constexpr float halfSecond = 0.15f; ///< between quick glyph changes, whatever the name says
};

}
