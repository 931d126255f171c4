/*
 * Drives the moon through repeated strikes. Loop copies the circle's current glyph into Type and
 * moves the light toward its powered or normal level. UnlockElement handles one strike: it spends
 * the glyph, calls the circle's next step and sets delayed calls that play the effects and make
 * the moon ready again. IsUnlocked serves here as a lock between strikes, not as a lasting result.
 */
#include "world/mistic/battle/mistic_moon.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "world/common/world_common.hpp"
#include "world/mistic/battle/glyph_aura.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr std::string_view Halo = "_highlightEdgeThreshold";

}

Tarsel_MisticMoon::Tarsel_MisticMoon()
{
    // It is struck again and again, and so never found unlocked.
    CheckProfileAtStart = false;
}

void Tarsel_MisticMoon::describe(engine::Type<Tarsel_MisticMoon>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("Aura", &Tarsel_MisticMoon::Aura);
    type.field("Shot", &Tarsel_MisticMoon::Shot);
    type.field("MoonBeam", &Tarsel_MisticMoon::MoonBeam);
    type.field("MoonDeathAttack", &Tarsel_MisticMoon::MoonDeathAttack);
    type.field("MoonLight", &Tarsel_MisticMoon::MoonLight);
    type.field("MoonAuraMat", &Tarsel_MisticMoon::MoonAuraMat);
    type.field("NormalIntensity", &Tarsel_MisticMoon::NormalIntensity);
    type.field("ActiveIntensity", &Tarsel_MisticMoon::ActiveIntensity);
    type.field("auraIntensity", &Tarsel_MisticMoon::auraIntensity);
    // These names are used as text in callLater and SetExposure, so a renamed method has to be
    // changed there as well.
    type.method("playShot", &Tarsel_MisticMoon::playShot);
    type.method("finishGamePlay", &Tarsel_MisticMoon::finishGamePlay);
    type.method("disableMoonAttack", &Tarsel_MisticMoon::disableMoonAttack);
    type.method("moonLoopSfx", &Tarsel_MisticMoon::moonLoopSfx);
    type.method("disableAmuletVFX", &Tarsel_MisticMoon::disableAmuletVFX);
    type.method("LoadFinalCutscene", &Tarsel_MisticMoon::LoadFinalCutscene);
}

void Tarsel_MisticMoon::setHalo()
{
    if (MoonAuraMat)
        MoonAuraMat->setFloat(Halo, auraIntensity);
}

void Tarsel_MisticMoon::Init()
{
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->RestoreExposure();
    if (MoonLight)
        MoonLight->intensity = NormalIntensity;
    setHalo();
}

void Tarsel_MisticMoon::Loop()
{
    if (Aura)
        Type = Aura->GetSelectedGlyph();
    if (!MoonLight)
        return;
    const float step = LightRate * engine::deltaTime();
    // At 10 a second, the default climb from 10 to 28 takes 1.8 seconds. The limit is tested
    // before the step is added, so the light can pass it by up to one frame's step.
    if (IsReceivingPower && MoonLight->intensity < ActiveIntensity)
        MoonLight->intensity += step;
    else if (!IsReceivingPower && MoonLight->intensity > NormalIntensity)
        MoonLight->intensity -= step;
}

void Tarsel_MisticMoon::UnlockElement()
{
    // Further hits are ignored until disableMoonAttack clears the flag, nine seconds after the
    // strike.
    if (IsUnlocked)
        return;
    auraIntensity += 1;
    setHalo();
    if (MoonLight)
        MoonLight->intensity = ActiveIntensity;
    IsUnlocked = true;
    setActive(MoonBeam, true);
    // The struck glyph is kept in a local because PresentGlyph below moves the circle on, and Loop
    // then puts the next glyph into Type.
    const Glyphs struck = Type;
    if (struck == Glyphs::Death)
        callLater("playShot", ShotDelay);
    else if (struck == Glyphs::Rebirth)
        callLater("finishGamePlay", FinishDelay);
    profiles().LockGlyph(struck);
    Player::Tarsel_PlayerControl* player = Interaction::playerHub();
    if (player && player->PAmulet)
        player->PAmulet->ChangeGlyph(player->PAmulet->NextGlyphIndex, true);
    // Hiding comes before presenting: PresentGlyph only starts the countdown, so the circle stays
    // dark until its delay has passed. After Rebirth no further step is called and the moon's loop
    // sound is not started again.
    if (Aura)
        Aura->HideGlyph();
    postSound("stop_sx_env_finalbattle_energyball");
    postSound("play_sx_env_finalbattle_energyball_hit");
    if (Aura && struck != Glyphs::Rebirth)
        Aura->PresentGlyph();
    // The aura trigger clears this flag only on an exit event. Clearing it here ends the charging
    // state without waiting for the player to leave the volume.
    if (player)
        player->PStates.IsInsideGlyphAura = false;
    callLater("disableMoonAttack", BeamSeconds);
    if (struck != Glyphs::Rebirth)
        callLater("moonLoopSfx", LoopDelay);
    callLater("disableAmuletVFX", EffectsDelay);
}

void Tarsel_MisticMoon::disableMoonAttack()
{
    IsUnlocked = false;
    if (Player::Tarsel_PlayerControl* player = Interaction::playerHub())
        player->PStates.IsInsideGlyphAura = false;
    setActive(MoonBeam, false);
}

void Tarsel_MisticMoon::moonLoopSfx()
{
    postSound("play_sx_env_finalbattle_energyball");
}

void Tarsel_MisticMoon::disableAmuletVFX()
{
    const Player::Tarsel_PlayerControl* player = Interaction::playerHub();
    if (!player || !player->PAmulet)
        return;
    // The strike has already turned the amulet to another glyph by the time this runs, so the
    // effects of every glyph are switched off, not just those of the current one.
    for (const Player::Tarsel_PlayerAmulet::Glyph& glyph : player->PAmulet->Glyphs) {
        setActive(glyph.VFXTarget, false);
        setActive(glyph.VFXTargetExtra, false);
    }
}

void Tarsel_MisticMoon::playShot()
{
    if (Shot)
        Shot->PlayShot();
}

void Tarsel_MisticMoon::finishGamePlay()
{
    setGameState(GameState::Cutscene);
    // The camera is given this component and a method name, so the cutscene is loaded through the
    // exposure change and not called directly from here.
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->SetExposure(FinalExposure, engine::Ref<engine::Component>(*this), "LoadFinalCutscene");
    unlockAchievement(Achievement::SON_OF_MOON);
}

void Tarsel_MisticMoon::LoadFinalCutscene()
{
    if (const auto& loader = Scene::Tarsel_SceneLoader::Instance)
        loader->LoadScene(Scenes::I_FinalCutscene, nullptr, "");
}

}
