/*
 * Runs a shrine that hands the player one glyph, its status moving one way from Waiting to Visible
 * to Unlocked. present turns on the look and the sounds, the trigger callbacks then offer the
 * shrine to the player's actions, and Unlock starts takeSequence, which plays the effects, grants
 * the glyph in the profile and shows the card. For an owned glyph, startUp removes the shrine or,
 * with a Thebes fight still to win, presents it again. A shrine that holds such a fight is removed
 * through ActivateThebes, once its card has closed.
 */
#include "world/mistic/glyph_unlocker.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/message/message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "world/common/world_common.hpp"
#include "world/information/object_information.hpp"
#include "world/mistic/barriers/death_plant.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float StartDelay = 1; ///< seconds, for the profile and the player to be in place
constexpr float RemovalDelay = 0.1f;
constexpr float FacingDegrees = 95;
constexpr float SfxOffDelay = 0.3f;
constexpr float FinishToGrant = 2;
constexpr float GrantToCard = 1;
constexpr float TipSeconds = 15;
constexpr std::string_view Emission = "_EmissionColor";

// The instance is tested first, so profiles() is reached only when a manager exists; without one
// the glyph counts as not owned.
bool ownsGlyph(Glyphs glyph)
{
    return System::Tarsel_ProfileManager::Instance && profiles().HasGlyph(glyph);
}

}

// removeShrine is private yet registered beside the public methods, because callLater refers to it
// by this string, as the glyph card does to ActivateThebes. Renaming either means changing those
// strings too.
void Tarsel_Glyph_Unlocker::describe(engine::Type<Tarsel_Glyph_Unlocker>& type)
{
    type.field("PlayerLocatedAt", &Tarsel_Glyph_Unlocker::PlayerLocatedAt);
    type.field("GlyphID", &Tarsel_Glyph_Unlocker::GlyphID);
    type.field("ObjInfo", &Tarsel_Glyph_Unlocker::ObjInfo);
    type.field("UGStatus", &Tarsel_Glyph_Unlocker::UGStatus);
    type.field("GlyphSSBId", &Tarsel_Glyph_Unlocker::GlyphSSBId);
    type.field("GlyphTexture", &Tarsel_Glyph_Unlocker::GlyphTexture);
    type.field("SFXRoot", &Tarsel_Glyph_Unlocker::SFXRoot);
    type.field("GlyphSSBRenderer", &Tarsel_Glyph_Unlocker::GlyphSSBRenderer);
    type.field("GlyphMoveMaterial", &Tarsel_Glyph_Unlocker::GlyphMoveMaterial);
    type.field("LoadPowerVFX", &Tarsel_Glyph_Unlocker::LoadPowerVFX);
    type.field("ShockwaveVFX", &Tarsel_Glyph_Unlocker::ShockwaveVFX);
    type.field("ChargeTime", &Tarsel_Glyph_Unlocker::ChargeTime);
    type.field("DestroyTime", &Tarsel_Glyph_Unlocker::DestroyTime);
    type.field("PlayerPosition", &Tarsel_Glyph_Unlocker::PlayerPosition);
    type.field("PlayerHandPosition", &Tarsel_Glyph_Unlocker::PlayerHandPosition);
    type.field("EmissionColor", &Tarsel_Glyph_Unlocker::EmissionColor);
    type.field("Duration", &Tarsel_Glyph_Unlocker::Duration);
    type.field("IntensityOvertime", &Tarsel_Glyph_Unlocker::IntensityOvertime);
    type.field("ThebesGO", &Tarsel_Glyph_Unlocker::ThebesGO);
    type.field("Portals", &Tarsel_Glyph_Unlocker::Portals);
    type.field("DeathPlant", &Tarsel_Glyph_Unlocker::DeathPlant);
    type.method("PresentGlyph", &Tarsel_Glyph_Unlocker::PresentGlyph);
    type.method("Unlock", &Tarsel_Glyph_Unlocker::Unlock);
    type.method("ActivateThebes", &Tarsel_Glyph_Unlocker::ActivateThebes);
    type.method("removeShrine", &Tarsel_Glyph_Unlocker::removeShrine);
}

void Tarsel_Glyph_Unlocker::onCreate()
{
    // substance stays null when the renderer's material is not procedural; applyLook then skips
    // the selection and onFrame the glow.
    if (GlyphSSBRenderer) {
        substance = dynamic_cast<engine::ProceduralMaterial*>(GlyphSSBRenderer->sharedMaterial().get());
        if (substance)
            substance->setKeyword("_EMISSION", true);
    }
    setActive(SFXRoot, false);
}

void Tarsel_Glyph_Unlocker::onFirstFrame()
{
    start(startUp());
}

// Until the delay ends player is null, so offer ignores a player already standing in the trigger,
// and onTriggerStay picks him up afterwards. Without a live profile, or with the glyph not yet
// owned, the shrine is left waiting for PresentGlyph.
engine::Routine Tarsel_Glyph_Unlocker::startUp()
{
    co_await engine::seconds(StartDelay);
    player = Player::Tarsel_PlayerControl::Instance;
    const System::Tarsel_Profile* profile = liveProfile();
    if (!profile || !ownsGlyph(GlyphID))
        co_return;
    // Saved while the King was awake, the game would never wake him again, and his key would be lost.
    if (ThebesGO && !profile->ThebesDefeated) {
        // Goes straight to present, since PresentGlyph turns down a glyph that is already owned.
        if (UGStatus == UGlyphStatus::Waiting)
            present();
        co_return;
    }
    if (ObjInfo)
        ObjInfo->object().destroy();
    callLater("removeShrine", RemovalDelay);
}

void Tarsel_Glyph_Unlocker::removeShrine()
{
    object().destroy();
}

// Runs on entering and again while the player stays, so CanUnlockGlyph follows him as he turns and
// changes when the shrine becomes visible. glyphToUnlock is set even while the shrine is still
// hidden; the flag tells whether it can be taken.
void Tarsel_Glyph_Unlocker::offer(engine::Collider& other)
{
    if (!isPlayer(other) || !player || !player->PActions)
        return;
    player->PActions->glyphToUnlock = *this;
    player->PStates.CanUnlockGlyph = UGStatus == UGlyphStatus::Visible && player->PActions->CanInteract()
        && Interaction::playerFaces(object().position(), FacingDegrees);
}

void Tarsel_Glyph_Unlocker::onTriggerExit(engine::Collider& other)
{
    if (!isPlayer(other) || !player)
        return;
    if (player->PActions)
        player->PActions->glyphToUnlock = nullptr;
    player->PStates.CanUnlockGlyph = false;
}

// Does nothing once the shrine is visible or taken, so repeated calls change nothing, and an owned
// glyph is not presented a second time.
void Tarsel_Glyph_Unlocker::PresentGlyph()
{
    if (UGStatus != UGlyphStatus::Waiting || (liveProfile() && ownsGlyph(GlyphID)))
        return;
    present();
}

void Tarsel_Glyph_Unlocker::present()
{
    postSound("play_sx_env_glyph_new_appear");
    UGStatus = UGlyphStatus::Visible;
    applyLook();
    if (ObjInfo)
        ObjInfo->object().destroy();
    postSound("play_sx_env_aura");
    postSound("play_mx_universal_sti_new_glyph_appear");
}

void Tarsel_Glyph_Unlocker::applyLook()
{
    if (substance && GlyphSSBRenderer) {
        // The shared material is read anew, as the renderer may no longer hold the one found in
        // onCreate. The selection is set before rebuildTextures so that the rebuilt textures show
        // it.
        substance = dynamic_cast<engine::ProceduralMaterial*>(GlyphSSBRenderer->sharedMaterial().get());
        if (substance) {
            substance->setFloat("Input Selection", static_cast<float>(GlyphSSBId));
            substance->rebuildTextures();
        }
    }
    if (GlyphMoveMaterial)
        GlyphMoveMaterial->texture = GlyphTexture;
    setActive(SFXRoot, true);
    evaluating = true;
}

void Tarsel_Glyph_Unlocker::onFrame()
{
    const auto& store = System::Tarsel_SystemStates::Instance;
    // lastLocation is updated on each change of place while the shrine is visible, so the textures
    // are rebuilt once per arrival and not every frame.
    if (UGStatus == UGlyphStatus::Visible && PlayerLocatedAt != Location::None && store
        && store->CurrentLocation != lastLocation) {
        // Shrines share the glyph material: entering this one's place gives it this one's selection again.
        lastLocation = store->CurrentLocation;
        if (lastLocation == PlayerLocatedAt)
            applyLook();
    }
    if (!evaluating)
        return;
    // With a Duration of 1, a step from 0.99 to 1.01 is cut back to 1, so that frame still sets
    // the curve's end value, 0 with the default curve, and the glow does not stop half lit.
    // Duration must be above 0, as time is divided by it.
    if (time < Duration)
        time += engine::deltaTime();
    if (time > Duration) {
        time = Duration;
        evaluating = false;
    }
    if (time <= Duration && substance) {
        const float intensity = startIntensity * IntensityOvertime.evaluate(time / Duration);
        Interaction::setEmissionColor(*substance, Emission, EmissionColor, intensity);
    }
}

// The status changes before the sequence starts, so a second call falls out at the first test and
// cannot start another grant.
void Tarsel_Glyph_Unlocker::Unlock()
{
    if (UGStatus != UGlyphStatus::Visible)
        return;
    if (player)
        player->PStates.CanUnlockGlyph = false;
    UGStatus = UGlyphStatus::Unlocked;
    start(takeSequence());
    postSound("play_mx_universal_sti_new_glyph_collect");
    postSound("play_sx_int_glyph_new_collect");
    postSound("stop_sx_env_aura");
    postSound("stop_mx_universal_sti_new_glyph_appear");
}

// With the default times FinishUnlockGlyph comes 1.9 s after the start (1 + 0.6 + 0.3), the grant
// at 3.9 s and the card at 4.9 s. The player and the singletons are tested after the waits, since
// they may be missing by then.
engine::Routine Tarsel_Glyph_Unlocker::takeSequence()
{
    setActive(LoadPowerVFX, true);
    co_await engine::seconds(ChargeTime);
    setActive(ShockwaveVFX, true);
    co_await engine::seconds(DestroyTime);
    setActive(SFXRoot, false);
    co_await engine::seconds(SfxOffDelay);
    if (player && player->PActions)
        player->PActions->FinishUnlockGlyph();
    co_await engine::seconds(FinishToGrant);

    if (System::Tarsel_ProfileManager::Instance)
        profiles().UnlockGlyph(GlyphID);
    // Rebirth also goes onto the amulet at once; other glyphs are only unlocked in the profile.
    if (GlyphID == Glyphs::Rebirth && player && player->PAmulet)
        player->PAmulet->ChangeGlyph(GlyphID);
    co_await engine::seconds(GrantToCard);

    std::string title;
    std::string text;
    if (System::Tarsel_SystemManager::Instance) {
        // Title and text stay empty when the system manager or the entry is missing, and the card
        // is still shown.
        if (const auto* names = entryAt(texts().Glyph_Names.Glyphs, GlyphID)) {
            title = names->Title;
            text = names->Text;
        }
    }
    engine::Ref<engine::Texture> sprite =
        player && player->PAmulet ? player->PAmulet->GetGlyphSprite(GlyphID) : nullptr;
    if (const auto& viewer = IGUI::Tarsel_Message::Instance) {
        // The card receives this component and the name of the method to call on it, so the Thebes
        // shrine must outlive the card; its removal is left to ActivateThebes.
        if (ThebesGO)
            viewer->ShowGlyphCollected(
                GlyphID, title, text, sprite, engine::Ref<engine::Component>(*this), "ActivateThebes");
        else
            viewer->ShowGlyphCollected(GlyphID, title, text, sprite, nullptr, {});
    }
    if (GlyphID == Glyphs::Light) {
        if (const auto& spawner = AI::Tarsel_BlueFairyInstantiator::Instance)
            spawner->FirstRespawn();
    }
    postSound("stop_mx_universal_sti_new_glyph_collect");
    // No wait follows, so the rest of the routine runs to its end before the shrine goes 0.1 s
    // later.
    if (!ThebesGO)
        callLater("removeShrine", RemovalDelay);
    if (GlyphID == Glyphs::Rebirth)
        unlockAchievement(Achievement::ALL_GLYPHS);
    // The mark is kept in the profile, so the tip comes with the first glyph taken and not with
    // later ones.
    if (liveProfile() && !profiles().VisualizedGuide("GlyphsTip")) {
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->ShowTipText(texts().Game_Tips.GlyphsTip, TipSeconds);
        profiles().VisualizeGuide("GlyphsTip");
    }
}

// A death plant that is already unlocked stays active. The music is posted on the camera and not
// on the shrine, which is gone 0.1 s later.
void Tarsel_Glyph_Unlocker::ActivateThebes()
{
    if (ThebesGO) {
        ThebesGO->setActive(true);
        for (const engine::Ref<Scene::Tarsel_ScenePortal>& portal : Portals) {
            if (portal)
                portal->CanLoadScene = false;
        }
        if (DeathPlant && !DeathPlant->IsUnlocked)
            DeathPlant->object().setActive(false);
    }
    callLater("removeShrine", RemovalDelay);
    Interaction::postOnCamera("play_mx_backyard_amb_thebes_fight");
}

}
