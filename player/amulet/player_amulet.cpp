/*
 * Runs the amulet's glyphs: which owned one is selected, how much power each holds, and which
 * world object the beam is feeding. The physics step casts a ray along the flashlight, keeps the
 * object struck in _misticElement and moves the selected glyph into Consuming or WaitingConsume.
 * The frame step counts down the timer of each glyph, derives its power, and unlocks the target
 * when a glyph of the same type runs dry. Selection goes through ChangeGlyph, whose changedGlyph
 * flag makes the next physics step in use drop the old target. Both steps do nothing while Player
 * is empty, and delayedStart fills it.
 */
#include "player/amulet/player_amulet.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/input/player_input.hpp"
#include "world/mistic/mistic_object.hpp"

namespace Tarsel::Player {
namespace {

using PowerStates = Tarsel_PlayerAmulet::PowerStates;

constexpr float DelayedStart = 0.6f; ///< seconds after the first frame
constexpr float CheatRecharge = 0.25f; ///< seconds
// Multiplies the glyph's light colour for the material's emission, so the amulet glows brighter
// than the plain colour.
constexpr float EmissionBoost = 12; ///< linear, turned to gamma
constexpr float UsageHintDelay = 0.5f;
constexpr float UsageHintSeconds = 15;
constexpr float UnlockVfxSeconds = 2;
constexpr float RayLength = 100;
// The final battle needs the longer reach; a miss also puts the target effect at this distance.
constexpr float FinalBattleRayLength = 500;

/// The sound switch of each glyph; Darkness has none.
constexpr std::array<std::string_view, 9> GlyphSwitches{
    "light", "life", "death", "gate", "blood", "sun", "moon", "", "rebirth"};

}

// Publishes the setup fields and the live PowerState and GlyphPower. The timers and the old power
// that updatePower works with are not registered.
void Tarsel_PlayerAmulet::Glyph::describe(engine::Type<Glyph>& type)
{
    type.field("GlyphType", &Glyph::GlyphType);
    type.field("LightColor", &Glyph::LightColor);
    type.field("LightIntensity", &Glyph::LightIntensity);
    type.field("GlyphSprite", &Glyph::GlyphSprite);
    type.field("PowerState", &Glyph::PowerState);
    type.field("GlyphPower", &Glyph::GlyphPower);
    type.field("ConsumePowerDelay", &Glyph::ConsumePowerDelay);
    type.field("RestorePowerDelay", &Glyph::RestorePowerDelay);
    type.field("WaitConsumeTime", &Glyph::WaitConsumeTime);
    type.field("VFXAmulet", &Glyph::VFXAmulet);
    type.field("VFXBeam", &Glyph::VFXBeam);
    type.field("VFXTarget", &Glyph::VFXTarget);
    type.field("VFXTargetExtra", &Glyph::VFXTargetExtra);
    type.field("VFXTargetTransform", &Glyph::VFXTargetTransform);
    type.field("VFXTargetExtraTransform", &Glyph::VFXTargetExtraTransform);
}

void Tarsel_PlayerAmulet::describe(engine::Type<Tarsel_PlayerAmulet>& type)
{
    type.field("AmuletGO", &Tarsel_PlayerAmulet::AmuletGO);
    type.field("AmuletUnlockGlyphGO", &Tarsel_PlayerAmulet::AmuletUnlockGlyphGO);
    type.field("AmuletReactGO", &Tarsel_PlayerAmulet::AmuletReactGO);
    type.field("AmuletCutscenePosition", &Tarsel_PlayerAmulet::AmuletCutscenePosition);
    type.field("InsanityDamp", &Tarsel_PlayerAmulet::InsanityDamp);
    type.field("MaximumInsanity", &Tarsel_PlayerAmulet::MaximumInsanity);
    type.field("CurrentInsanity", &Tarsel_PlayerAmulet::CurrentInsanity);
    type.field("ValidLayers", &Tarsel_PlayerAmulet::ValidLayers);
    type.field("SelectedGlyphIndex", &Tarsel_PlayerAmulet::SelectedGlyphIndex);
    type.field("NextGlyphIndex", &Tarsel_PlayerAmulet::NextGlyphIndex);
    type.field("PrevGlyphIndex", &Tarsel_PlayerAmulet::PrevGlyphIndex);
    type.field("Glyphs", &Tarsel_PlayerAmulet::Glyphs);
    type.field("AmuletLight", &Tarsel_PlayerAmulet::AmuletLight);
    type.field("ALMaxIntensity", &Tarsel_PlayerAmulet::ALMaxIntensity);
    type.field("AmuletMaterial", &Tarsel_PlayerAmulet::AmuletMaterial);
    type.field("UnlockVFX", &Tarsel_PlayerAmulet::UnlockVFX);
    type.readable("SelectedGlyph", &Tarsel_PlayerAmulet::GetSelectedGlyphId);
    type.readable("Power", &Tarsel_PlayerAmulet::GetCurrentGlyphPower);
    // The names of these first three methods are the strings handed to callLater in this file, so
    // a rename has to reach both places.
    type.method("delayedStart", &Tarsel_PlayerAmulet::delayedStart);
    type.method("showGlyphUsage", &Tarsel_PlayerAmulet::showGlyphUsage);
    type.method("disableUnlockVFX", &Tarsel_PlayerAmulet::disableUnlockVFX);
    type.method("ForwardGlyph", &Tarsel_PlayerAmulet::ForwardGlyph);
    type.method("BackwardGlyph", &Tarsel_PlayerAmulet::BackwardGlyph);
    type.method("SelectRandomGlyph", &Tarsel_PlayerAmulet::SelectRandomGlyph);
    type.method("ShowUnlockGlyphAmulet", &Tarsel_PlayerAmulet::ShowUnlockGlyphAmulet);
    type.method("ActivateVFX", &Tarsel_PlayerAmulet::ActivateVFX);
}

// Puts the setup off, so that the control and the profile are looked up after the first frame and
// not during it.
void Tarsel_PlayerAmulet::onFirstFrame()
{
    callLater("delayedStart", DelayedStart);
}

void Tarsel_PlayerAmulet::delayedStart()
{
    if (Tarsel_PlayerControl::Instance)
        Player = Tarsel_PlayerControl::Instance;
    // The keyword switches the emission on; the colour ChangeGlyph writes to the material needs it
    // to show.
    if (AmuletMaterial)
        AmuletMaterial->setKeyword("_EMISSION", true);
    // Restores the saved selection without the swap sound. A saved index the player doesn't own is
    // refused by ChangeGlyph and leaves the selection as it was.
    if (const System::Tarsel_Profile* profile = liveProfile())
        ChangeGlyph(profile->SelectedGlyph, false);
    // Detached from its parent, the effect stays where placeTargets puts it in the world instead
    // of following the player.
    if (UnlockVFX) {
        _unlockVFXT = UnlockVFX;
        UnlockVFX->setParent(nullptr);
    }
}

Tarsel_PlayerAmulet::Glyph* Tarsel_PlayerAmulet::selected()
{
    return entryAt(Glyphs, SelectedGlyphIndex);
}

const Tarsel_PlayerAmulet::Glyph* Tarsel_PlayerAmulet::selected() const
{
    return entryAt(Glyphs, SelectedGlyphIndex);
}

// An index with no entry counts as not owned, so callers may pass stored indices unchecked and
// index Glyphs once this is true.
bool Tarsel_PlayerAmulet::owned(int index) const
{
    const Glyph* glyph = entryAt(Glyphs, index);
    return glyph && HasGlyph(glyph->GlyphType);
}

bool Tarsel_PlayerAmulet::inUse() const
{
    return Player && Player->PStates.IsUsingAmulet;
}

// False while there is no profile manager, which makes each ChangeGlyph call a refusal.
bool Tarsel_PlayerAmulet::HasGlyph(System::Glyphs t) const
{
    return System::Tarsel_ProfileManager::Instance && profiles().HasGlyph(t);
}

// Selects an owned entry and refreshes what depends on it: profile, neighbours, light, emission
// and effects. Calling it with the current index is useful, since it refreshes all this without
// the sound or the changedGlyph flag.
void Tarsel_PlayerAmulet::ChangeGlyph(int index, bool playSound)
{
    if (!owned(index))
        return;
    // Only a real change raises the flag; a refresh of the same glyph must not make the beam lose
    // the object it is feeding.
    if (index != SelectedGlyphIndex) {
        changedGlyph = true;
        if (playSound && Player)
            Player->postSound("play_sx_ui_glyph_quickswap");
    }
    SelectedGlyphIndex = index;
    Glyph& glyph = Glyphs[static_cast<std::size_t>(index)];
    if (System::Tarsel_Profile* profile = liveProfile())
        profile->SelectedGlyph = index;

    // The neighbours are the nearest owned entries on either side, without wrapping round. With 0,
    // 2 and 5 owned, selecting 2 gives 0 and 5, while selecting 5 gives 2 and 5: a side with
    // nothing owned points back to the selection.
    PrevGlyphIndex = NextGlyphIndex = index;
    for (int other = index - 1; other >= 0; --other) {
        if (owned(other)) {
            PrevGlyphIndex = other;
            break;
        }
    }
    for (int other = index + 1; other < std::ssize(Glyphs); ++other) {
        if (owned(other)) {
            NextGlyphIndex = other;
            break;
        }
    }
    // An unused amulet keeps its light as it is; ActivateAmulet sets colour and intensity when it
    // is brought out.
    if (AmuletLight && inUse()) {
        AmuletLight->color = glyph.LightColor;
        AmuletLight->intensity = glyph.LightIntensity;
    }
    if (AmuletMaterial)
        AmuletMaterial->setColor("_EmissionColor", glyph.LightColor * engine::linearToGamma(EmissionBoost));
    for (Glyph& other : Glyphs) {
        if (&other == &glyph)
            continue;
        setActive(other.VFXAmulet, false);
        setActive(other.VFXBeam, false);
        setActive(other.VFXTarget, false);
    }
    // Turned on even when the amulet is not in use, so a caller that wants it dark must call
    // ActivateVFX(false) afterwards, as onFrame does.
    setActive(glyph.VFXAmulet, true);
}

// Finds the entry by its type and selects it with the sound. A type with no entry in Glyphs is
// ignored.
void Tarsel_PlayerAmulet::ChangeGlyph(System::Glyphs t)
{
    const auto found = std::ranges::find(Glyphs, t, &Glyph::GlyphType);
    if (found != Glyphs.end())
        ChangeGlyph(static_cast<int>(found - Glyphs.begin()), true);
}

// Takes the first owned entry in list order. With none owned it passes 0, which ChangeGlyph
// refuses.
void Tarsel_PlayerAmulet::SelectRandomGlyph()
{
    int index = 0;
    for (int entry = 0; entry < std::ssize(Glyphs); ++entry) {
        if (owned(entry)) {
            index = entry;
            break;
        }
    }
    ChangeGlyph(index, true);
}

// Answers Death when there is no selected entry, so a caller that must tell the two apart should
// use IsGlyphSelected.
System::Glyphs Tarsel_PlayerAmulet::GetSelectedGlyphId() const
{
    const Glyph* glyph = selected();
    return glyph ? glyph->GlyphType : System::Glyphs::Death;
}

bool Tarsel_PlayerAmulet::IsGlyphSelected(System::Glyphs t) const
{
    const Glyph* glyph = selected();
    return glyph && glyph->GlyphType == t;
}

engine::Ref<engine::Texture> Tarsel_PlayerAmulet::GetGlyphSprite(System::Glyphs t) const
{
    const auto found = std::ranges::find(Glyphs, t, &Glyph::GlyphType);
    return found != Glyphs.end() ? found->GlyphSprite : nullptr;
}

engine::Ref<engine::Texture> Tarsel_PlayerAmulet::GetCurrentGlyphSprite() const
{
    const Glyph* glyph = selected();
    return glyph ? glyph->GlyphSprite : nullptr;
}

float Tarsel_PlayerAmulet::GetCurrentGlyphPower() const
{
    const Glyph* glyph = selected();
    return glyph ? glyph->GlyphPower : 0.0f;
}

// Null for an entry not owned. When there is no earlier owned glyph, the index is the selection's
// own and so is the sprite.
engine::Ref<engine::Texture> Tarsel_PlayerAmulet::GetPrevGlyphSprite() const
{
    return owned(PrevGlyphIndex) ? Glyphs[static_cast<std::size_t>(PrevGlyphIndex)].GlyphSprite : nullptr;
}

engine::Ref<engine::Texture> Tarsel_PlayerAmulet::GetNextGlyphSprite() const
{
    return owned(NextGlyphIndex) ? Glyphs[static_cast<std::size_t>(NextGlyphIndex)].GlyphSprite : nullptr;
}

// Unlike the sprite, this asks for no ownership, only that a selection and the neighbouring entry
// exist.
float Tarsel_PlayerAmulet::GetPrevGlyphPower() const
{
    const Glyph* glyph = entryAt(Glyphs, PrevGlyphIndex);
    return selected() && glyph ? glyph->GlyphPower : 0.0f;
}

float Tarsel_PlayerAmulet::GetNextGlyphPower() const
{
    const Glyph* glyph = entryAt(Glyphs, NextGlyphIndex);
    return selected() && glyph ? glyph->GlyphPower : 0.0f;
}

// Opaque red stands in when nothing is selected.
engine::Color Tarsel_PlayerAmulet::GetCurrentGlyphColor() const
{
    const Glyph* glyph = selected();
    return glyph ? glyph->LightColor : engine::Color{1, 0, 0, 1};
}

// Shows or hides the amulet object, with its sounds if sfx is set. Without AmuletGO nothing
// happens, not even the sound.
void Tarsel_PlayerAmulet::ActivateAmulet(bool b, bool sfx)
{
    if (!AmuletGO)
        return;
    AmuletGO->setActive(b);
    // A refresh of the current glyph, so its effect, neighbours and emission are right when the
    // amulet appears.
    if (b)
        ChangeGlyph(SelectedGlyphIndex, false);
    if (const Glyph* glyph = selected(); glyph && AmuletLight) {
        AmuletLight->color = glyph->LightColor;
        AmuletLight->intensity = glyph->LightIntensity;
    }
    if (!sfx)
        return;
    if (b) {
        // The enum value is the array index, so the enum and GlyphSwitches must keep the same
        // order and stay within 0 to 8. The switch is set before the post below, so the sound
        // starts with the right variant.
        const std::string_view setting = GlyphSwitches[static_cast<std::size_t>(GetSelectedGlyphId())];
        if (!setting.empty())
            engine::audio().setSwitch("selected_glyph", setting, AmuletGO);
        engine::audio().post("play_sx_player_flashlight_reveal_mode", AmuletGO);
    } else {
        engine::audio().post("stop_sx_player_flashlight_reveal_mode", AmuletGO);
    }
}

void Tarsel_PlayerAmulet::ActivateVFX(bool b)
{
    if (const Glyph* glyph = selected())
        setActive(glyph->VFXAmulet, b);
}

void Tarsel_PlayerAmulet::ShowUnlockGlyphAmulet(bool val)
{
    setActive(AmuletUnlockGlyphGO, val);
}

void Tarsel_PlayerAmulet::showGlyphUsage()
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowSymbols(UsageHintSeconds);
}

void Tarsel_PlayerAmulet::disableUnlockVFX()
{
    setActive(UnlockVFX, false);
}

// True in the final battle scene unless the player stands in a glyph's aura; a missing Player
// counts as outside. While true, updatePower drains the glyphs and changeState refuses every
// change.
bool Tarsel_PlayerAmulet::powerlessOutsideAura() const
{
    return currentScene() == Scenes::H_FinalBattle && !(Player && Player->PStates.IsInsideGlyphAura);
}

void Tarsel_PlayerAmulet::onFrame()
{
    if (!Player)
        return;
    PlayerStates& states = Player->PStates;
    const float dt = engine::deltaTime();
    Glyph* glyph = selected();
    // Set before the updatePower calls, which divide by it and load it into timers. The cheat cuts
    // a recharge to a quarter of a second, and with nothing selected the last value stays.
    _restPDelay = states.CHE_NoAmuletDelay ? CheatRecharge : glyph ? glyph->RestorePowerDelay : _restPDelay;

    const bool using_ = states.IsUsingAmulet;
    if (using_) {
        // The activeSelf test turns the held state into a single event, so the reveal sound is
        // posted once and not each frame.
        if (AmuletGO && !AmuletGO->activeSelf()) {
            ActivateAmulet(true, true);
            ActivateVFX(true);
        }
        MaximumInsanity = 0;
        // Negative values climb to zero at InsanityDamp a second, and anything else becomes zero.
        // A step may cross the line, as -0.03 plus 0.04 gives 0.01; the next frame sets that to 0.
        CurrentInsanity = CurrentInsanity < 0 ? CurrentInsanity + dt * InsanityDamp : 0.0f;
    } else {
        _rayCastHitted = false;
        RayCastHitPosition = {};
        // While the glyph wheel is up the amulet stays out, even though it is not in use.
        if (!states.IsSelectingGlyph && AmuletGO && AmuletGO->activeSelf()) {
            // The castRayToFindGlyphs result is used here: if the last glyph object struck wanted
            // another glyph, the first putting away brings the symbol hint, unless the profile has
            // already recorded it as seen.
            if (firstTimeUsingAmulet && wrongGlyphSelected) {
                ChangeGlyph(SelectedGlyphIndex, false);
                if (!profiles().VisualizedGuide("WRONGGLYPH") && liveProfile()) {
                    profiles().VisualizeGuide("WRONGGLYPH");
                    callLater("showGlyphUsage", UsageHintDelay);
                }
                firstTimeUsingAmulet = false;
            }
            // Must come after the ChangeGlyph above, which turns the same effect on.
            ActivateVFX(false);
            ActivateAmulet(false, true);
        }
        // Positive values sink to zero at half the rate used above, and anything else becomes
        // zero.
        CurrentInsanity = CurrentInsanity > 0 ? CurrentInsanity - dt * InsanityDamp * 0.5f : 0.0f;
    }

    // Every entry: with only eight, the last glyph would never drain and the game could not end.
    for (Glyph& entry : Glyphs)
        updatePower(entry, dt);

    if (AmuletLight) {
        AmuletLight->setEnabled(using_);
        // Replaces the intensity that ChangeGlyph and ActivateAmulet set, so the light fades with
        // the power: a maximum of 4 at power 0.5 gives 2.
        if (using_ && glyph)
            AmuletLight->intensity = ALMaxIntensity * glyph->GlyphPower;
    }

    // Read after the power update, so a glyph that ran dry this frame already counts as charging.
    const bool restoring = glyph && glyph->PowerState == PowerStates::Restoring;
    if (using_ && glyph && !restoring) {
        // Remembers that the amulet was active, so the vibration is stopped once when that ends
        // and not on every idle frame.
        wasVibrating = true;
    } else if (wasVibrating) {
        wasVibrating = false;
        if (glyph && glyph->GlyphPower > 0 && Player->PComponents.PInput)
            Player->PComponents.PInput->StopVibration();
    }
    states.IsAmuletCharging = restoring;
}

// Advances one glyph by dt. The states are tested in turn, not as alternatives, so a wait that
// ends here starts recharging in the same frame, while a drain that ends starts on the next.
void Tarsel_PlayerAmulet::updatePower(Glyph& glyph, float dt)
{
    if (powerlessOutsideAura()) {
        // Full power is gone in one second. The timer is reloaded each frame, so recharging makes
        // no headway until the player is back in an aura, and then starts from what oldAmuletPower
        // has left.
        glyph.GlyphPower = std::max(0.0f, glyph.GlyphPower - dt);
        glyph.oldAmuletPower = std::max(0.0f, glyph.oldAmuletPower - dt);
        glyph.oldPowerState = PowerStates::Consuming;
        glyph.PowerTimer = _restPDelay;
        glyph.PowerState = PowerStates::Restoring;
        return;
    }
    // The player looked away in mid-drain: the power holds until the wait runs out, then
    // recharges.
    if (glyph.PowerState == PowerStates::WaitingConsume) {
        glyph.PowerTimer -= dt;
        if (glyph.PowerTimer <= 0)
            changeState(glyph, PowerStates::Restoring);
    }
    if (glyph.PowerState == PowerStates::Restoring) {
        glyph.PowerTimer -= dt;
        // Adds the elapsed share of the delay to the power held at the start. With 0.4 left and a
        // delay of 10 seconds, the timer stands at 4 after 6 seconds and the power is 0.4 + 0.6 =
        // 1, so a partial drain recovers sooner.
        glyph.GlyphPower = glyph.oldAmuletPower + (1 - glyph.PowerTimer / _restPDelay);
        if (glyph.PowerTimer <= 0 || glyph.GlyphPower >= 1)
            changeState(glyph, PowerStates::Idle);
    }
    if (glyph.PowerState == PowerStates::Consuming) {
        glyph.PowerTimer -= dt;
        // Power is the share of the drain time left: 2 seconds of a 5 second drain make 0.4.
        glyph.GlyphPower = glyph.PowerTimer / glyph.ConsumePowerDelay;
        if (glyph.PowerTimer <= 0) {
            stopConsumingSound();
            // Only a locked object of the glyph that ran out here: another glyph's drain unlocks nothing.
            const auto& target = _misticElement;
            if (target && glyph.GlyphPower <= 0 && !target->IsUnlocked && target->Type == glyph.GlyphType) {
                // Done before the state changes to Restoring, because the next ray step drops
                // _misticElement for a selected glyph in that state.
                target->UnlockElement();
                if (AmuletReactGO)
                    engine::audio().post("play_sx_int_glyph_activate_shatter", AmuletReactGO);
                setActive(UnlockVFX, true);
                callLater("disableUnlockVFX", UnlockVfxSeconds);
            }
            changeState(glyph, PowerStates::Restoring);
            if (AmuletReactGO)
                engine::audio().post("play_sx_ui_glyph_cooldown", AmuletReactGO);
        }
    }
}

// Moves a glyph to a state and reloads PowerTimer for it. That one timer serves drain, wait and
// recharge, so OldPowerTimer keeps the drain's remainder during a wait.
void Tarsel_PlayerAmulet::changeState(Glyph& glyph, PowerStates state)
{
    if (powerlessOutsideAura())
        return;
    if (state != PowerStates::Restoring && AmuletReactGO)
        engine::audio().post("stop_sx_ui_glyph_cooldown", AmuletReactGO);
    // Kept because the cases below depend on the state being left, and PowerState is overwritten
    // first.
    const PowerStates left = glyph.PowerState;
    glyph.oldPowerState = left;
    glyph.PowerState = state;
    switch (state) {
    case PowerStates::Idle:
        glyph.GlyphPower = std::min(glyph.GlyphPower, 1.0f);
        glyph.OldPowerTimer = glyph.PowerTimer = 0;
        glyph.oldPowerState = PowerStates::Idle;
        break;
    case PowerStates::Consuming:
        // A drain from rest runs its full time.
        if (left == PowerStates::Idle) {
            glyph.PowerTimer = glyph.ConsumePowerDelay;
        } else if (left == PowerStates::WaitingConsume) {
            // Looking back in time resumes the drain. If it stopped with 2 of 5 seconds left, it
            // goes on from 2 and not from 5; once the wait has run out, the glyph recharges
            // instead.
            if (glyph.PowerTimer > 0) {
                glyph.PowerTimer = glyph.OldPowerTimer;
            } else {
                glyph.PowerTimer = _restPDelay;
                glyph.PowerState = PowerStates::Restoring;
            }
        }
        break;
    case PowerStates::Restoring:
        // A full drain recharges from empty.
        if (glyph.PowerTimer <= 0 && left == PowerStates::Consuming)
            glyph.oldAmuletPower = 0;
        // Coming from a wait, oldAmuletPower still holds the power at the moment of looking away,
        // and the recharge builds on it.
        glyph.OldPowerTimer = 0;
        glyph.PowerTimer = _restPDelay;
        break;
    case PowerStates::WaitingConsume:
        // A repeated call during a wait changes no timer, so moving the beam about cannot prolong
        // it.
        if (left == PowerStates::Consuming) {
            glyph.oldAmuletPower = glyph.GlyphPower;
            glyph.OldPowerTimer = glyph.PowerTimer;
            glyph.PowerTimer = glyph.WaitConsumeTime;
        }
        break;
    }
}

// The flag keeps the stop event from being posted on each physics step, since most paths through
// the ray code call this.
void Tarsel_PlayerAmulet::stopConsumingSound()
{
    if (!isConsumingSFXActive)
        return;
    isConsumingSFXActive = false;
    if (AmuletReactGO)
        engine::audio().post("stop_sx_int_symbol_react", AmuletReactGO);
}

void Tarsel_PlayerAmulet::hideTargets(Glyph& glyph)
{
    setActive(glyph.VFXTarget, false);
    setActive(glyph.VFXTargetExtra, false);
}

// Moves the target effects only while they are shown. The unlock effect moves even when hidden, so
// it is already at the last point struck when updatePower turns it on.
void Tarsel_PlayerAmulet::placeTargets(Glyph& glyph, engine::Vec3 point)
{
    for (const auto* effect : {&glyph.VFXTarget, &glyph.VFXTargetExtra}) {
        if (*effect && (*effect)->activeSelf())
            (*effect)->setPosition(point);
    }
    if (UnlockVFX)
        UnlockVFX->setPosition(point);
}

// Clears both the struck object and its glyph component. Pass true when the object may still be
// receiving power and has not yet been told to stop.
void Tarsel_PlayerAmulet::forgetTarget(bool tellObject)
{
    if (tellObject && _misticElement)
        _misticElement->StopReceivingPower();
    _sphereCastTGlyph = nullptr;
    _misticElement = nullptr;
}

void Tarsel_PlayerAmulet::onPhysicsStep()
{
    if (Player)
        castRayToFindGlyphs();
}

// Finds what the selected glyph shines on and starts or interrupts its drain. The early returns
// matter: a recharging glyph or an unused amulet drops its target before a ray is cast.
void Tarsel_PlayerAmulet::castRayToFindGlyphs()
{
    Glyph* glyph = selected();
    if (!glyph)
        return;
    if (glyph->PowerState == PowerStates::Restoring) {
        // A swap to a recharging glyph would leave a powered object powered.
        const bool stillPowered = _misticElement && _misticElement->IsReceivingPower && !_misticElement->IsUnlocked;
        // The check comes first because forgetTarget clears the pointer; an object already
        // unlocked is not told to stop.
        forgetTarget(stillPowered);
        stopConsumingSound();
        hideTargets(*glyph);
        // Sounds once per cooldown; the flag is lowered by the first step that finds the selected
        // glyph no longer recharging.
        if (!playedSFXAMuletInCooldown && AmuletReactGO) {
            playedSFXAMuletInCooldown = true;
            engine::audio().post("play_sx_ui_glyph_cannot_use_cooldown", AmuletReactGO);
        }
        return;
    }
    playedSFXAMuletInCooldown = false;
    if (!inUse()) {
        hideTargets(*glyph);
        forgetTarget(true);
        stopConsumingSound();
        return;
    }
    setActive(glyph->VFXTarget, true);
    // The remembered object was struck under the old glyph. Dropping it makes the beam find it
    // afresh and compare it with the new type.
    if (changedGlyph) {
        changedGlyph = false;
        forgetTarget(false);
        stopConsumingSound();
    }

    const auto& flashlight = Player->PFlashLight;
    if (!flashlight || !flashlight->FLightTransform)
        return;
    const engine::Object& beam = *flashlight->FLightTransform;
    const float length = currentScene() == Scenes::H_FinalBattle ? FinalBattleRayLength : RayLength;
    const auto hit = engine::physics().castRay(beam.position(), beam.forward(), length, ValidLayers);
    if (!hit) {
        _rayCastHitted = false;
        RayCastHitPosition = {};
        stopConsumingSound();
        if (_misticElement) {
            _misticElement->StopReceivingPower();
            // Only a drain has anything to pause; an idle or recharging glyph keeps its state.
            if (glyph->PowerState != PowerStates::Idle && glyph->PowerState != PowerStates::Restoring)
                changeState(*glyph, PowerStates::WaitingConsume);
        }
        forgetTarget(false);
        setActive(glyph->VFXTargetExtra, false);
        // With nothing struck, the effect sits at the far end of the beam.
        if (glyph->VFXTarget && glyph->VFXTarget->activeSelf())
            glyph->VFXTarget->setPosition(beam.position() + beam.forward() * length);
        return;
    }

    engine::Object& struck = hit->collider->object();
    // Powering needs two steps in a row on the same object, so a beam sweeping past does not start
    // a drain. Leaving a glyph object pauses the drain and ends the step at once.
    if (_sphereCastTGlyph.get() != &struck) {
        // The first step on a new object only remembers it.
        _sphereCastTGlyph = struck;
        if (_misticElement) {
            _misticElement->StopReceivingPower();
            setActive(glyph->VFXTargetExtra, false);
            if (glyph->PowerState != PowerStates::Idle && glyph->PowerState != PowerStates::Restoring)
                changeState(*glyph, PowerStates::WaitingConsume);
            stopConsumingSound();
            return;
        }
    } else if (glyph->PowerState == PowerStates::Restoring) {
        hideTargets(*glyph);
        forgetTarget(true);
        stopConsumingSound();
    } else {
        _misticElement = struck.get<Mistic::Tarsel_MisticObject>();
        if (const auto& target = _misticElement) {
            // The IsReceivingPower test makes this run once per contact; otherwise the sound and
            // the start call would repeat on each step.
            if (target->Type == glyph->GlyphType && !target->IsUnlocked && !target->IsReceivingPower) {
                target->StartReceivingPower();
                setActive(glyph->VFXTargetExtra, true);
                changeState(*glyph, PowerStates::Consuming);
                if (AmuletReactGO)
                    engine::audio().post("play_sx_int_symbol_react", AmuletReactGO);
                wrongGlyphSelected = false;
                isConsumingSFXActive = true;
            } else if (target->Type != glyph->GlyphType) {
                // Stays set until a matching object starts receiving power, and onFrame reads it
                // when the amulet is put away.
                wrongGlyphSelected = true;
            }
        }
    }
    // Publishes the hit point; onFrame clears both values while the amulet is not in use.
    _rayCastHitted = true;
    RayCastHitPosition = hit->point;
    placeTargets(*glyph, hit->point);
}

}
