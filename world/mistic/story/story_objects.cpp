/*
 * Runs four story pieces: a zone that marks the player as safe, paired chests, hidden writing and
 * a dream catcher. A chest's unlocking only sets its state; Loop then turns the lid frame by
 * frame, and a routine hands over the content, records it and opens the portals. The writing
 * fetches its two texts shortly after Init and chooses between them in LateLoop, by the player's
 * amulet and glyph. The dream catcher goes round a timed cycle of two routines, with one flag
 * barring a second start until the cycle ends.
 */
#include "world/mistic/story/story_objects.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/text_mesh.hpp"
#include "interface/message/message.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "world/common/world_common.hpp"

void Tarsel_SafeDreamCatcherZone::mark(engine::Collider& other, bool inside)
{
    // A collider that is not the player's gives a null pointer here and leaves the flag alone.
    if (Tarsel::Player::Tarsel_PlayerControl* player =
            Tarsel::isPlayer(other) ? Tarsel::Interaction::hubOf(other) : nullptr)
        player->PStates.IsInsideDreamCatcher = inside;
}

namespace Tarsel::Mistic {
namespace {

constexpr float RestGlow = 2;
constexpr float PoweredGlowMost = 20;
// Added once a frame, not scaled by time: from 2 to 20 takes about 180 frames, some three seconds
// at 60 frames a second.
constexpr float GlowStep = 0.1f; ///< a frame
constexpr float UnlockedGlow = 12;
constexpr float OpenGlow = 20;
constexpr float OpenLidMargin = 2; ///< degrees
constexpr float HandOverDelay = 0.5f;
constexpr float ChestRemoval = 1;
constexpr float LidFocus = 2;
constexpr float LidAperture = 20;
constexpr float SetTextDelay = 0.2f;
constexpr std::string_view NotFound = "MSG_NOT_FOUND";

}

void Tarsel_MisticChest::describe(engine::Type<Tarsel_MisticChest>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("Other", &Tarsel_MisticChest::Other);
    type.field("ChestLid", &Tarsel_MisticChest::ChestLid);
    type.field("Heart", &Tarsel_MisticChest::Heart);
    type.field("Ui3D", &Tarsel_MisticChest::Ui3D);
    type.field("OpenLidTransform", &Tarsel_MisticChest::OpenLidTransform);
    type.field("CameraPosition", &Tarsel_MisticChest::CameraPosition);
    type.field("LidOpeningSpeed", &Tarsel_MisticChest::LidOpeningSpeed);
    type.field("Emissive", &Tarsel_MisticChest::Emissive);
    type.field("ActiveColor", &Tarsel_MisticChest::ActiveColor);
    type.field("InactiveColor", &Tarsel_MisticChest::InactiveColor);
    type.field("Portals", &Tarsel_MisticChest::Portals);
    type.field("DestroyAfter", &Tarsel_MisticChest::DestroyAfter);
    type.field("EnableAfter", &Tarsel_MisticChest::EnableAfter);
    type.field("Id", &Tarsel_MisticChest::Id);
    type.readable("state", &Tarsel_MisticChest::state);
}

void Tarsel_MisticChest::glow(engine::Color color, float intensity)
{
    if (Emissive)
        setEmissionColor(*Emissive, color, intensity);
}

void Tarsel_MisticChest::openPortals(bool open)
{
    for (const engine::Ref<Scene::Tarsel_ScenePortal>& portal : Portals) {
        if (portal)
            portal->CanLoadScene = open;
    }
}

void Tarsel_MisticChest::Init()
{
    // Emissive is a material reference that may hold a glow from before, so the resting look is
    // set explicitly at the start.
    glow(InactiveColor, RestGlow);
    // Once what it held is taken, the chests bar nothing on later visits.
    openPortals(profiles().CollectedObject(Id));
}

void Tarsel_MisticChest::Loop()
{
    // Power raises emss and its loss lowers it again, so the glow swells and fades instead of
    // jumping. The limit is tested before the step, so emss can pass it by a fraction of a step. A
    // chest in CanOpen that has lost power skips both branches, and its glow comes from openLid.
    if (IsReceivingPower) {
        if (emss < PoweredGlowMost)
            emss += GlowStep;
        glow(ActiveColor, emss);
    } else if (state == State::Idle) {
        if (emss > RestGlow)
            emss -= GlowStep;
        glow(InactiveColor, emss);
    }
    // Comes after the glow above, so that the fixed glow of an opening chest is the one left
    // standing in the frame.
    if (state == State::CanOpen)
        openLid();
}

void Tarsel_MisticChest::UnlockElement()
{
    // With two chests A and B, unlocking A finds B still locked and goes to the base class;
    // unlocking B then finds A unlocked and starts the lid. B's own base unlock waits until
    // openLid has finished, so IsUnlocked is not a sign that the lid has begun to move.
    if (!Other || Other->IsUnlocked) {
        state = State::CanOpen;
        setGameState(GameState::Puzzle);
        if (const auto& camera = Player::Tarsel_PlayerCamera::Instance) {
            camera->GoToPosition(CameraPosition);
            camera->SetDOFSettings(LidFocus, LidAperture);
        }
        if (ChestLid)
            engine::audio().post("play_sx_env_wooden_crate_open", ChestLid);
    } else {
        Tarsel_MisticObject::UnlockElement();
    }
    glow(ActiveColor, UnlockedGlow);
}

// Called each frame while the state is CanOpen. It either turns the lid one step and returns, or
// finishes the opening exactly once.
void Tarsel_MisticChest::openLid()
{
    glow(ActiveColor, OpenGlow);
    // A chest without a lid to turn is open at once, so that the game never waits on it in Puzzle.
    if (ChestLid && OpenLidTransform) {
        const float step = LidOpeningSpeed * engine::deltaTime();
        // Both rotations are local, so they compare properly only if the lid and OpenLidTransform
        // share the same parent frame. The turn below goes towards negative x, and the open pose
        // must lie that way for the angle to shrink.
        const float left = engine::angle(ChestLid->localRotation(), OpenLidTransform->localRotation());
        // However long the frame, the lid stops where it is open.
        if (left - step > OpenLidMargin) {
            ChestLid->setLocalRotation(engine::fromEuler({-step, 0, 0}) * ChestLid->localRotation());
            return;
        }
        ChestLid->setLocalRotation(OpenLidTransform->localRotation());
    }
    Tarsel_MisticObject::UnlockElement();
    for (const engine::Ref<engine::Object>& gone : DestroyAfter)
        destroy(gone);
    setActive(EnableAfter, true);
    start(handOver());
    // Leaving CanOpen keeps the next Loop from finishing the opening again and starting a second
    // hand-over.
    state = State::Idle;
}

// Gives the content to the player after a short pause. The record made here is the one Init reads
// on later visits to decide whether the portals are open.
engine::Routine Tarsel_MisticChest::handOver()
{
    co_await engine::seconds(HandOverDelay);
    glow(ActiveColor, OpenGlow);
    setGameState(GameState::ShowItem);
    profiles().CollectObject(Id, 1);
    // An Id with no entry gives null, and the message is then shown with empty title and text.
    const auto* names = entryAt(texts().Object_Names.Objects, Id);
    if (const auto& view = IGUI::Tarsel_UI3DItem::Instance)
        view->RenderCollectedObject(Ui3D, true);
    if (const auto& viewer = IGUI::Tarsel_Message::Instance)
        viewer->ShowMessage(names ? names->Title : "", names ? names->Text : "", nullptr, true, Id);
    openPortals(true);
    destroy(Heart);
    if (Other)
        Other->remove();
    // The chest itself goes last and with a delay, after its heart and its partner.
    object().destroy(ChestRemoval);
}

void Tarsel_MisticCode::describe(engine::Type<Tarsel_MisticCode>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("EncodedTag", &Tarsel_MisticCode::EncodedTag);
    type.field("DecodedTag", &Tarsel_MisticCode::DecodedTag);
    type.field("PlayerSpotLight", &Tarsel_MisticCode::PlayerSpotLight);
    type.readable("IsVisible", &Tarsel_MisticCode::IsVisible);
    type.method("SetText", &Tarsel_MisticCode::SetText);
}

void Tarsel_MisticCode::Init()
{
    rend = get<engine::Renderer>();
    text = get<engine::TextMesh>();
    // The name must match the one registered in describe, because the call is made by string.
    callLater("SetText", SetTextDelay);
}

void Tarsel_MisticCode::SetText()
{
    hidden_code = findTextMessage(EncodedTag);
    hidden_message = findTextMessage(DecodedTag);
}

// Returns the text of the first message with this id, and also writes it to the mesh. LateLoop
// overwrites the mesh in every frame the writing is visible, so what is left here is not final.
// Without a system manager it returns the fallback and does not touch the mesh.
std::string Tarsel_MisticCode::findTextMessage(const std::string& id)
{
    if (!System::Tarsel_SystemManager::Instance)
        return std::string(NotFound);
    for (const auto& message : texts().Game_HiddenMessages.Messages) {
        if (message.Id != id)
            continue;
        if (text)
            text->text = message.Text;
        return message.Text;
    }
    if (text)
        text->text = NotFound;
    return std::string(NotFound);
}

void Tarsel_MisticCode::LateLoop()
{
    const Player::Tarsel_PlayerControl* player = Interaction::playerHub();
    // Looked for each frame until found, since the player or the flashlight may not exist yet when
    // this object starts.
    if (!PlayerSpotLight && player && player->PFlashLight && player->PFlashLight->FLight)
        PlayerSpotLight = player->PFlashLight->FLight;
    if (PlayerSpotLight)
        lightTransform = PlayerSpotLight->object();
    if (!rend || !PlayerSpotLight)
        return;
    // With no player in the scene the writing counts as visible, but stays in code, because
    // decoding below needs a player.
    IsVisible = !player || player->PStates.IsUsingAmulet;
    if (!IsVisible) {
        rend->setEnabled(false);
        return;
    }
    rend->setEnabled(true);
    // All must hold: this object unlocked, and the Moon glyph selected on the amulet. Changing the
    // glyph brings the coded text back in the same frame.
    const bool decoded =
        IsUnlocked && player && player->PAmulet && player->PAmulet->GetSelectedGlyphId() == Glyphs::Moon;
    if (text)
        text->text = decoded ? hidden_message : hidden_code;
    engine::Material& material = *rend->material();
    // The material is given the light's cone afresh each visible frame, so that the writing
    // follows a moving flashlight.
    material.setFloat("Spot Angle", PlayerSpotLight->spotAngle);
    material.setFloat("Range", PlayerSpotLight->range);
    material.setVector("_LightPos", lightTransform->position());
    material.setVector("_LightDir", lightTransform->forward());
}

void Tarsel_MisticDreamCatcher::describe(engine::Type<Tarsel_MisticDreamCatcher>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("Effect1", &Tarsel_MisticDreamCatcher::Effect1);
    type.field("Effect2", &Tarsel_MisticDreamCatcher::Effect2);
    type.field("Effect3", &Tarsel_MisticDreamCatcher::Effect3);
    type.field("DreamCatcherColl", &Tarsel_MisticDreamCatcher::DreamCatcherColl);
    type.field("SafeZone", &Tarsel_MisticDreamCatcher::SafeZone);
    type.field("EffectDuration", &Tarsel_MisticDreamCatcher::EffectDuration);
    type.field("EffectDelay", &Tarsel_MisticDreamCatcher::EffectDelay);
    type.readable("activated", &Tarsel_MisticDreamCatcher::activated);
}

void Tarsel_MisticDreamCatcher::Init()
{
    setActive(Effect1, true);
    setActive(Effect2, false);
    setActive(Effect3, false);
    if (SafeZone)
        SafeZone->object().setActive(true);
}

// Does not call the base UnlockElement, so the base's own handling of an unlock is skipped and the
// catcher can be lit again and again.
void Tarsel_MisticDreamCatcher::UnlockElement()
{
    // Power arriving during the lit time or the rest is ignored: by default 20 plus 10 seconds
    // pass before it can be lit again.
    if (activated)
        return;
    activated = true;
    if (DreamCatcherColl)
        DreamCatcherColl->setEnabled(false);
    setActive(Effect2, true);
    setActive(Effect3, true);
    start(effect());
}

// The zone stays on through the lit time and goes off with the effects at its end.
engine::Routine Tarsel_MisticDreamCatcher::effect()
{
    co_await engine::seconds(EffectDuration);
    setActive(Effect1, false);
    setActive(Effect2, false);
    setActive(Effect3, false);
    if (SafeZone)
        SafeZone->object().setActive(false);
    // Cleared by hand, so that a player standing inside does not stay marked as safe if switching
    // the zone off brings no exit event.
    if (Player::Tarsel_PlayerControl* player = Interaction::playerHub())
        player->PStates.IsInsideDreamCatcher = false;
    start(restart());
}

// Second half of the cycle. It brings back what Init set up, and the collider that UnlockElement
// switched off.
engine::Routine Tarsel_MisticDreamCatcher::restart()
{
    co_await engine::seconds(EffectDelay);
    activated = false;
    setActive(Effect1, true);
    if (DreamCatcherColl)
        DreamCatcherColl->setEnabled(true);
    if (SafeZone)
        SafeZone->object().setActive(true);
}

}
