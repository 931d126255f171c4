/*
 * Tells the player's hub which puzzle, if any, can be started from this volume. Each call of offer
 * works out the answer afresh and writes it to the hub as a flag and a current puzzle; leaving the
 * volume takes it back. A volume without a puzzle, or whose identified puzzle is solved, destroys
 * itself.
 */
#include "puzzles/framework/puzzle_activator.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/framework/puzzle.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float LazyStartDelay = 1; ///< seconds after the first frame
constexpr float SolvedRemoval = 0.1f; ///< seconds after the lazy start

using Status = Tarsel_Puzzle::PuzzleStatus;

}

void Tarsel_Puzzle_Activator::describe(engine::Type<Tarsel_Puzzle_Activator>& type)
{
    type.field("Puzzle", &Tarsel_Puzzle_Activator::Puzzle);
    type.readable("canStartPuzzle", &Tarsel_Puzzle_Activator::canStartPuzzle);
    type.method("lazyStart", &Tarsel_Puzzle_Activator::lazyStart);
}

void Tarsel_Puzzle_Activator::onFirstFrame()
{
    player = Player::Tarsel_PlayerControl::Instance;
    callLater("lazyStart", LazyStartDelay);
}

void Tarsel_Puzzle_Activator::lazyStart()
{
    player = Player::Tarsel_PlayerControl::Instance;
    // Asks the profile rather than Puzzle->Solved, so the answer does not depend on the puzzle's
    // own start check, which waits 0.3 to 0.9 s.
    if (Puzzle && System::Tarsel_ProfileManager::Instance && Puzzle->Id != PuzzleId::None && liveProfile()
        && profiles().IsPuzzleSolved(Puzzle->Id))
        object().destroy(SolvedRemoval);
}

void Tarsel_Puzzle_Activator::withdraw()
{
    if (!player)
        player = Player::Tarsel_PlayerControl::Instance;
    if (!player)
        return;
    player->PStates.CanStartPuzzle = false;
    if (player->PActions)
        player->PActions->SetPuzzle(nullptr);
}

void Tarsel_Puzzle_Activator::offer(engine::Collider& other)
{
    // Switched off, as a seal does to the volume of the puzzle behind it, it offers nothing.
    if (!enabled())
        return;
    if (!Puzzle) {
        // Withdrawn before the destruction, so the player is not left holding an offer from a
        // volume that is gone.
        withdraw();
        object().destroy();
        return;
    }
    // Tested before the collider is, so anything touching the volume can trigger it. A puzzle that
    // is merely Waiting or Running keeps its volume and is offered again once Idle.
    if (Puzzle->Solved || Puzzle->Status != Status::Idle) {
        withdraw();
        if (Puzzle->Id != PuzzleId::None && Puzzle->Solved)
            object().destroy();
        return;
    }
    if (!isPlayer(other) || !isPlaying())
        return;
    if (!player)
        player = Player::Tarsel_PlayerControl::Instance;
    if (!player)
        return;
    const auto& actions = player->PActions;
    // Turning away while inside makes this false, and the next lines then clear both the puzzle
    // and the flag.
    canStartPuzzle = actions && actions->CanInteract() && player->IsPlayerFacingObject(object());
    if (actions)
        actions->SetPuzzle(canStartPuzzle ? Puzzle : nullptr);
    player->PStates.CanStartPuzzle = canStartPuzzle;
}

void Tarsel_Puzzle_Activator::onTriggerExit(engine::Collider& other)
{
    if (!isPlayer(other))
        return;
    canStartPuzzle = false;
    if (!player)
        player = Player::Tarsel_PlayerControl::Instance;
    if (!player)
        return;
    // For a solved puzzle only the flag is lowered here, as solvePuzzle has already cleared the
    // current puzzle through releasePlayer.
    if (Puzzle && !Puzzle->Solved && player->PActions)
        player->PActions->SetPuzzle(nullptr);
    player->PStates.CanStartPuzzle = false;
}

}
