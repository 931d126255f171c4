/*
 * Lets the player pick a block of the pillar and turn it in eased steps, then slides the door's
 * lock open once the blocks match their targets. AddObject shows the crank and starts the puzzle
 * after a delay; onUpdatePuzzle then calls rotateBlock each frame until finished is set, and
 * openDoorLockAndFinishPuzzle after that. dirRotation, isChangingBar and CanInteract keep a turn
 * and a change of block apart, which matters because the turning block is looked up by
 * currBlockIndex on every frame. beforeLeavePuzzle completes whatever turn or slide is still under
 * way.
 */
#include "puzzles/pillars/pillars.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "player/camera/player_camera.hpp"
#include "puzzles/common/selection_marker.hpp"
#include "puzzles/pillars/pillar_parts.hpp"
#include "puzzles/pillars/sword_door.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float CrankStartDelay = 0.5f;
constexpr float SelectUpLockOut = 0.2f;
constexpr float SelectDownLockOut = 0.3f;
constexpr float SelectThreshold = 0.1f;
constexpr float TurnThreshold = 0.2f;
constexpr float MatchDegrees = 0.5f;
constexpr float TurnEndDegrees = 1;
constexpr float ReappearDelay = 0.2f;
// At the default 45 degrees a step, 2 turns add 90 and 6 add 270, so no block ends where it began.
// A rotationAngle of 60 would bring 6 turns to 360, back to the start.
constexpr int FirstTurns = 2; ///< of the scramble, in turns
constexpr int LastTurns = 6;

struct Directions {
    PuzzleId id;
    int lock;
    int gear;
};

// Signs for the lock's slide and its gear's turn, looked up by puzzle id in setupPuzzle.
constexpr Directions DirectionsById[] = {
    {PuzzleId::TellurianPillar, 1, 1},
    {PuzzleId::MoonchildPillar, -1, 1},
    {PuzzleId::BurningCrinsomPillar, 1, -1},
    {PuzzleId::GoldenWombPillar, -1, -1},
};

}

void Tarsel_Puzzle_Pillars::PillarBlocksT::describe(engine::Type<PillarBlocksT>& type)
{
    type.field("BlockGo", &PillarBlocksT::BlockGo);
    type.field("FinalLocalRotation", &PillarBlocksT::FinalLocalRotation);
}

void Tarsel_Puzzle_Pillars::describe(engine::Type<Tarsel_Puzzle_Pillars>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("Blocks", &Tarsel_Puzzle_Pillars::Blocks);
    type.field("Crank", &Tarsel_Puzzle_Pillars::Crank);
    type.field("Gears", &Tarsel_Puzzle_Pillars::Gears);
    type.field("MainDoorGear", &Tarsel_Puzzle_Pillars::MainDoorGear);
    type.field("MainDoorLock", &Tarsel_Puzzle_Pillars::MainDoorLock);
    type.field("MainDoorCamera", &Tarsel_Puzzle_Pillars::MainDoorCamera);
    type.field("OpenLockPosition", &Tarsel_Puzzle_Pillars::OpenLockPosition);
    type.field("LockSpeed", &Tarsel_Puzzle_Pillars::LockSpeed);
    type.field("rotSpeed", &Tarsel_Puzzle_Pillars::rotSpeed);
    type.field("hasGears", &Tarsel_Puzzle_Pillars::hasGears);
    type.field("NeedMoveCamera", &Tarsel_Puzzle_Pillars::NeedMoveCamera);
    type.field("PuzzleUI", &Tarsel_Puzzle_Pillars::PuzzleUI);
    type.field("UIItem", &Tarsel_Puzzle_Pillars::UIItem);
    type.field("ItemHeight", &Tarsel_Puzzle_Pillars::ItemHeight);
    type.field("CameraPositions", &Tarsel_Puzzle_Pillars::CameraPositions);
    type.field("PuzzleUI_UPButton", &Tarsel_Puzzle_Pillars::PuzzleUI_UPButton);
    type.field("PuzzleUI_DownButton", &Tarsel_Puzzle_Pillars::PuzzleUI_DownButton);
    type.field("blockRotatingTime", &Tarsel_Puzzle_Pillars::blockRotatingTime);
    type.field("rotationAngle", &Tarsel_Puzzle_Pillars::rotationAngle);
    type.readable("currBlockIndex", &Tarsel_Puzzle_Pillars::currBlockIndex);
    type.readable("finished", &Tarsel_Puzzle_Pillars::finished);
    type.readable("isOpen", &Tarsel_Puzzle_Pillars::isOpen);
    type.readable("dirRotation", &Tarsel_Puzzle_Pillars::dirRotation);
    type.method("UI_RotateLeft", &Tarsel_Puzzle_Pillars::UI_RotateLeft);
    type.method("UI_RotateRight", &Tarsel_Puzzle_Pillars::UI_RotateRight);
    type.method("UI_MoveTop", &Tarsel_Puzzle_Pillars::UI_MoveTop);
    type.method("UI_MoveBottom", &Tarsel_Puzzle_Pillars::UI_MoveBottom);
    // Registered under this name, startAfterCrank is what the delayed call in AddObject reaches,
    // not the override that is also called beforeStartPuzzle.
    type.method("beforeStartPuzzle", &Tarsel_Puzzle_Pillars::startAfterCrank);
    type.method("changeBarEnd", &Tarsel_Puzzle_Pillars::changeBarEnd);
}

void Tarsel_Puzzle_Pillars::setupPuzzle()
{
    setActive(PuzzleUI, false);
    const auto* directions = std::ranges::find(DirectionsById, Id, &Directions::id);
    // An id that is not in the table leaves both directions at their initial 0.
    if (directions != std::end(DirectionsById)) {
        mainDoorLockDirection = directions->lock;
        mainDoorGearDirection = directions->gear;
    }
    setActive(Crank, false);
    // A pillar solved earlier is put straight into its end pose and removed; the return keeps the
    // scramble below from undoing that pose.
    if (Solved) {
        for (const PillarBlocksT& block : Blocks)
            if (block.BlockGo)
                block.BlockGo->setLocalEuler(block.FinalLocalRotation);
        if (MainDoorLock && OpenLockPosition)
            MainDoorLock->setPosition(OpenLockPosition->position());
        destroy(PuzzleUI);
        remove();
        return;
    }
    for (const PillarBlocksT& block : Blocks) {
        if (!block.BlockGo)
            continue;
        const int turns = engine::random().range(FirstTurns, LastTurns + 1);
        // Multiplying from the left turns the block about its parent's vertical, even if the block
        // itself is tilted. Whole steps are used so that the player, who also turns by whole
        // steps, can undo them: a target must lie a whole number of steps from the pose set in the
        // scene.
        block.BlockGo->setLocalRotation(
            engine::fromEuler(0, static_cast<float>(turns) * rotationAngle, 0) * block.BlockGo->localRotation());
    }
}

bool Tarsel_Puzzle_Pillars::AddObject(ObjectId id)
{
    if (id != ObjectId::Crank)
        return false;
    setActive(Crank, true);
    callLater("beforeStartPuzzle", CrankStartDelay);
    postSound("play_sx_player_puzzle_crank_insert");
    return true;
}

void Tarsel_Puzzle_Pillars::startAfterCrank()
{
    StartPuzzle();
}

void Tarsel_Puzzle_Pillars::beforeStartPuzzle()
{
    const auto closeLook = [this] {
        const auto* place = entryAt(CameraPositions, currBlockIndex);
        showCloseUp(place ? *place : nullptr, texts().Game_Interactions.TempleTellurianPillarBefore,
            PillarRemarkSeconds, PillarFocus, PillarAperture, true);
    };
    interactWithPillar(closeLook, [this] { Tarsel_Puzzle::beforeStartPuzzle(); });
}

void Tarsel_Puzzle_Pillars::onStartPuzzle()
{
    setActive(PuzzleUI, true);
    UpdateUIPosition();
    renderPlayer(false);
    setPuzzleState();
    moveCameraToBlock();
    pillarFocus();
    Tarsel_Puzzle::onStartPuzzle();
}

void Tarsel_Puzzle_Pillars::moveCameraToBlock()
{
    if (const auto* place = entryAt(CameraPositions, currBlockIndex))
        cameraTo(*place, true);
}

void Tarsel_Puzzle_Pillars::postOnControls(std::string_view event) const
{
    // Without a PuzzleUI the sound comes from the pillar's own object. Start and stop events both
    // pass through here, so they go to the same emitter.
    engine::audio().post(event, PuzzleUI ? PuzzleUI : engine::Ref<engine::Object>(object()));
}

void Tarsel_Puzzle_Pillars::onUpdatePuzzle()
{
    Tarsel_Puzzle::onUpdatePuzzle();
    // Read after the base update, so that a change of Status made there already counts in this
    // frame.
    if (Status != PuzzleStatus::Running)
        return;
    // Tested only between turns, so a block sweeping past its target does not count. Once true,
    // finished is never cleared, and input stays shut off while the lock slides.
    if (dirRotation == rotDir::None && !finished)
        finished = allBlocksFaceTargets();
    if (!finished) {
        rotateBlock();
        if (!finished)
            return;
    }
    // Solved is set once, but this method keeps running through the slide; the test keeps the
    // solving and its music from repeating on each frame.
    if (!Solved) {
        solvePuzzle();
        postSound(anyPillarUnsolved() ? "play_mx_subterrain_sti_puzzle_pillar_solve"
                                      : "play_mx_subterrain_sti_puzzle_pillar_solve_final");
    }
    CanInteract = false;
    openDoorLockAndFinishPuzzle();
}

bool Tarsel_Puzzle_Pillars::allBlocksFaceTargets() const
{
    // An entry without an object counts as matched, and an empty list matches at once. Only y is
    // compared, so a block's tilt has no effect.
    return std::ranges::all_of(Blocks, [](const PillarBlocksT& block) {
        return !block.BlockGo || facesAngle(block.BlockGo->localEuler().y, block.FinalLocalRotation.y, MatchDegrees);
    });
}

bool Tarsel_Puzzle_Pillars::repositioning() const
{
    const auto& camera = Player::Tarsel_PlayerCamera::Instance;
    return camera && camera->IsRepositioning();
}

// Reads the stick, starts at most one action and advances the turn under way. The camera's
// movement is sampled once, at the top, and holds back both kinds of input.
void Tarsel_Puzzle_Pillars::rotateBlock()
{
    const bool moving = repositioning();
    const engine::Input& input = engine::input();
    const bool idle = !isChangingBar && dirRotation == rotDir::None && !moving;
    if (idle && CanInteract) {
        const float vertical = input.axis("Move Vertical");
        // Index 0 is the top block, so moving up lowers the index. The bounds are checked here
        // because SelectionMoveTop and SelectionMoveDown change the index without testing it.
        if (vertical > SelectThreshold && currBlockIndex > 0)
            SelectionMoveTop();
        else if (vertical < -SelectThreshold && currBlockIndex < std::ssize(Blocks) - 1)
            SelectionMoveDown();
    }
    const float horizontal = input.axis("Move Horizontal");
    // isChangingBar is read afresh instead of reusing idle: a change of block started just above
    // has set it, and a diagonal push must not also start a turn.
    if (!isChangingBar && dirRotation == rotDir::None && !moving) {
        if (horizontal < -TurnThreshold)
            SelectionRotateRight();
        else if (horizontal > TurnThreshold)
            SelectionRotateLeft();
    }
    // Not an else branch, so a turn begun in this frame also takes its first step in it.
    if (dirRotation != rotDir::None)
        performRotation();
    // Gives back the input that SelectionRotateRight or SelectionRotateLeft took away; finishTurn
    // itself does not do it.
    if (dirRotation == rotDir::None && !Solved)
        CanInteract = true;
    // A change of block that moves the camera hides the controls; they come back here once the
    // camera has settled.
    if (!moving && PuzzleUI && !PuzzleUI->activeSelf())
        PuzzleUI->setActive(true);
}

void Tarsel_Puzzle_Pillars::SelectionMoveTop()
{
    // CanInteract is false throughout a turn. Changing the index then would carry the rest of the
    // turn over to another block.
    if (!CanInteract)
        return;
    isChangingBar = true;
    --currBlockIndex;
    if (NeedMoveCamera && !CameraPositions.empty()) {
        moveCameraToBlock();
        setActive(PuzzleUI, false);
    }
    // Until changeBarEnd runs, a stick held up does not step again, so holding it moves one block
    // at a time, 0.2 seconds apart at the least.
    callLater("changeBarEnd", SelectUpLockOut);
    postSound("play_sx_ui_shadowpuzzle_select");
    UpdateUIPosition();
}

void Tarsel_Puzzle_Pillars::SelectionMoveDown()
{
    if (!CanInteract)
        return;
    isChangingBar = true;
    ++currBlockIndex;
    if (NeedMoveCamera && !CameraPositions.empty()) {
        moveCameraToBlock();
        setActive(PuzzleUI, false);
    }
    callLater("changeBarEnd", SelectDownLockOut);
    postSound("play_sx_ui_shadowpuzzle_select");
    UpdateUIPosition();
}

void Tarsel_Puzzle_Pillars::changeBarEnd()
{
    isChangingBar = false;
}

void Tarsel_Puzzle_Pillars::UpdateUIPosition()
{
    placeSelectionMarker(UIItem, ItemHeight, currBlockIndex);
    setActive(PuzzleUI_UPButton, currBlockIndex > 0);
    // std::ssize is signed, so an empty list gives 0 < -1 and the button stays hidden; an unsigned
    // size would wrap round to a huge number. With three blocks the button goes at index 2.
    setActive(PuzzleUI_DownButton, currBlockIndex < std::ssize(Blocks) - 1);
}

void Tarsel_Puzzle_Pillars::SelectionRotateRight()
{
    // Without a block nothing is locked, so the player can still move on to another one.
    if (!CanInteract || !selectedBlock())
        return;
    CanInteract = false;
    dirRotation = rotDir::RotRight;
    setNextRotations(1);
    postOnControls("play_sx_env_pillar_stone_rotate");
    postOnControls("play_sx_env_puzzle_gears_turn");
}

void Tarsel_Puzzle_Pillars::SelectionRotateLeft()
{
    if (!CanInteract || !selectedBlock())
        return;
    CanInteract = false;
    dirRotation = rotDir::RotLeft;
    setNextRotations(-1);
    postOnControls("play_sx_env_pillar_stone_rotate");
    postOnControls("play_sx_env_puzzle_gears_turn");
}

engine::Object* Tarsel_Puzzle_Pillars::selectedBlock() const
{
    const PillarBlocksT* block = entryAt(Blocks, currBlockIndex);
    return block && block->BlockGo ? block->BlockGo.get() : nullptr;
}

void Tarsel_Puzzle_Pillars::setNextRotations(float dir)
{
    engine::Object* block = selectedBlock();
    if (!block)
        return;
    initRotation = block->localRotation();
    // The goal is fixed once, from the pose at the start of the turn. An upright block at 90
    // degrees goes to 135 with dir 1 and to 45 with dir -1, at the default step.
    nextDesiredRotation = engine::fromEuler(0, dir * rotationAngle, 0) * initRotation;
}

void Tarsel_Puzzle_Pillars::performRotation()
{
    // The gears run at their own rate, not the block's: at 90 degrees a second they pass well over
    // 100 degrees while the block makes its 45.
    if (hasGears)
        turnGears(Crank, Gears, dirRotation == rotDir::RotLeft ? -1.0f : 1.0f, rotSpeed * engine::deltaTime());
    LerpRotation();
}

void Tarsel_Puzzle_Pillars::LerpRotation()
{
    engine::Object* block = selectedBlock();
    // Ending the turn here clears dirRotation; otherwise a block lost in mid-turn would keep input
    // locked for good.
    if (!block) {
        finishTurn();
        return;
    }
    // The clamp holds t at 1 or below, as the curve is only meant for 0 to 1. A blockRotatingTime
    // of 0 skips the division and finishes in one frame.
    currentLerpTime = std::min(currentLerpTime + engine::deltaTime(), blockRotatingTime);
    const float t = blockRotatingTime > 0 ? currentLerpTime / blockRotatingTime : 1;
    // Slow at both ends: t of 0.5 gives 0.125 * (0.5 * -12 + 10) = 0.5, while t of 0.1 gives less
    // than 0.01.
    const float eased = t * t * t * (t * (6 * t - 15) + 10);
    block->setLocalRotation(engine::lerp(initRotation, nextDesiredRotation, eased));
    // The curve creeps near its end, so the last degree is cut off and finishTurn sets the exact
    // goal.
    if (engine::angle(block->localRotation(), nextDesiredRotation) < TurnEndDegrees)
        finishTurn();
}

void Tarsel_Puzzle_Pillars::finishTurn()
{
    // Landing exactly on the goal keeps small errors from adding up, since the next turn starts
    // from the pose left here.
    if (engine::Object* block = selectedBlock())
        block->setLocalRotation(nextDesiredRotation);
    // The timer must go back to 0, or the next turn would begin at the point this one reached.
    currentLerpTime = 0;
    dirRotation = rotDir::None;
    postOnControls("stop_sx_env_pillar_stone_rotate");
    postOnControls("stop_sx_env_puzzle_gears_turn");
}

void Tarsel_Puzzle_Pillars::openDoorLockAndFinishPuzzle()
{
    setPuzzleState();
    cameraTo(MainDoorCamera, false);
    if (isOpen)
        return;
    // std::exchange returns the old flag while setting it, so the sound starts on the first frame
    // of the slide only.
    if (!std::exchange(playedMainDoorSlideSound, true))
        postOnControls("play_sx_env_puzzle_sliding_lock_open");
    if (!slideLock(MainDoorLock, OpenLockPosition, MainDoorGear, mainDoorLockDirection, mainDoorGearDirection,
            LockSpeed, 2 * rotSpeed))
        return;
    // Marked open first, so that the leave step does not ask the sword door a second time.
    isOpen = true;
    finishPillarPUzzle();
}

void Tarsel_Puzzle_Pillars::finishPillarPUzzle()
{
    // The sword door is asked before the leave step, which hands over to the delayed return of the
    // player.
    if (const auto& door = Tarsel_Puzzle_SwordDoor::Instance)
        door->TryOpenningDoor();
    beforeLeavePuzzle();
    CanInteract = false;
}

// Used when the player leaves during the slide: the lock jumps to its open place instead of being
// left halfway, and the sword door gets the request that the slide would have made at its end.
void Tarsel_Puzzle_Pillars::SetDoorOpen()
{
    if (MainDoorLock && OpenLockPosition)
        MainDoorLock->setPosition(OpenLockPosition->position());
    isOpen = true;
    if (const auto& door = Tarsel_Puzzle_SwordDoor::Instance)
        door->TryOpenningDoor();
}

void Tarsel_Puzzle_Pillars::beforeLeavePuzzle()
{
    // A turn cut short by leaving is completed, and its sounds stopped.
    if (dirRotation != rotDir::None)
        finishTurn();
    if (finished && !isOpen)
        SetDoorOpen();
    Tarsel_Puzzle::beforeLeavePuzzle();
    setActive(PuzzleUI, false);
    showPlayerLater(ReappearDelay);
    start(reappear());
    setActive(Crank, false);
    // While other pillars remain the crank is handed back for them; after the last one it leaves
    // the inventory.
    if (allPillarsSolved())
        profiles().SetObjectInventory(ObjectId::Crank, false);
    else
        returnCrank();
}

engine::Routine Tarsel_Puzzle_Pillars::reappear()
{
    // Waits as long as showPlayerLater was told to. An unsolved pillar is kept, so it can be tried
    // again.
    co_await engine::seconds(ReappearDelay);
    if (Solved) {
        destroy(PuzzleUI);
        remove();
    }
}

void Tarsel_Puzzle_Pillars::UI_RotateLeft()
{
    // Button calls do not pass through rotateBlock, so the tests it makes for the stick are
    // repeated here.
    if (Status == PuzzleStatus::Running && dirRotation == rotDir::None && !isChangingBar && !repositioning())
        SelectionRotateLeft();
}

void Tarsel_Puzzle_Pillars::UI_RotateRight()
{
    if (Status == PuzzleStatus::Running && dirRotation == rotDir::None && !isChangingBar && !repositioning())
        SelectionRotateRight();
}

void Tarsel_Puzzle_Pillars::UI_MoveTop()
{
    // SelectionMoveTop lowers the index unchecked, so the top block must be ruled out first.
    if (Status == PuzzleStatus::Running && currBlockIndex > 0)
        SelectionMoveTop();
}

void Tarsel_Puzzle_Pillars::UI_MoveBottom()
{
    if (Status == PuzzleStatus::Running && currBlockIndex < std::ssize(Blocks) - 1 && !repositioning())
        SelectionMoveDown();
}

}
