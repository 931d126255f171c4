#pragma once

#include "engine/ui/rect.hpp"

#include "puzzles/framework/puzzle.hpp"

namespace Tarsel::Puzzles {

/// A stone pillar in front of the sword door: a stack of blocks that turn about the vertical once the crank is in.
/// When every block faces its target the pillar's lock on the main door slides open; the last of the four pillars
/// opens the sword door.
class Tarsel_Puzzle_Pillars : public Tarsel_Puzzle {
public:
    struct PillarBlocksT {
        engine::Ref<engine::Object> BlockGo; ///< turns about its parent's vertical
        engine::Vec3 FinalLocalRotation; ///< Euler degrees; only y is tested, and it must lie within 0 to 360

        static void describe(engine::Type<PillarBlocksT>& type);
    };

    enum class rotDir { None, RotRight, RotLeft };

    std::vector<PillarBlocksT> Blocks; ///< top first
    engine::Ref<engine::Object> Crank; ///< the crank's model in the pillar, shown while it is in
    std::vector<engine::Ref<engine::Object>> Gears;
    engine::Ref<engine::Object> MainDoorGear;
    engine::Ref<engine::Object> MainDoorLock;
    engine::Ref<engine::Object> MainDoorCamera; ///< watches the lock slide
    engine::Ref<engine::Object> OpenLockPosition;
    float LockSpeed = 1; ///< units a second
    float rotSpeed = 90; ///< degrees a second of the crank and gears; the lock's gear turns twice as fast
    bool hasGears = false;
    bool NeedMoveCamera = false; ///< each selected block has its own camera place
    engine::Ref<engine::Object> PuzzleUI;
    engine::Ref<engine::ui::Rect> UIItem; ///< the selection marker
    std::vector<float> ItemHeight; ///< of the marker, per block
    std::vector<engine::Ref<engine::Object>> CameraPositions; ///< per block
    engine::Ref<engine::Object> PuzzleUI_UPButton;
    engine::Ref<engine::Object> PuzzleUI_DownButton;
    float blockRotatingTime = 2; ///< seconds a turn
    float rotationAngle = 45; ///< degrees a turn

    static void describe(engine::Type<Tarsel_Puzzle_Pillars>& type);

    bool AddObject(ObjectId id) override;
    void UI_RotateLeft();
    void UI_RotateRight();
    void UI_MoveTop();
    void UI_MoveBottom();

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    bool allBlocksFaceTargets() const;
    void rotateBlock();
    void SelectionMoveTop();
    void SelectionMoveDown();
    void SelectionRotateRight();
    void SelectionRotateLeft();
    void setNextRotations(float dir);
    void performRotation();
    void finishTurn();
    void LerpRotation();
    void openDoorLockAndFinishPuzzle();
    void finishPillarPUzzle();
    void SetDoorOpen();
    void UpdateUIPosition();
    void changeBarEnd();
    void startAfterCrank();
    engine::Routine reappear();
    engine::Object* selectedBlock() const;
    bool repositioning() const;
    void moveCameraToBlock();
    void postOnControls(std::string_view event) const;

    float currentLerpTime = 0;
    bool isOpen = false;
    bool finished = false;
    int currBlockIndex = 0;
    engine::Quat nextDesiredRotation;
    engine::Quat initRotation;
    rotDir dirRotation = rotDir::None;
    bool isChangingBar = false;
    int mainDoorLockDirection = 0;
    int mainDoorGearDirection = 0;
    bool playedMainDoorSlideSound = false;
};

}
