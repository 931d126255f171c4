/*
 * Runs the crank, the block turns and the leave step for pillars whose blocks, turn space and
 * crank handling come from a derived class. startTurn records a direction and hands the selected
 * block to the turn; stepTurn, meant to be called once a frame, advances it until dirRotation is
 * None again. dirRotation is the state they share: it refuses a second turn and tells
 * beforeLeavePuzzle that one is unfinished.
 */
#include "puzzles/pillars/pillar_variant.hpp"

#include "core/common.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float ReappearDelay = 0.2f;

}

void PillarVariant::describe(engine::Type<PillarVariant>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("PillarCameraPosition", &PillarVariant::PillarCameraPosition);
    type.field("Crank", &PillarVariant::Crank);
    type.field("Gears", &PillarVariant::Gears);
    type.field("MainDoorGear", &PillarVariant::MainDoorGear);
    type.field("MainDoorLock", &PillarVariant::MainDoorLock);
    type.field("MainDoorCamera", &PillarVariant::MainDoorCamera);
    type.field("OpenLockPosition", &PillarVariant::OpenLockPosition);
    type.field("LockSpeed", &PillarVariant::LockSpeed);
    type.field("rotSpeed", &PillarVariant::rotSpeed);
    type.field("hasGears", &PillarVariant::hasGears);
    type.field("rotationAngle", &PillarVariant::rotationAngle);
    type.readable("currBlockIndex", &PillarVariant::currBlockIndex);
    type.readable("dirRotation", &PillarVariant::dirRotation);
}

bool PillarVariant::AddObject(ObjectId id)
{
    // typeid(*this) yields the most derived class, so the check is made against the actual
    // variant, not this shared base.
    if (id != ObjectId::Crank || !checkPlayerPuzzleObject(typeid(*this)))
        return false;
    setActive(Crank, true);
    takeCrank();
    return true;
}

void PillarVariant::beforeStartPuzzle()
{
    interactWithPillar([this] { withoutCrank(); }, [this] { Tarsel_Puzzle::beforeStartPuzzle(); });
}

void PillarVariant::closeLook()
{
    showCloseUp(PillarCameraPosition, texts().Game_Interactions.TempleTellurianPillarBefore, PillarRemarkSeconds,
        PillarFocus, PillarAperture);
}

void PillarVariant::startTurn(rotDir dir)
{
    engine::Object* turning = selectedBlock();
    if (!turning || dirRotation != rotDir::None)
        return;
    dirRotation = dir;
    // Set before begin, because the space decides where the angle is read. With the default
    // rotationAngle, RotRight asks for 20 degrees and RotLeft for -20.
    turn.space = turnSpace();
    turn.begin(*turning, dir == rotDir::RotRight ? rotationAngle : -rotationAngle);
}

void PillarVariant::stepTurn()
{
    engine::Object* turning = selectedBlock();
    if (dirRotation == rotDir::None)
        return;
    // If the block is gone in mid-turn, the rest of the turn is dropped; leaving dirRotation set
    // would make startTurn refuse every later turn.
    if (!turning) {
        turn.remaining = 0;
        dirRotation = rotDir::None;
        return;
    }
    const float dir = dirRotation == rotDir::RotLeft ? -1.0f : 1.0f;
    if (hasGears)
        turnGears(Crank, Gears, dir, rotSpeed * engine::deltaTime());
    if (turn.step(*turning, rotSpeed))
        dirRotation = rotDir::None;
}

void PillarVariant::beforeLeavePuzzle()
{
    // A turn cut short by leaving is completed.
    if (dirRotation != rotDir::None) {
        if (engine::Object* turning = selectedBlock())
            turn.complete(*turning);
        dirRotation = rotDir::None;
    }
    Tarsel_Puzzle::beforeLeavePuzzle();
    showPlayerLater(ReappearDelay);
    start(reappear());
    setActive(Crank, false);
    returnCrank();
}

engine::Routine PillarVariant::reappear()
{
    // The same delay as given to showPlayerLater, so a solved pillar is not removed ahead of it.
    co_await engine::seconds(ReappearDelay);
    if (Solved) {
        removeControls();
        remove();
    }
}

}
