/*
 * Runs a pillar whose blocks turn in local space, from the scramble to the opened lock. Setup
 * either restores the solved pose or scrambles the blocks; each running frame then tests them,
 * reads input, steps the turn and, once they have matched, slides the lock. Two flags carry the
 * ending: finished latches when all blocks match, and isOpen latches when the lock arrives, so the
 * closing routine starts once. Delayed calls go by the names registered in describe.
 */
#include "puzzles/pillars/pillar_tellurium.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "puzzles/common/selection_marker.hpp"
#include "puzzles/pillars/sword_door.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float DefaultAngle = 45;
constexpr float CrankStartDelay = 0.5f;
constexpr float SelectThreshold = 0.1f;
constexpr float TurnThreshold = 0.2f;
constexpr float SelectLockOut = 0.2f;
constexpr float MatchDegrees = 0.5f;
constexpr float FinishDelay = 3;
constexpr int FirstTurns = 2; ///< of the scramble, in turns
constexpr int LastTurns = 16;

}

void PillarBlocksT::describe(engine::Type<PillarBlocksT>& type)
{
    type.field("BlockGo", &PillarBlocksT::BlockGo);
    type.field("FinalLocalRotation", &PillarBlocksT::FinalLocalRotation);
}

Tarsel_Puzzle_PillarTellurium::Tarsel_Puzzle_PillarTellurium()
{
    // The field is inherited, so it cannot be set in this constructor's initializer list.
    rotationAngle = DefaultAngle;
}

void Tarsel_Puzzle_PillarTellurium::describe(engine::Type<Tarsel_Puzzle_PillarTellurium>& type)
{
    type.base<PillarVariant>();
    type.field("Blocks", &Tarsel_Puzzle_PillarTellurium::Blocks);
    type.field("mainDoorLockDirection", &Tarsel_Puzzle_PillarTellurium::mainDoorLockDirection);
    type.field("mainDoorGearDirection", &Tarsel_Puzzle_PillarTellurium::mainDoorGearDirection);
    type.field("PuzzleUI", &Tarsel_Puzzle_PillarTellurium::PuzzleUI);
    type.field("UIItem", &Tarsel_Puzzle_PillarTellurium::UIItem);
    type.field("ItemHeight", &Tarsel_Puzzle_PillarTellurium::ItemHeight);
    type.readable("finished", &Tarsel_Puzzle_PillarTellurium::finished);
    type.readable("isOpen", &Tarsel_Puzzle_PillarTellurium::isOpen);
    // startAfterCrank is registered under a different name, the one takeCrank passes to callLater;
    // the two strings must stay equal.
    type.method("beforeStartPuzzle", &Tarsel_Puzzle_PillarTellurium::startAfterCrank);
    type.method("changeBarEnd", &Tarsel_Puzzle_PillarTellurium::changeBarEnd);
}

engine::Object* Tarsel_Puzzle_PillarTellurium::block(int index) const
{
    const PillarBlocksT* entry = entryAt(Blocks, index);
    return entry && entry->BlockGo ? entry->BlockGo.get() : nullptr;
}

void Tarsel_Puzzle_PillarTellurium::setupPuzzle()
{
    if (Solved) {
        for (const PillarBlocksT& entry : Blocks)
            if (entry.BlockGo)
                entry.BlockGo->setLocalEuler(entry.FinalLocalRotation);
        if (MainDoorLock && OpenLockPosition)
            MainDoorLock->setPosition(OpenLockPosition->position());
        removeControls();
        remove();
        return;
    }
    setActive(PuzzleUI, false);
    setActive(Crank, false);
    for (const PillarBlocksT& entry : Blocks) {
        if (!entry.BlockGo)
            continue;
        // Whole turns keep the targets within reach of the player's own turns. At 45 degrees, 3
        // turns add 135, while 8 or 16 make full circles and leave the block where it was.
        const int turns = engine::random().range(FirstTurns, LastTurns + 1);
        entry.BlockGo->setLocalRotation(
            engine::fromEuler(0, static_cast<float>(turns) * rotationAngle, 0) * entry.BlockGo->localRotation());
        const engine::Vec3 euler = entry.BlockGo->localEuler();
        engine::logInfo("{} starts at ({}, {}, {})", entry.BlockGo->name(), euler.x, euler.y, euler.z);
    }
}

void Tarsel_Puzzle_PillarTellurium::takeCrank()
{
    callLater("beforeStartPuzzle", CrankStartDelay);
}

void Tarsel_Puzzle_PillarTellurium::startAfterCrank()
{
    StartPuzzle();
}

void Tarsel_Puzzle_PillarTellurium::onStartPuzzle()
{
    setActive(PuzzleUI, true);
    placeMarker();
    renderPlayer(false);
    setPuzzleState();
    cameraTo(PillarCameraPosition, false);
    pillarFocus();
}

void Tarsel_Puzzle_PillarTellurium::placeMarker()
{
    placeSelectionMarker(UIItem, ItemHeight, currBlockIndex);
}

void Tarsel_Puzzle_PillarTellurium::onUpdatePuzzle()
{
    // The base step goes first and Status is read after it, so if that step ends the run, no input
    // or lock movement follows in this frame.
    Tarsel_Puzzle::onUpdatePuzzle();
    if (Status != PuzzleStatus::Running)
        return;
    bool tested = false;
    // Tested only between turns, since a moving block could pass through its target angle. Nothing
    // here resets finished, so later turns do not stop the lock.
    if (dirRotation == rotDir::None && !finished && allBlocksFaceTargets()) {
        engine::logInfo("finisheeeed puzzzzlleee");
        finished = true;
        tested = true;
    }
    // The frame of the match skips input and turning but already moves the lock.
    if (!tested) {
        readInput();
        stepTurn();
    }
    if (finished)
        slideLock();
}

bool Tarsel_Puzzle_PillarTellurium::allBlocksFaceTargets() const
{
    // Entries without an object count as matched. Against a target of 90, a reported 90.3 passes
    // and 89.4 does not.
    return std::ranges::all_of(Blocks, [](const PillarBlocksT& entry) {
        return !entry.BlockGo || facesAngle(entry.BlockGo->localEuler().y, entry.FinalLocalRotation.y, MatchDegrees);
    });
}

void Tarsel_Puzzle_PillarTellurium::readInput()
{
    if (dirRotation != rotDir::None)
        return;
    const engine::Input& input = engine::input();
    // The lock-out holds back selection alone, so a held stick moves one block per 0.2 seconds
    // while turns stay possible. A positive axis lowers the index, and both ends stop without
    // wrapping.
    if (!isChangingBar) {
        const float vertical = input.axis("Move Vertical");
        const int before = currBlockIndex;
        if (vertical > SelectThreshold && currBlockIndex > 0)
            --currBlockIndex;
        else if (vertical < -SelectThreshold && currBlockIndex < blockCount() - 1)
            ++currBlockIndex;
        if (currBlockIndex != before) {
            isChangingBar = true;
            callLater("changeBarEnd", SelectLockOut);
            placeMarker();
        }
    }
    const float horizontal = input.axis("Move Horizontal");
    if (horizontal > TurnThreshold)
        startTurn(rotDir::RotRight);
    else if (horizontal < -TurnThreshold)
        startTurn(rotDir::RotLeft);
}

void Tarsel_Puzzle_PillarTellurium::changeBarEnd()
{
    isChangingBar = false;
}

void Tarsel_Puzzle_PillarTellurium::slideLock()
{
    // Sent on every call, even after arrival, so the view stays on the door during the finish
    // delay.
    cameraTo(MainDoorCamera, false);
    if (isOpen)
        return;
    // The qualifier is needed because the member of the same name hides the free function. It
    // returns false without a lock or an open place, so both must be set for the pillar to finish.
    if (!Puzzles::slideLock(MainDoorLock, OpenLockPosition, MainDoorGear, mainDoorLockDirection, mainDoorGearDirection,
            LockSpeed, 2 * rotSpeed))
        return;
    isOpen = true;
    start(finishPuzzle());
}

engine::Routine Tarsel_Puzzle_PillarTellurium::finishPuzzle()
{
    co_await engine::seconds(FinishDelay);
    solvePuzzle();
    if (const auto& door = Tarsel_Puzzle_SwordDoor::Instance)
        door->TryOpenningDoor();
    beforeLeavePuzzle();
    CanInteract = false;
}

void Tarsel_Puzzle_PillarTellurium::beforeLeavePuzzle()
{
    setActive(PuzzleUI, false);
    PillarVariant::beforeLeavePuzzle();
}

void Tarsel_Puzzle_PillarTellurium::removeControls()
{
    destroy(PuzzleUI);
}

}
