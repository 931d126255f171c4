/*
 * Takes a generator from empty to started by way of a yes-or-no question. Gas handed over in
 * AddObject sets a fuel flag in the profile and starts askToStart; the prompt gets the name of
 * finishGeneratorPuzzle for the answer. The asking flag spans the time from the delay before the
 * question to the answer, so interaction cannot start a second question and an answer nobody asked
 * for is ignored.
 */
#include "puzzles/items/generator.hpp"

#include "core/common.hpp"

#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "world/volumes/player_volumes.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;

void Tarsel_Puzzle_Generator::describe(engine::Type<Tarsel_Puzzle_Generator>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("GeneratorOn", &Tarsel_Puzzle_Generator::GeneratorOn);
    // askToStart hands this same string to the prompt, so a rename has to change both places.
    type.method("finishGeneratorPuzzle", &Tarsel_Puzzle_Generator::finishGeneratorPuzzle);
}

bool* Tarsel_Puzzle_Generator::fuel() const
{
    System::Tarsel_Profile* profile = liveProfile();
    if (!profile)
        return nullptr;
    // Any id other than GeneratorOne gets the second flag, so a third generator would share its
    // fuel with the second.
    return Id == PuzzleId::GeneratorOne ? &profile->GeneratorOneHasFuel : &profile->GeneratorTwoHasFuel;
}

void Tarsel_Puzzle_Generator::setupPuzzle()
{
    // A generator started before a save runs on; its prop does not start by itself, or it would run unfuelled.
    if (Solved && GeneratorOn)
        GeneratorOn->PlaySfx();
}

void Tarsel_Puzzle_Generator::beforeStartPuzzle()
{
    if (asking)
        return;
    if (const bool* full = fuel(); full && *full)
        return void(start(askToStart()));
    if (profiles().IsObjectAtInventory(ObjectId::GasGallon))
        return openInventory();
    think(texts().Game_Interactions.Generators, 3);
    ponderOnce();
}

bool Tarsel_Puzzle_Generator::AddObject(ObjectId id)
{
    bool* full = fuel();
    // A fuelled generator keeps the second gallon in the inventory.
    if (id != ObjectId::GasGallon || !full || *full || Solved)
        return false;
    *full = true;
    start(askToStart());
    return true;
}

engine::Routine Tarsel_Puzzle_Generator::askToStart()
{
    asking = true;
    co_await engine::seconds(questionDelay);
    setGameState(GameState::Question);
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->ShowQuestion(texts().Game_Interactions.GeneratorTurnOn, object(), "finishGeneratorPuzzle");
}

void Tarsel_Puzzle_Generator::finishGeneratorPuzzle(bool answer)
{
    if (!asking || Solved)
        return;
    asking = false;
    // A no leaves the fuel flag set, so the next interaction asks again without another gallon.
    if (!answer)
        return setGameState(GameState::Playing);
    solvePuzzle();
    Tarsel_Puzzle::beforeLeavePuzzle();
    CanInteract = false;
    if (GeneratorOn)
        GeneratorOn->PlayStartSfx();
    remove(removalDelay);
}

}
