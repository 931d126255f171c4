/*
 * Runs a save point as a chain of callbacks: a key press in the volume asks the question, AnswerQ
 * opens the slot picker, and the picker calls back SaveDataNow or CancelSaving. SaveSt is Waiting
 * through the whole chain, which keeps a second question from opening, and a timed routine returns
 * it to Idle. After a save the light and the glow stay off until the cool-down ends. The code here
 * writes no profile itself; it updates the scene in it and handles what the player sees.
 */
#include "core/places/save_game.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/renderer.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/loading/loading.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::System {
namespace {

constexpr float FacingDegrees = 85;
constexpr float IdleAfter = 1; ///< seconds, after a question or a picker was left, or the cool-down
constexpr float LoadingIconSeconds = 1.5f;
constexpr float SavedTipSeconds = 3;

}

void Tarsel_SaveGame::describe(engine::Type<Tarsel_SaveGame>& type)
{
    type.field("SaveLight", &Tarsel_SaveGame::SaveLight);
    type.field("Materials", &Tarsel_SaveGame::Materials);
    type.field("SaveSt", &Tarsel_SaveGame::SaveSt);
    type.field("_saveAgainTimeOut", &Tarsel_SaveGame::_saveAgainTimeOut);
    type.field("_emissionColor", &Tarsel_SaveGame::_emissionColor);
    // The prompt and the picker are given these three names as strings, so a method and its
    // strings have to be renamed together.
    type.method("AnswerQ", &Tarsel_SaveGame::AnswerQ);
    type.method("SaveDataNow", &Tarsel_SaveGame::SaveDataNow);
    type.method("CancelSaving", &Tarsel_SaveGame::CancelSaving);
}

void Tarsel_SaveGame::onFirstFrame()
{
    if (!SaveLight)
        return;
    // Read before anything darkens the light, because waitToSaveAgain restores this value.
    _originalLightIntensity = SaveLight->intensity;
    turnLightsOn();
}

void Tarsel_SaveGame::onTriggerStay(engine::Collider& other)
{
    // This runs for as long as a collider stays inside, so the Idle test is what limits a visit to
    // one open question.
    if (!isPlaying() || !isPlayer(other) || SaveSt != SaveStatus::Idle || !engine::input().pressed("Interact")
        || !isPlayerFacing())
        return;
    // Set before the prompt is looked up, so that the way out through CancelSaving starts from the
    // same state as a declined question.
    SaveSt = SaveStatus::Waiting;
    setGameState(GameState::Question);
    const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance;
    if (!prompt)
        return CancelSaving();
    prompt->ShowQuestion(texts().Game_Options.SaveGameConfirm, object(), "AnswerQ");
}

bool Tarsel_SaveGame::isPlayerFacing() const
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    // Without a player the answer is no, and no question is asked.
    return player && isFacing(player->object(), object().position(), FacingDegrees);
}

void Tarsel_SaveGame::AnswerQ(bool v)
{
    if (!v) {
        CancelSaving();
        return postSound("play_sx_ui_negative");
    }
    const auto& picker = Menu::Tarsel_SaveSlots::Instance;
    Tarsel_Profile* profile = liveProfile();
    if (!picker || !profile)
        return CancelSaving();
    // Stored before the picker opens, so the profile already names this scene when a slot is
    // chosen.
    profile->LastScene = currentScene();
    picker->ShowSaveSlots(true, *this, "SaveDataNow", "CancelSaving");
}

void Tarsel_SaveGame::CancelSaving()
{
    // Play resumes at once but SaveSt stays Waiting for another second, so pressing "Interact" in
    // that time asks nothing.
    start(waitToIdle());
    setGameState(GameState::Playing);
}

void Tarsel_SaveGame::SaveDataNow()
{
    // This routine and waitHideLoading run side by side. With the default time-out of 15, the icon
    // goes after 1.5 seconds, the light returns after 15, and a new save can be asked for after
    // 16.
    start(waitToSaveAgain());
    setGameState(GameState::Playing);
    if (const auto& loading = Menu::Tarsel_Loading::Instance)
        loading->ShowLoadingIconOnly();
    start(waitHideLoading());
}

engine::Routine Tarsel_SaveGame::waitToSaveAgain()
{
    turnLightsOff();
    co_await engine::seconds(_saveAgainTimeOut);
    turnLightsOn();
    // turnLightsOn restores the glow alone, so the light's intensity is set here.
    if (SaveLight)
        SaveLight->intensity = _originalLightIntensity;
    co_await engine::seconds(IdleAfter);
    SaveSt = SaveStatus::Idle;
}

engine::Routine Tarsel_SaveGame::waitToIdle()
{
    co_await engine::seconds(IdleAfter);
    SaveSt = SaveStatus::Idle;
}

engine::Routine Tarsel_SaveGame::waitHideLoading()
{
    co_await engine::seconds(LoadingIconSeconds);
    // Looked up again after the wait, since the loading screen may have gone or changed meanwhile.
    // The sound and the tip follow without it too.
    if (const auto& loading = Menu::Tarsel_Loading::Instance)
        loading->HideLoadingIcon();
    postSound("play_sx_ui_savegame");
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowTipText(texts().Game_Options.GameSaved, SavedTipSeconds);
}

void Tarsel_SaveGame::turnLightsOff()
{
    if (SaveLight)
        SaveLight->intensity = 0;
    if (Materials.empty() || !Materials.front())
        return;
    // Taken from the first renderer before the loop turns it black; turnLightsOn later gives this
    // one colour to all the parts.
    _emissionColor = Materials.front()->material()->getColor("_EmissionColor");
    for (const engine::Ref<engine::Renderer>& renderer : Materials) {
        if (!renderer)
            continue;
        renderer->material()->setKeyword("_EMISSION", true);
        renderer->material()->setColor("_EmissionColor", engine::Color::Black);
    }
}

void Tarsel_SaveGame::turnLightsOn()
{
    // The colour is the one set in the scene until the first save, and the one read by
    // turnLightsOff from then on.
    for (const engine::Ref<engine::Renderer>& renderer : Materials) {
        if (renderer)
            renderer->material()->setColor("_EmissionColor", _emissionColor);
    }
}

}
