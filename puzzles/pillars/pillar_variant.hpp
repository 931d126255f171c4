#pragma once

#include "puzzles/framework/puzzle.hpp"
#include "puzzles/pillars/pillar_parts.hpp"

namespace Tarsel::Puzzles {

/// What the pillar variants share beyond the parts of every pillar: one camera place, the crank taken only at this
/// very pillar, turns at a steady speed, and the leave step that always gives the crank back.
class PillarVariant : public Tarsel_Puzzle {
public:
    enum class rotDir { None, RotRight, RotLeft };

    engine::Ref<engine::Object> PillarCameraPosition;
    engine::Ref<engine::Object> Crank;
    std::vector<engine::Ref<engine::Object>> Gears;
    engine::Ref<engine::Object> MainDoorGear;
    engine::Ref<engine::Object> MainDoorLock;
    engine::Ref<engine::Object> MainDoorCamera;
    engine::Ref<engine::Object> OpenLockPosition;
    float LockSpeed = 1; ///< units a second
    float rotSpeed = 60; ///< degrees a second, of a turning block, the crank and the gears
    bool hasGears = false;

    static void describe(engine::Type<PillarVariant>& type);

    int currentBlock() const { return currBlockIndex; }

protected:
    virtual int blockCount() const = 0;
    virtual engine::Object* block(int index) const = 0;
    /// Where the turn's angle is read and written.
    virtual SteadyTurn::Space turnSpace() const = 0;
    virtual void takeCrank() = 0;

    bool AddObject(ObjectId id) override;
    void beforeStartPuzzle() override;
    void beforeLeavePuzzle() override;

    /// Without the crank ever found: the close look, or nothing.
    virtual void withoutCrank() {}
    /// The close look of a pillar whose crank was never found.
    void closeLook();
    void startTurn(rotDir dir);
    void stepTurn();
    engine::Object* selectedBlock() const { return block(currBlockIndex); }
    engine::Routine reappear();
    /// Removed with a solved pillar.
    virtual void removeControls() {}

    float rotationAngle = 20;
    int currBlockIndex = 0;
    rotDir dirRotation = rotDir::None;
    SteadyTurn turn;
};

}
