/*
 * Runs the pillars whose blocks are matched by world angle: one template holds the behaviour and a
 * small Design record the differences. Each update reads input, steps the turn and, when no turn
 * is running, tests the blocks; while they match, the lock slides. The test is repeated rather
 * than latched, so turning a block away halts the lock until all match again. Once the lock
 * arrives, a routine waits, solves the puzzle and leaves.
 */
#include "puzzles/pillars/pillar_twenty.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "engine/app/clock.hpp"
#include "engine/input/input.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float TurnThreshold = 0.1f;
constexpr float MatchDegrees = 0.5f;
constexpr int FirstTurns = 2; ///< of the scramble, in turns
constexpr int LastTurns = 16;

template <class Block>
void describeBlock(engine::Type<Block>& type)
{
    type.field("BlockGo", &Block::BlockGo);
    type.field("FinalRotation", &Block::FinalRotation);
}

bool joystick()
{
    // Without a system manager the answer is false, which leaves turning to the sideways axis.
    const auto& system = System::Tarsel_SystemManager::Instance;
    return system && system->GetInputState() == System::Tarsel_SystemManager::InputState::Joystick;
}

}

void PillarBlocksC::describe(engine::Type<PillarBlocksC>& type)
{
    describeBlock(type);
}

void PillarBlocksG::describe(engine::Type<PillarBlocksG>& type)
{
    describeBlock(type);
}

void PillarBlocksM::describe(engine::Type<PillarBlocksM>& type)
{
    describeBlock(type);
}

template <class Block>
void PillarTwentyDegrees<Block>::describe(engine::Type<PillarTwentyDegrees>& type)
{
    type.template base<PillarVariant>();
    type.field("Blocks", &PillarTwentyDegrees::Blocks);
}

template <class Block>
engine::Object* PillarTwentyDegrees<Block>::block(int index) const
{
    const Block* entry = entryAt(Blocks, index);
    return entry && entry->BlockGo ? entry->BlockGo.get() : nullptr;
}

template <class Block>
void PillarTwentyDegrees<Block>::setupPuzzle()
{
    setActive(Crank, false);
    if (Solved) {
        if (MainDoorLock && OpenLockPosition)
            MainDoorLock->setPosition(OpenLockPosition->position());
        remove();
        return;
    }
    for (const Block& entry : Blocks) {
        if (!entry.BlockGo)
            continue;
        engine::Vec3 euler = entry.BlockGo->localEuler();
        // At 20 degrees a turn, 2 turns add 40 and 16 add 320, short of a full circle, so no block
        // starts at the angle it had in the scene.
        euler.y += static_cast<float>(engine::random().range(FirstTurns, LastTurns + 1)) * rotationAngle;
        entry.BlockGo->setLocalEuler(euler);
    }
}

template <class Block>
void PillarTwentyDegrees<Block>::onStartPuzzle()
{
    renderPlayer(false);
    setPuzzleState();
    cameraTo(PillarCameraPosition, design_.easeCamera);
    pillarFocus();
    Tarsel_Puzzle::onStartPuzzle();
}

template <class Block>
void PillarTwentyDegrees<Block>::onUpdatePuzzle()
{
    readInput();
    stepTurn();
    if (dirRotation == rotDir::None) {
        const bool matches = allBlocksFaceTargets();
        // The remembered result only keeps the log to one line per match; the lock follows the
        // fresh one.
        if (matches && !matching)
            engine::logInfo("finisheeeed puzzzzlleee");
        matching = matches;
        if (matches)
            slideLock();
    }
    Tarsel_Puzzle::onUpdatePuzzle();
}

template <class Block>
void PillarTwentyDegrees<Block>::readInput()
{
    if (dirRotation != rotDir::None)
        return;
    const engine::Input& input = engine::input();
    // Selection comes before turning, so when both are pressed in one frame the newly selected
    // block is the one to turn.
    if (input.pressed("UI-ACCEPT"))
        selectNext();
    if (joystick()) {
        if (input.pressed("UI-NEXT"))
            startTurn(rotDir::RotRight);
        else if (input.pressed("UI-PREV"))
            startTurn(rotDir::RotLeft);
        return;
    }
    const float horizontal = input.axis("Move Horizontal");
    if (horizontal > TurnThreshold)
        startTurn(rotDir::RotRight);
    else if (horizontal < -TurnThreshold)
        startTurn(rotDir::RotLeft);
}

template <class Block>
void PillarTwentyDegrees<Block>::selectNext()
{
    const std::uint64_t frame = engine::clock().frame();
    // The empty test guards the modulo below against a zero count. The exchange records the frame,
    // so a second call within it does nothing. With 4 blocks, index 3 goes on to 0.
    if (Blocks.empty() || std::exchange(selectedInFrame, frame) == frame)
        return;
    currBlockIndex = (currBlockIndex + 1) % blockCount();
}

template <class Block>
void PillarTwentyDegrees<Block>::beforeLeavePuzzle()
{
    // The Back button also answers "UI-ACCEPT", and may do so before this pillar's own step has seen the press: the
    // press still selects the next block as the pillar is left.
    if (Status == PuzzleStatus::Running && dirRotation == rotDir::None && engine::input().pressed("UI-ACCEPT"))
        selectNext();
    PillarVariant::beforeLeavePuzzle();
}

template <class Block>
bool PillarTwentyDegrees<Block>::allBlocksFaceTargets() const
{
    // Setup scrambles the local angle but the match reads the world one, so a parent's rotation
    // counts towards it.
    return std::ranges::all_of(Blocks, [](const Block& entry) {
        return !entry.BlockGo || facesAngle(entry.BlockGo->euler().y, entry.FinalRotation.y, MatchDegrees);
    });
}

template <class Block>
void PillarTwentyDegrees<Block>::slideLock()
{
    cameraTo(MainDoorCamera, false);
    if (!Puzzles::slideLock(MainDoorLock, OpenLockPosition, MainDoorGear, design_.lockDirection,
            design_.lockGearDirection, LockSpeed, rotSpeed))
        return;
    // The slide keeps returning true while the lock rests at the open place; the flag stops a new
    // routine from starting each frame.
    if (!std::exchange(finishing, true))
        start(finishPuzzle());
}

template <class Block>
engine::Routine PillarTwentyDegrees<Block>::finishPuzzle()
{
    co_await engine::seconds(design_.finishDelay);
    solvePuzzle();
    beforeLeavePuzzle();
    CanInteract = false;
}

// The template's members are defined in this source file, so a pillar on another block type needs
// its own line here to link.
template class PillarTwentyDegrees<PillarBlocksC>;
template class PillarTwentyDegrees<PillarBlocksG>;

// lockDirection has to lead from the lock's place in the scene towards OpenLockPosition, or the
// slide never arrives.
Tarsel_Puzzle_PillarCrimson::Tarsel_Puzzle_PillarCrimson()
    : PillarTwentyDegrees({.easeCamera = true, .lockDirection = 1, .lockGearDirection = -1, .finishDelay = 3})
{
}

Tarsel_Puzzle_PillarGoldenWoomb::Tarsel_Puzzle_PillarGoldenWoomb()
    : PillarTwentyDegrees({.easeCamera = false, .lockDirection = -1, .lockGearDirection = -1, .finishDelay = 2})
{
}

// Shares its block type with the golden pillar, so the two instantiations above serve all three
// pillars.
Tarsel_Puzzle_PillarMoonChild::Tarsel_Puzzle_PillarMoonChild()
    : PillarTwentyDegrees({.easeCamera = false, .lockDirection = -1, .lockGearDirection = 1, .finishDelay = 3})
{
}

}
