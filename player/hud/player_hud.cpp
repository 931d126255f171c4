#include "player/hud/player_hud.hpp"

#include "core/common.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"

namespace Tarsel::Player {
namespace {

constexpr float FadeIn = 3.5f; ///< of the alpha, a second
constexpr float FadeOut = 7;
constexpr float HoldAfter = 3; ///< seconds after health or glyph changes
constexpr float LowBatteryMeter = 0.3f;
constexpr float HealingPulse = 1.8f; ///< times the damage pulse's frequency
constexpr float LeastPulse = 0.05f;

void showImage(const engine::Ref<engine::ui::Image>& image, bool shown)
{
    if (image)
        image->setEnabled(shown);
}

}

void Tarsel_PlayerHud::describe(engine::Type<Tarsel_PlayerHud>& type)
{
    type.field("Group", &Tarsel_PlayerHud::Group);
    type.field("FlashLightPower", &Tarsel_PlayerHud::FlashLightPower);
    type.field("FlashLightShadow", &Tarsel_PlayerHud::FlashLightShadow);
    type.field("HealthSlots", &Tarsel_PlayerHud::HealthSlots);
    type.field("HealthBars", &Tarsel_PlayerHud::HealthBars);
    type.field("HealingColor", &Tarsel_PlayerHud::HealingColor);
    type.field("DamageColor", &Tarsel_PlayerHud::DamageColor);
    type.field("IdleColor", &Tarsel_PlayerHud::IdleColor);
    type.field("AlphaSpeed", &Tarsel_PlayerHud::AlphaSpeed);
    type.field("PrevGlyph", &Tarsel_PlayerHud::PrevGlyph);
    type.field("CurrGlyph", &Tarsel_PlayerHud::CurrGlyph);
    type.field("NextGlyph", &Tarsel_PlayerHud::NextGlyph);
    type.field("PrevGlyphShadow", &Tarsel_PlayerHud::PrevGlyphShadow);
    type.field("NextGlyphShadow", &Tarsel_PlayerHud::NextGlyphShadow);
    type.field("PowerCircle", &Tarsel_PlayerHud::PowerCircle);
    type.readable("Alpha", &Tarsel_PlayerHud::_galpha);
}

void Tarsel_PlayerHud::onCreate()
{
    canvas_ = get<engine::ui::Canvas>();
    scaler_ = get<engine::ui::CanvasScaler>();
    if (FlashLightPower)
        batteryColor_ = FlashLightPower->color();
    switchCanvas(false);
    if (Group)
        Group->setAlpha(0);
}

void Tarsel_PlayerHud::switchCanvas(bool on)
{
    if (canvas_)
        canvas_->setEnabled(on);
    if (scaler_)
        scaler_->setEnabled(on);
}

void Tarsel_PlayerHud::onLateFrame()
{
    if (!player_)
        player_ = Tarsel_PlayerControl::Instance;
    if (!liveProfile() || !player_)
        return;
    if (!isPlaying()) {
        if ((canvas_ && canvas_->enabled()) || (Group && Group->alpha() > 0)) {
            switchCanvas(false);
            if (Group)
                Group->setAlpha(0);
            _galpha = 0;
        }
        return;
    }
    fade();
    drawBattery();
    drawHealth();
    if (CurrGlyph)
        drawGlyphs();
}

void Tarsel_PlayerHud::show()
{
    if (canvas_ && !canvas_->enabled()) {
        switchCanvas(true);
        redrawBars();
    }
    if (_galpha < 1)
        _galpha += FadeIn * engine::deltaTime();
    else
        _galpha = 1;
}

void Tarsel_PlayerHud::fade()
{
    const PlayerStates& states = player_->PStates;
    const float dt = engine::deltaTime();
    if (currentScene() == Scenes::H_FinalBattle) {
        show();
    } else if (states.IsUsingFlashLight || states.IsUsingAmulet || states.IsRecivingDamage || states.IsHealing
        || states.IsChangingGlyph) {
        if (states.IsSubtractingHealth || states.IsChangingGlyph || states.IsHealing)
            timerOff = HoldAfter;
        show();
    } else if (timerOff <= 0) {
        _galpha = std::max(0.0f, _galpha - FadeOut * dt);
        if (_galpha <= 0 && canvas_ && canvas_->enabled()) {
            redrawBars();
            switchCanvas(false);
        }
    }
    if (Group)
        Group->setAlpha(_galpha);
    if (timerOff > 0)
        timerOff -= dt;
}

void Tarsel_PlayerHud::drawBattery()
{
    const bool owned = profiles().CollectedObject(ObjectId::Flashlight);
    showImage(FlashLightPower, owned);
    showImage(FlashLightShadow, owned);
    if (!FlashLightPower || !player_->PFlashLight)
        return;
    const float battery = player_->PFlashLight->CurrentEnergy;
    FlashLightPower->setFill(battery);
    FlashLightPower->setColor(battery >= LowBatteryMeter ? batteryColor_ : DamageColor);
}

void Tarsel_PlayerHud::redrawBars()
{
    auxHP = -1;
    auxSlots = -1;
}

void Tarsel_PlayerHud::drawHealth()
{
    System::Tarsel_Profile& profile = *liveProfile();
    const PlayerStates& states = player_->PStates;
    if (HealthSlots.empty())
        return;
    singleBarHp = maxHP / static_cast<int>(HealthSlots.size());
    const bool healing = states.IsHealing;
    const bool losing = states.IsSubtractingHealth;
    const float time = static_cast<float>(engine::clock().time());
    if (!(healing && losing)) {
        HealingColor.a = std::max(LeastPulse, std::sin(AlphaSpeed * HealingPulse * time));
        DamageColor.a = std::max(LeastPulse, std::sin(AlphaSpeed * time));
    }

    const int slots = profile.HealthSlots;
    const int bars = static_cast<int>(HealthBars.size());
    const int whole = static_cast<int>(profile.CurrentHealth);
    if (whole != auxHP || slots != auxSlots) {
        auxHP = whole;
        auxSlots = slots;
        for (int i = 0; i < bars; ++i) {
            if (!HealthBars[static_cast<std::size_t>(i)])
                continue;
            HealthBars[static_cast<std::size_t>(i)]->setFill(0);
            HealthBars[static_cast<std::size_t>(i)]->setEnabled(true);
            if (const auto* frame = entryAt(HealthSlots, i); frame && *frame)
                (*frame)->object().setActive(i < slots);
        }
        const float x = profile.CurrentHealth / static_cast<float>(singleBarHp);
        const int n = static_cast<int>(x);
        const auto paint = [&](engine::ui::Image& bar) {
            if (healing)
                bar.setColor(HealingColor);
            else if (losing)
                bar.setColor(DamageColor);
        };
        for (int i = 0; i < n && i < bars; ++i) {
            if (const auto& bar = HealthBars[static_cast<std::size_t>(i)]) {
                paint(*bar);
                if (i < slots)
                    bar->setFill(1);
            }
        }
        if (n < slots && bars > 0) {
            // More slots than bars: the last bar shows the part.
            if (const auto& bar = HealthBars[static_cast<std::size_t>(std::min(n, bars - 1))]) {
                paint(*bar);
                bar->setFill(x - static_cast<float>(n));
            }
        }
    }

    if (healing || losing || HealthBars.empty() || !HealthBars.front())
        return;
    engine::ui::Image& first = *HealthBars.front();
    if (first.color() != IdleColor && profile.CurrentHealth > Tarsel_PlayerDamage::slotHp) {
        for (int i = 0; i < std::min(slots, bars); ++i) {
            if (const auto& bar = HealthBars[static_cast<std::size_t>(i)])
                bar->setColor(IdleColor);
        }
        if (_lowHealthSfxActive) {
            _lowHealthSfxActive = false;
            player_->postSound("stop_sx_player_health_low");
        }
    } else if (first.color() != DamageColor && profile.CurrentHealth <= Tarsel_PlayerDamage::slotHp) {
        first.setColor(DamageColor);
        if (!_lowHealthSfxActive) {
            _lowHealthSfxActive = true;
            player_->postSound("play_sx_player_health_low");
        }
    }
}

void Tarsel_PlayerHud::drawGlyphs()
{
    const bool owned = profiles().CollectedObject(ObjectId::OldGodsAmulet);
    for (const auto* image : {&PrevGlyph, &CurrGlyph, &NextGlyph, &PrevGlyphShadow, &NextGlyphShadow, &PowerCircle})
        showImage(*image, owned);
    const auto& amulet = player_->PAmulet;
    const PlayerStates& states = player_->PStates;
    if (!owned || !amulet)
        return;
    if (!states.IsUsingFlashLight && !states.IsChangingGlyph && currentScene() != Scenes::H_FinalBattle)
        return;
    const auto place = [](const engine::Ref<engine::ui::Image>& image, const engine::Ref<engine::ui::Image>& shadow,
                           const engine::Ref<engine::Texture>& sprite) {
        showImage(image, bool(sprite));
        showImage(shadow, bool(sprite));
        if (image)
            image->setSprite(sprite);
    };
    place(PrevGlyph, PrevGlyphShadow, amulet->GetPrevGlyphSprite());
    place(NextGlyph, NextGlyphShadow, amulet->GetNextGlyphSprite());
    const bool central = profiles().HasGlyph(Glyphs::Death) || profiles().HasGlyph(Glyphs::Rebirth);
    showImage(CurrGlyph, central);
    if (central)
        CurrGlyph->setSprite(amulet->GetCurrentGlyphSprite());
    if (PrevGlyph)
        PrevGlyph->setFill(amulet->GetPrevGlyphPower());
    if (PowerCircle)
        PowerCircle->setFill(amulet->GetCurrentGlyphPower());
    if (NextGlyph)
        NextGlyph->setFill(amulet->GetNextGlyphPower());
}

}
