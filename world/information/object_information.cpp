/*
 * Offers a remark while the player stands in the volume facing the object, and shows it when
 * ShowInformation is called. Each stay callback puts the component in the player actions' slot and
 * writes CanShowObjInfo; leaving clears the flag, and destruction clears the slot too. The text is
 * looked up by the name of the kind. With a camera position the remark becomes a close-up:
 * ExitInfoCamera returns to play, while a separate routine times the text and alone clears
 * isShowing.
 */
#include "world/information/object_information.hpp"

#include "core/common.hpp"
#include "core/system/achievements.hpp"
#include "engine/physics/collider.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/actions/player_actions.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/puzzle_id.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

using Kind = Tarsel_ObjectInformation::InformationType;

constexpr float FacingDegrees = 85;
constexpr float ShortSeconds = 3;
constexpr float LongSeconds = 5;
constexpr float CloseUpGlideSeconds = 0; ///< no hold once there
constexpr float BackButtonDelay = 1;
constexpr float CloseUpTextDelay = 0.5f;
constexpr float CloseUpEndDelay = 1; ///< after the text, before another showing
constexpr std::string_view Ellipsis = "...";

struct VoiceLine {
    Kind kind;
    std::string_view event;
};

// Kinds absent from this table show text only. A kind listed twice would still say just its first
// line, since playedSFX is set after it.
constexpr std::array VoiceLines{
    VoiceLine{Kind::BathTheToilette, "play_vx_nilo_wild_blood"},
    VoiceLine{Kind::FrontTheCar, "play_vx_0000043008"},
    VoiceLine{Kind::GrannyDeath, "play_vx_0000042240"},
    VoiceLine{Kind::XmasBlackboard, "play_vx_nilo_wild_ponder"},
};

/// The interactions' field of the kind's name, but one.
std::string remarkOf(Kind kind)
{
    // The enumerator's name is the lookup key, so renaming one without its text field loses the
    // remark. MomAndDad is mapped by hand because its field is spelled with a small "and".
    const std::string name = kind == Kind::MomAndDad ? "MomandDad" : engine::enumName(kind);
    auto& group = const_cast<System::Tarsel_LanguageDefinition&>(texts()).Game_Interactions;
    const engine::Value field =
        engine::typeOf<System::Tarsel_LanguageDefinition::GameInteractions>().field(&group, name);
    const std::string* text = field.as<std::string>();
    // A field that is not found, or is not a string, gives an empty text, which ShowInformation
    // takes as nothing to show.
    return text ? *text : std::string();
}

}

void Tarsel_ObjectInformation::describe(engine::Type<Tarsel_ObjectInformation>& type)
{
    type.field("ActivateScareEvent", &Tarsel_ObjectInformation::ActivateScareEvent);
    type.field("ScareEventId", &Tarsel_ObjectInformation::ScareEventId);
    type.field("CameraPosition", &Tarsel_ObjectInformation::CameraPosition);
    type.field("EmptyText", &Tarsel_ObjectInformation::EmptyText);
    type.field("DOF_Distance", &Tarsel_ObjectInformation::DOF_Distance);
    type.field("DOF_Aperture", &Tarsel_ObjectInformation::DOF_Aperture);
    type.field("Information", &Tarsel_ObjectInformation::Information);
    type.method("ShowInformation", &Tarsel_ObjectInformation::ShowInformation);
    type.method("ExitInfoCamera", &Tarsel_ObjectInformation::ExitInfoCamera);
    type.method("offerBackButton", &Tarsel_ObjectInformation::offerBackButton);
}

void Tarsel_ObjectInformation::onFirstFrame()
{
    // Until this is set, onTriggerStay offers nothing.
    infoTransform = object();
}

void Tarsel_ObjectInformation::onTriggerStay(engine::Collider& other)
{
    Player::Tarsel_PlayerControl* player = isPlayer(other) ? hubOf(other) : nullptr;
    // Returning here leaves CanShowObjInfo as it was; only the code below rewrites it.
    if (!player || isShowing || player->PStates.CanPickup || player->PStates.IsPickingObject)
        return;
    const bool offered = isPlaying() && infoTransform && playerFaces(infoTransform->position(), FacingDegrees);
    if (offered && player->PActions)
        player->PActions->SetObjectInformation(*this);
    // Written on each stay, so turning away or leaving play withdraws the offer even though the
    // slot still holds this spot.
    player->PStates.CanShowObjInfo = offered;
}

void Tarsel_ObjectInformation::onTriggerExit(engine::Collider& other)
{
    if (Player::Tarsel_PlayerControl* player = isPlayer(other) ? hubOf(other) : nullptr)
        player->PStates.CanShowObjInfo = false;
}

void Tarsel_ObjectInformation::onDestroy()
{
    // Gone while it holds the slot, it would swallow "Interact" for whatever comes after it in the order.
    Player::Tarsel_PlayerControl* player = playerHub();
    // If another spot has taken the slot since, its offer must survive this one's removal.
    if (player && player->PActions && player->PActions->GetObjectInformation().get() == this) {
        player->PActions->SetObjectInformation(nullptr);
        player->PStates.CanShowObjInfo = false;
    }
}

void Tarsel_ObjectInformation::ShowInformation()
{
    // Only a close-up sets isShowing, so a plain remark can be asked for again at once.
    if (isShowing)
        return;
    if (const System::Tarsel_Profile* profile = liveProfile();
        Information == Kind::ForestBackTempleEntrance && profile && profile->SubterrainForestGateIsOpen)
        return;
    const auto value = static_cast<int>(Information);
    // The bound is the last enumerator: one added after BookShelvesTemple is refused until this
    // test names it.
    if (value < 0 || value > static_cast<int>(Kind::BookShelvesTemple))
        return;
    const std::string remarkText = remarkOf(Information);
    for (const VoiceLine& line : VoiceLines) {
        if (line.kind != Information || playedSFX)
            continue;
        postOnPlayer(line.event);
        // Inside the voice line's branch, so it runs with the line and not on later looks.
        if (Information == Kind::GrannyDeath)
            unlockAchievement(Achievement::THE_SHACK);
        playedSFX = true;
    }
    // Tested after the voice line, so a spot without text can still speak. Returning here also
    // skips the scare event below.
    const bool teddyDissolved = liveProfile() && profiles().IsPuzzleSolved(Puzzles::PuzzleId::XmasDissolveTeddyBear);
    if ((Information == Kind::XmasBlackboard && teddyDissolved) || remarkText.empty())
        return;

    // The dots replace the remark only after the empty test, so such a spot still needs a text of
    // its own.
    const std::string shown = EmptyText ? std::string(Ellipsis) : remarkText;
    const float seconds = remarkSeconds(shown, ShortSeconds, LongSeconds);
    if (CameraPosition) {
        // Without a camera the game state is untouched and no back button comes, but the remark
        // still runs through the timed routine.
        if (const auto& camera = Player::Tarsel_PlayerCamera::Instance) {
            setGameState(GameState::Question);
            camera->GoToPosition(CameraPosition, CloseUpGlideSeconds);
            camera->SetDOFSettings(DOF_Distance, DOF_Aperture);
            if (Player::Tarsel_PlayerControl* player = playerHub())
                player->RenderPlayerOnOff(false);
            callLater("offerBackButton", BackButtonDelay);
        }
        isShowing = true;
        start(showAfterCloseUp(shown, seconds));
    } else {
        remark(shown, seconds);
    }
    // An event already in the profile is not activated again, and without a profile nothing is
    // recorded.
    if (ActivateScareEvent && liveProfile() && !contains(liveProfile()->SceneEvents, ScareEventId))
        profiles().ActivateEvent(ScareEventId);
}

void Tarsel_ObjectInformation::offerBackButton()
{
    // The prompt is given the method by name, so the string must match the one registered in
    // describe.
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->ShowSkipOnly(object(), "ExitInfoCamera", false, false);
}

engine::Routine Tarsel_ObjectInformation::showAfterCloseUp(std::string text, float seconds)
{
    co_await engine::seconds(CloseUpTextDelay);
    remark(text, seconds);
    // For a 3 second remark: text at 0.5, isShowing cleared at 0.5 + 3 + 1 = 4.5 seconds after the
    // start.
    co_await engine::seconds(seconds + CloseUpEndDelay);
    isShowing = false;
}

void Tarsel_ObjectInformation::ExitInfoCamera()
{
    setGameState(GameState::Playing);
    if (Player::Tarsel_PlayerControl* player = playerHub())
        player->RenderPlayerOnOff(true);
    // The button comes after 1 second and the text after 0.5, so leaving early has a remark to
    // take down. isShowing stays set until the routine ends.
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->KillAllMessages();
}

}
