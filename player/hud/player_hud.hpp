#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Image;
class Text;
}

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// The heads-up display: a bar a health slot, the battery, and the glyphs on either side of the selected one. It
/// fades in while something worth showing happens, and out three seconds after.
class Tarsel_PlayerHud : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> Group;
    engine::Ref<engine::ui::Image> FlashLightPower; ///< filled by the battery
    engine::Ref<engine::ui::Image> FlashLightShadow;
    std::vector<engine::Ref<engine::ui::Image>> HealthSlots; ///< the frames, one a possible slot
    std::vector<engine::Ref<engine::ui::Image>> HealthBars; ///< what fills each frame
    engine::Color HealingColor;
    engine::Color DamageColor; ///< also while the health is low
    engine::Color IdleColor;
    float AlphaSpeed = 1; ///< of the colours' pulse
    engine::Ref<engine::ui::Image> PrevGlyph;
    engine::Ref<engine::ui::Image> CurrGlyph;
    engine::Ref<engine::ui::Image> NextGlyph;
    engine::Ref<engine::ui::Image> PrevGlyphShadow;
    engine::Ref<engine::ui::Image> NextGlyphShadow;
    engine::Ref<engine::ui::Image> PowerCircle;

    static void describe(engine::Type<Tarsel_PlayerHud>& type);

private:
    void onCreate() override;
    void onLateFrame() override;

    void switchCanvas(bool on);
    void fade();
    void show();
    void drawBattery();
    void drawHealth();
    void redrawBars();
    void drawGlyphs();

    engine::Ref<Tarsel_PlayerControl> player_;
    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::CanvasScaler> scaler_;
    engine::Color batteryColor_;
    float _galpha = 0;
    int singleBarHp = 0;
    int auxHP = -1; ///< whole points
    int auxSlots = -1;
    int maxHP = 350;
    float timerOff = 0;
    bool _lowHealthSfxActive = false;
};

/// Sounds a step each time the foot's volume lands on walkable ground, with the surface its tag names.
class Tarsel_PlayerFootsteps : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_PlayerFootsteps>&) {}

    void FootStrike(const std::string& tag);
    void checkMaterial(const std::string& cTag);

private:
    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

    std::string currentTag;
    float lastPlayed = 0; ///< seconds before the next step may sound
};

}

namespace Tarsel {

/// The on-screen buttons of a touch screen: those that fit the game state and what was collected, and the heal
/// button with the count of healing strings.
class Tarsel_PlayerMobileControl : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_PlayerMobileControl>& type);

    void OnHealPressed();
    void OnObjectPickip(ObjectId objectId);
    void SetState(GameState newState);
    void ShowCanva();
    void ShowInteractionButton(bool isActive);
    void ShowAmultetButton(bool isActive);

private:
    void onFirstFrame() override;
    void onPhysicsStep() override;

    engine::Ref<engine::ui::CanvasGroup> Group;
    engine::Ref<engine::Object> MenuButton;
    engine::Ref<engine::Object> InventoryButton;
    engine::Ref<engine::Object> FlashLightButton;
    engine::Ref<engine::Object> AmuletButton;
    engine::Ref<engine::Object> GlyphButton;
    engine::Ref<engine::Object> InteractionButton;
    engine::Ref<engine::Object> HealButton;
    engine::Ref<engine::Object> Joystick;
    engine::Ref<engine::ui::Text> StringsCounter;
    engine::Ref<engine::ui::CanvasGroup> CanvasGroupComponent;
    GameState lastState = GameState::Start;
};

}
