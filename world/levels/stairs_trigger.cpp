/*
 * Starts a staircase shot when the player, inside the volume and facing it, presses either
 * accepted button. The enter and exit callbacks keep location, which the stay callback checks
 * before acting. With AskQuestion set, the prompt comes first and AnswerQuestion leads to the same
 * playShot or back to play.
 */
#include "world/levels/stairs_trigger.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "scenes/shots/scene_shot.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float FacingDegrees = 85;

}

void Tarsel_StairsTrigger::describe(engine::Type<Tarsel_StairsTrigger>& type)
{
    type.field("Cutscene", &Tarsel_StairsTrigger::Cutscene);
    type.field("location", &Tarsel_StairsTrigger::location);
    type.field("AskQuestion", &Tarsel_StairsTrigger::AskQuestion);
    type.field("QuestionDir", &Tarsel_StairsTrigger::QuestionDir);
    // The prompt calls back by this name, so the two strings must stay equal.
    type.method("AnswerQuestion", &Tarsel_StairsTrigger::AnswerQuestion);
}

void Tarsel_StairsTrigger::onTriggerEnter(engine::Collider& other)
{
    if (isPlayer(other))
        location = Location::InsideCollider;
}

void Tarsel_StairsTrigger::onTriggerExit(engine::Collider& other)
{
    if (isPlayer(other))
        location = Location::OutsideCollider;
}

void Tarsel_StairsTrigger::onTriggerStay(engine::Collider& other)
{
    const bool pressed = engine::input().pressed("UI-ACCEPT") || engine::input().pressed("Interact");
    if (!isPlayer(other) || !isPlaying() || location != Location::InsideCollider || !pressed
        || !playerFaces(object().position(), FacingDegrees))
        return;
    // The direct path leaves the Question state out and goes straight from play to the shot.
    if (!AskQuestion)
        return playShot();
    setGameState(GameState::Question);
    const auto& words = texts().Game_Interactions;
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->ShowQuestion(
            QuestionDir == Question::Down ? words.StairsGoDown : words.StairsGoUp, object(), "AnswerQuestion");
}

void Tarsel_StairsTrigger::AnswerQuestion(bool a)
{
    if (a)
        playShot();
    else
        setGameState(GameState::Playing);
}

void Tarsel_StairsTrigger::playShot()
{
    if (!Cutscene) {
        // Without a shot, there is nothing to wait for.
        setGameState(GameState::Playing);
        return;
    }
    // Set before the shot starts, so a state change made by PlayShot is not overwritten here.
    setGameState(GameState::Cutscene);
    Cutscene->PlayShot();
}

}
