/*
 * Runs a projector puzzle in which up to three disks are turned in fixed steps until each stands
 * at its own angle. Two disks are items the player must find and place: AddObject shows the placed
 * one and putDisc starts the puzzle after a pause. onUpdatePuzzle then either changes the selected
 * disk or lets turn start and advance a step, and turn calls solve when all disks at rest are at
 * their goals. direction marks a step under way, CanInteract is off during it, and _canIteract is
 * on only between onStartPuzzle and the solve or the leave.
 */
#include "puzzles/projector/light_disks.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "engine/ui/image.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "puzzles/common/close_up_camera.hpp"
#include "world/common/world_common.hpp"
#include "world/mistic/glyph_unlocker.hpp"

#include <cmath>

namespace Tarsel::Puzzles {
namespace {

constexpr float StartAfterDisc = 0.65f; ///< seconds: longer than the inventory's closing fade
constexpr float DofDistance = 2;
constexpr float DofAperture = 15;
constexpr float StickThreshold = 0.1f;
constexpr float ArrivedDegrees = 1; ///< a step ends this close to its goal
constexpr float SolvedDegrees = 2; ///< each disk this close to its angle solves it
constexpr float GlyphAfterSolve = 0.5f; ///< seconds
constexpr float RemarkAfterGlyph = 1; ///< seconds
constexpr float RemarkSeconds = 1.5f;
constexpr float RemovalAfterReward = 3; ///< seconds

/// 6t⁵ − 15t⁴ + 10t³: a step starts and ends at rest.
float smootherStep(float t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}

void Tarsel_Puzzle_LightDisks::describe(engine::Type<Tarsel_Puzzle_LightDisks>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("ProjectorLight", &Tarsel_Puzzle_LightDisks::ProjectorLight);
    type.field("Disk1", &Tarsel_Puzzle_LightDisks::Disk1);
    type.field("Disk2", &Tarsel_Puzzle_LightDisks::Disk2);
    type.field("Disk3", &Tarsel_Puzzle_LightDisks::Disk3);
    type.field("SelectedDisk", &Tarsel_Puzzle_LightDisks::SelectedDisk);
    type.field("SelectionCanvas", &Tarsel_Puzzle_LightDisks::SelectionCanvas);
    type.field("SelectionOne", &Tarsel_Puzzle_LightDisks::SelectionOne);
    type.field("SelectionOneE", &Tarsel_Puzzle_LightDisks::SelectionOneE);
    type.field("SelectionOneL", &Tarsel_Puzzle_LightDisks::SelectionOneL);
    type.field("SelectionOneR", &Tarsel_Puzzle_LightDisks::SelectionOneR);
    type.field("SelectionTwo", &Tarsel_Puzzle_LightDisks::SelectionTwo);
    type.field("SelectionTwoE", &Tarsel_Puzzle_LightDisks::SelectionTwoE);
    type.field("SelectionTwoL", &Tarsel_Puzzle_LightDisks::SelectionTwoL);
    type.field("SelectionTwoR", &Tarsel_Puzzle_LightDisks::SelectionTwoR);
    type.field("SelectionThree", &Tarsel_Puzzle_LightDisks::SelectionThree);
    type.field("SelectionThreeE", &Tarsel_Puzzle_LightDisks::SelectionThreeE);
    type.field("SelectionThreeL", &Tarsel_Puzzle_LightDisks::SelectionThreeL);
    type.field("SelectionThreeR", &Tarsel_Puzzle_LightDisks::SelectionThreeR);
    type.field("CameraPosition", &Tarsel_Puzzle_LightDisks::CameraPosition);
    type.field("RotationAngle", &Tarsel_Puzzle_LightDisks::RotationAngle);
    type.field("Disk1FinalRotation", &Tarsel_Puzzle_LightDisks::Disk1FinalRotation);
    type.field("Disk2FinalRotation", &Tarsel_Puzzle_LightDisks::Disk2FinalRotation);
    type.field("Disk3FinalRotation", &Tarsel_Puzzle_LightDisks::Disk3FinalRotation);
    type.field("Glyph", &Tarsel_Puzzle_LightDisks::Glyph);
    type.method("RotateLeft", &Tarsel_Puzzle_LightDisks::RotateLeft);
    type.method("RotateRight", &Tarsel_Puzzle_LightDisks::RotateRight);
    type.readable("direction", &Tarsel_Puzzle_LightDisks::direction);
}

// An empty reference means that no such disk is set in the scene; startStep then refuses to turn.
engine::Ref<engine::Object> Tarsel_Puzzle_LightDisks::selectedDiskObject() const
{
    switch (SelectedDisk) {
    case Disk::D1:
        return Disk1;
    case Disk::D2:
        return Disk2;
    case Disk::D3:
        return Disk3;
    }
    return nullptr;
}

void Tarsel_Puzzle_LightDisks::refreshDiscs()
{
    const auto placed = [](ObjectId id) {
        // A disc that was collected but is no longer carried must be in the projector. The third
        // disk has no such test, as it is not an item.
        return profiles().CollectedObject(id) && !profiles().IsObjectAtInventory(id);
    };
    _isDisk1Active = placed(ObjectId::LightDisc1);
    _isDisk2Active = placed(ObjectId::LightDisc2);
    setActive(Disk1, _isDisk1Active);
    setActive(Disk2, _isDisk2Active);
}

void Tarsel_Puzzle_LightDisks::showSelection(Disk disk, bool shown)
{
    // The array holds pointers to the members, so the references are not copied; images left unset
    // are skipped below.
    const std::array<engine::Ref<engine::ui::Image>*, 4> images = disk == Disk::D1
        ? std::array{&SelectionOne, &SelectionOneE, &SelectionOneL, &SelectionOneR}
        : disk == Disk::D2 ? std::array{&SelectionTwo, &SelectionTwoE, &SelectionTwoL, &SelectionTwoR}
                           : std::array{&SelectionThree, &SelectionThreeE, &SelectionThreeL, &SelectionThreeR};
    for (engine::Ref<engine::ui::Image>* image : images) {
        if (*image)
            (*image)->setEnabled(shown);
    }
}

void Tarsel_Puzzle_LightDisks::hideAllSelections()
{
    for (const Disk disk : {Disk::D1, Disk::D2, Disk::D3})
        showSelection(disk, false);
}

void Tarsel_Puzzle_LightDisks::setupPuzzle()
{
    hideAllSelections();
    setActive(SelectionCanvas, false);
    refreshDiscs();
    if (ProjectorLight)
        ProjectorLight->setEnabled(!Solved);
}

bool Tarsel_Puzzle_LightDisks::AddObject(ObjectId id)
{
    // One disc at a time, so that none is consumed for nothing.
    if ((id != ObjectId::LightDisc1 && id != ObjectId::LightDisc2) || placingDisc
        || !checkPlayerPuzzleObject<Tarsel_Puzzle_LightDisks>())
        return false;
    placingDisc = true;
    // Shown at once for the player to see; refreshDiscs sets it again from the profile when
    // putDisc resumes.
    setActive(id == ObjectId::LightDisc1 ? Disk1 : Disk2, true);
    postSound("play_sx_int_shadowpuzzle_object_place");
    start(putDisc());
    return true;
}

engine::Routine Tarsel_Puzzle_LightDisks::putDisc()
{
    co_await engine::seconds(StartAfterDisc);
    // Cleared before StartPuzzle, so the second disc can be placed as soon as the puzzle asks for
    // it.
    placingDisc = false;
    refreshDiscs();
    StartPuzzle();
}

void Tarsel_Puzzle_LightDisks::beforeStartPuzzle()
{
    if (ProjectorLight && !Solved)
        ProjectorLight->setEnabled(true);
    setActive(SelectionCanvas, false);
    for (const ObjectId disc : {ObjectId::LightDisc2, ObjectId::LightDisc1}) {
        // A disc still carried opens the inventory instead of the puzzle. The early return skips
        // the base step; once the disc is placed, putDisc calls StartPuzzle again.
        if (profiles().CollectedObject(disc) && profiles().IsObjectAtInventory(disc)) {
            if (const auto& inventory = IGUI::Tarsel_Inventory::Instance)
                inventory->ShowInventory();
            return;
        }
    }
    setActive(SelectionCanvas, true);
    setPuzzleState();
    cameraJumpTo(CameraPosition, DofDistance, DofAperture);
    const bool neverFound =
        !profiles().CollectedObject(ObjectId::LightDisc1) && !profiles().CollectedObject(ObjectId::LightDisc2);
    // With neither disc ever found, the player character reacts once; playedSFX keeps later visits
    // quiet.
    if (neverFound && !playedSFX) {
        playedSFX = true;
        Interaction::postOnPlayer("play_vx_nilo_wild_ponder");
    }
    Tarsel_Puzzle::beforeStartPuzzle();
}

void Tarsel_Puzzle_LightDisks::onStartPuzzle()
{
    if (ProjectorLight)
        ProjectorLight->setEnabled(true);
    setPuzzleState();
    // The third disk is the one that needs no item, so it is a selection that holds however many
    // discs are in place.
    SelectedDisk = Disk::D3;
    hideAllSelections();
    showSelection(Disk::D3, true);
    _canIteract = true;
    setActive(SelectionCanvas, true);
    Tarsel_Puzzle::onStartPuzzle();
    // "UI-ACCEPT" changes the disk here; leaving it to the back button as well would leave at every change, and
    // each entry starts again on the third disk.
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->LeavesAcceptToAsker = true;
}

void Tarsel_Puzzle_LightDisks::onUpdatePuzzle()
{
    // Before the start, after the solve and after leaving, only the base update runs.
    if (_canIteract && !Solved) {
        if (ProjectorLight && !ProjectorLight->enabled())
            ProjectorLight->setEnabled(true);
        // The disk cannot be changed during a step. The return also skips the base update, so that
        // the same press is not handled there as well.
        if (engine::input().pressed("UI-ACCEPT") && direction == RotDir::None) {
            changeDisk();
            return;
        }
        // True only on the frame in which the stick starts a step; while a step advances, the base
        // update still runs.
        if (turn())
            return;
    }
    Tarsel_Puzzle::onUpdatePuzzle();
}

void Tarsel_Puzzle_LightDisks::changeDisk()
{
    if (!CanInteract)
        return;
    refreshDiscs();
    hideAllSelections();
    switch (SelectedDisk) {
    case Disk::D3:
        // The round is third, first, second and back to third, leaving out discs not yet placed.
        // With only the second disc in, it alternates between third and second; with none it stays
        // on the third.
        SelectedDisk = _isDisk1Active ? Disk::D1 : _isDisk2Active ? Disk::D2 : Disk::D3;
        break;
    case Disk::D1:
        SelectedDisk = _isDisk2Active ? Disk::D2 : Disk::D3;
        break;
    case Disk::D2:
        SelectedDisk = Disk::D3;
        break;
    }
    showSelection(SelectedDisk, true);
    if (SelectedDisk == Disk::D3)
        postSound("play_sx_ui_shadowpuzzle_select");
}

void Tarsel_Puzzle_LightDisks::RotateLeft()
{
    if (canStartStep())
        startStep(RotDir::Left);
}

void Tarsel_Puzzle_LightDisks::RotateRight()
{
    if (canStartStep())
        startStep(RotDir::Right);
}

bool Tarsel_Puzzle_LightDisks::canStartStep() const
{
    // The stick path is already gated by onUpdatePuzzle; RotateLeft and RotateRight can be called
    // by name at other times, so they need the full set of conditions.
    return CanInteract && _canIteract && !Solved && Status == PuzzleStatus::Running && direction == RotDir::None;
}

void Tarsel_Puzzle_LightDisks::startStep(RotDir dir)
{
    // Without a disk, direction stays None, which is how turn sees that no step began.
    const engine::Ref<engine::Object> disk = selectedDiskObject();
    if (!disk)
        return;
    CanInteract = false;
    direction = dir;
    // The disk is remembered for the whole step, so its end does not depend on what is selected by
    // then.
    turningDisk = disk;
    initRotation = disk->rotation();
    const float degrees = RotationAngle * (dir == RotDir::Left ? -1.0f : 1.0f);
    // Multiplying from the left turns the disk about the world's right axis, whatever its present
    // angle. A RotationAngle of 30 would give -30 degrees for Left and 30 for Right.
    finalRotation = engine::angleAxis(degrees, engine::Right) * initRotation;
    postSound("play_sx_int_shadowpuzzle_rotate");
}

bool Tarsel_Puzzle_LightDisks::turn()
{
    if (direction == RotDir::None) {
        const float stick = engine::input().axis("Move Horizontal");
        if (stick > StickThreshold || stick < -StickThreshold) {
            startStep(stick > 0 ? RotDir::Right : RotDir::Left);
            if (direction != RotDir::None)
                return true;
        }
    } else if (turningDisk) {
        // Clamped so that t stops at 1 and a long frame cannot carry the disk past its goal.
        currentLerpTime = std::min(currentLerpTime + engine::deltaTime(), diskRotatingTime);
        const float t = currentLerpTime / diskRotatingTime;
        turningDisk->setRotation(engine::lerp(initRotation, finalRotation, smootherStep(t)));
        if (engine::angle(turningDisk->rotation(), finalRotation) < ArrivedDegrees)
            endStep();
    } else {
        // The disk vanished in mid-step; ending the step frees the input again.
        endStep();
    }
    // Goals are tested only at rest, so a disk passing through its angle does not solve the
    // puzzle. The frame that ends a step tests them straight away.
    if (direction == RotDir::None && atGoals())
        solve();
    return false;
}

void Tarsel_Puzzle_LightDisks::endStep()
{
    // Sets the exact goal, since the step stops up to a degree short and the next one starts from
    // this pose.
    if (turningDisk)
        turningDisk->setRotation(finalRotation);
    turningDisk = nullptr;
    direction = RotDir::None;
    postSound("stop_sx_int_shadowpuzzle_rotate");
    CanInteract = true;
    // startStep does not reset the timer; left as it was, the next step would start near its end.
    currentLerpTime = 0;
}

bool Tarsel_Puzzle_LightDisks::atGoals() const
{
    // Read as the angles stand, without wrapping round: 359 is far from 1.
    const auto near = [](const engine::Ref<engine::Object>& disk, float goal) {
        // A missing disk is never near, so all three must be set for a solve. The bound is strict:
        // with a goal of 90, 91.5 passes and 92 does not.
        return disk && std::abs(disk->euler().x - goal) < SolvedDegrees;
    };
    return near(Disk1, Disk1FinalRotation) && near(Disk2, Disk2FinalRotation) && near(Disk3, Disk3FinalRotation);
}

void Tarsel_Puzzle_LightDisks::solve()
{
    // Cleared first, so onUpdatePuzzle no longer calls turn and the solve cannot run twice.
    _canIteract = false;
    solvePuzzle();
    hideAllSelections();
    start(reward());
    postSound("play_mx_generic_sti_solve_puzzle");
}

// Counted from the solve, the glyph comes at 0.5 seconds, the remark and the release of the player
// at 1.5, and the removal at 4.5. The remark's own 1.5 seconds are over by then.
engine::Routine Tarsel_Puzzle_LightDisks::reward()
{
    co_await engine::seconds(GlyphAfterSolve);
    presentGlyph(Glyph);
    co_await engine::seconds(RemarkAfterGlyph);
    Interaction::postOnPlayer("play_vx_nilo_wild_what");
    Interaction::remark(texts().Game_Interactions.wild_what_01, RemarkSeconds);
    beforeLeavePuzzle();
    releasePlayer();
    remove(RemovalAfterReward);
}

void Tarsel_Puzzle_LightDisks::beforeLeavePuzzle()
{
    // Left in mid-step, the disk still arrives where the step was going, and its sound stops.
    if (direction != RotDir::None)
        endStep();
    // From here on the update and the rotate methods do nothing until onStartPuzzle sets it again.
    _canIteract = false;
    setActive(SelectionCanvas, false);
    if (ProjectorLight)
        ProjectorLight->setEnabled(true);
    Tarsel_Puzzle::beforeLeavePuzzle();
}

}
