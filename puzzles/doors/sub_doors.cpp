/*
 * Runs a door lock: the player picks a bar, starts and stops its sine swing, then sends a stake
 * up. A collision on the way makes the stake wait and drop and the bars return to their starting
 * places, after which State is Idle again. Reaching the top makes State Finished; the door then
 * rises and the puzzle is solved. State steers each update and is kept when the player leaves, so
 * a move half done goes on later. setupPuzzle has to run first, since it records the positions
 * that the swing, the reset and the door's rise are reckoned from.
 */
#include "puzzles/doors/sub_doors.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/camera/player_camera.hpp"
#include "puzzles/common/selection_marker.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Puzzles {
namespace {

// Axis readings from -0.1 to 0.1 count as no input, so a stick slightly off centre selects
// nothing.
constexpr float SelectThreshold = 0.1f;
constexpr float SelectLockOut = 0.2f;
constexpr float ReleaseDelay = 0.5f;
constexpr float DropDelay = 1;
constexpr float ArrivalMargin = 0.05f; ///< units of height below the top
constexpr float BarBackMargin = 0.01f;
constexpr float NoPowerSeconds = 3;
constexpr float FocusAperture = 0.1f;
constexpr float SolveDelay = 0.5f;
constexpr float ReappearDelay = 0.2f;

struct Focus {
    PuzzleId id;
    float distance;
};

// Focus distances for the close-up; setupPuzzle falls back to 0 for an id that isn't listed.
constexpr Focus FocusById[] = {
    {PuzzleId::MagneticDoorMain, 4.17f},
    {PuzzleId::MagneticDoorBurningCrimson, 3.77f},
    {PuzzleId::MagneticDoorMoonchild, 3.4f},
};

/// A turn about the gear's local z, laid before its present local rotation.
void turnGear(const engine::Ref<engine::Object>& gear, float degrees)
{
    if (gear)
        gear->setLocalRotation(engine::fromEuler(0, 0, degrees) * gear->localRotation());
}

// Eases from 0 to 1 with no speed or acceleration at either end: 0.25 gives about 0.10, 0.5 gives
// 0.5 and 0.75 about 0.90. It doesn't clamp, so t has to lie between 0 and 1.
float smootherStep(float t)
{
    return t * t * t * (t * (6 * t - 15) + 10);
}

}

void Tarsel_Puzzle_SubDoors::Bars::describe(engine::Type<Bars>& type)
{
    type.field("BarTransform", &Bars::BarTransform);
    type.field("BarSpeed", &Bars::BarSpeed);
    type.field("InitPhase", &Bars::InitPhase);
    type.readable("time", &Bars::time);
}

void Tarsel_Puzzle_SubDoors::describe(engine::Type<Tarsel_Puzzle_SubDoors>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("Bar", &Tarsel_Puzzle_SubDoors::Bar);
    type.field("Door", &Tarsel_Puzzle_SubDoors::Door);
    type.field("DoorStake", &Tarsel_Puzzle_SubDoors::DoorStake);
    type.field("DoorRb", &Tarsel_Puzzle_SubDoors::DoorRb);
    type.field("InitDoorPositionTransf", &Tarsel_Puzzle_SubDoors::InitDoorPositionTransf);
    type.field("FinalDoorStakePositionTransf", &Tarsel_Puzzle_SubDoors::FinalDoorStakePositionTransf);
    type.field("FinalDooorPosition", &Tarsel_Puzzle_SubDoors::FinalDooorPosition);
    type.field("CameraPosition", &Tarsel_Puzzle_SubDoors::CameraPosition);
    type.field("Gear1", &Tarsel_Puzzle_SubDoors::Gear1);
    type.field("Gear2", &Tarsel_Puzzle_SubDoors::Gear2);
    type.field("Amplitude", &Tarsel_Puzzle_SubDoors::Amplitude);
    type.field("LockerSpeed", &Tarsel_Puzzle_SubDoors::LockerSpeed);
    type.field("BarResetSpeed", &Tarsel_Puzzle_SubDoors::BarResetSpeed);
    type.field("GearSpeed", &Tarsel_Puzzle_SubDoors::GearSpeed);
    type.field("DoorUpTime", &Tarsel_Puzzle_SubDoors::DoorUpTime);
    type.field("PuzzleUI", &Tarsel_Puzzle_SubDoors::PuzzleUI);
    type.field("UIActivate", &Tarsel_Puzzle_SubDoors::UIActivate);
    type.field("UIItem", &Tarsel_Puzzle_SubDoors::UIItem);
    type.field("ItemHeight", &Tarsel_Puzzle_SubDoors::ItemHeight);
    type.field("PowerUpGO", &Tarsel_Puzzle_SubDoors::PowerUpGO);
    type.readable("State", &Tarsel_Puzzle_SubDoors::State);
    type.readable("currBarIndex", &Tarsel_Puzzle_SubDoors::currBarIndex);
    type.readable("barIsMoving", &Tarsel_Puzzle_SubDoors::barIsMoving);
    type.readable("isDoorOpen", &Tarsel_Puzzle_SubDoors::isDoorOpen);
    type.method("UI_ChangeBarUp", &Tarsel_Puzzle_SubDoors::UI_ChangeBarUp);
    type.method("UI_ChangeBarDown", &Tarsel_Puzzle_SubDoors::UI_ChangeBarDown);
    type.method("UI_ToggleMovingBar", &Tarsel_Puzzle_SubDoors::UI_ToggleMovingBar);
    type.method("UI_LeaveDoor", &Tarsel_Puzzle_SubDoors::UI_LeaveDoor);
    // This name and the next are the strings that changeBar and onCollisionEnter pass to
    // callLater, so a rename has to touch both places.
    type.method("changeBarEnd", &Tarsel_Puzzle_SubDoors::changeBarEnd);
    type.method("startGoingDown", &Tarsel_Puzzle_SubDoors::startGoingDown);
}

void Tarsel_Puzzle_SubDoors::setupPuzzle()
{
    // A door already solved takes its final look, then loses its UI and this component; the rest
    // prepares a door still to be played.
    if (Solved) {
        setActive(PowerUpGO, true);
        if (Door && FinalDooorPosition)
            Door->setPosition(FinalDooorPosition->position());
        // The stake too stands where the opening left it, up out of the doorway, and not across the way through.
        placeStake(FinalDoorStakePositionTransf);
        destroy(PuzzleUI);
        remove();
        return;
    }
    for (Bars& bar : Bar) {
        if (!bar.BarTransform)
            continue;
        engine::Object& transform = *bar.BarTransform;
        // InitPosition is the centre of the swing, not where the bar starts. At time 0 an
        // InitPhase of 0 leaves the bar there, while a quarter turn with an Amplitude of 0.5 sets
        // it half a unit against its right. That spot becomes ResetingPosition, the goal of
        // resetBars.
        bar.InitPosition = transform.position();
        transform.setPosition(
            bar.InitPosition - Amplitude * std::sin(bar.BarSpeed * bar.time + bar.InitPhase) * transform.right());
        bar.ResetingPosition = transform.position();
    }
    placeStake(InitDoorPositionTransf);
    setActive(PuzzleUI, false);
    reseted.assign(Bar.size(), 0);
    if (Door)
        DoorInitPos = Door->position();
    const auto* focus = std::ranges::find(FocusById, Id, &Focus::id);
    cameraFocus = focus != std::end(FocusById) ? focus->distance : 0;
    if (DoorRb) {
        // Leaves the body free along y alone, without turning or falling, because moveStake sets
        // the stake's height step by step.
        DoorRb->setUsesGravity(false);
        DoorRb->freezePosition({.X = true, .Y = false, .Z = true});
        DoorRb->freezeRotation(engine::Frozen::all());
    }
}

bool Tarsel_Puzzle_SubDoors::hasPower() const
{
    const bool first = profiles().IsPuzzleSolved(PuzzleId::GeneratorOne);
    // This door runs on the first generator alone; the others need both.
    if (Id == PuzzleId::MagneticDoorBurningCrimson)
        return first;
    return first && profiles().IsPuzzleSolved(PuzzleId::GeneratorTwo);
}

void Tarsel_Puzzle_SubDoors::beforeStartPuzzle()
{
    // Without power the base start is skipped, and the player gets a remark instead.
    if (hasPower()) {
        Tarsel_Puzzle::beforeStartPuzzle();
        return;
    }
    Interaction::remark(texts().Game_Interactions.TemplePuzzleDoorsPower, NoPowerSeconds);
    ponderOnce();
}

void Tarsel_Puzzle_SubDoors::onStartPuzzle()
{
    renderPlayer(false);
    setPuzzleState();
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance) {
        camera->GoToPosition(CameraPosition, 0);
        camera->SetDOFSettings(cameraFocus, FocusAperture);
    }
    setActive(PuzzleUI, true);
    placeMarker();
    // State may still hold a move broken off by the last leave, so its sound is taken up again.
    soundLoops(true);
    Tarsel_Puzzle::onStartPuzzle();
}

void Tarsel_Puzzle_SubDoors::onUpdatePuzzle()
{
    // Bars swing only in Idle, so none moves this way while the stake travels. openDoor comes
    // before moveStake, so an arrival at the top is acted on in the next update.
    if (State == DoorStates::Idle) {
        selectBar();
        swingBar();
    }
    if (State == DoorStates::Finished)
        openDoor();
    moveStake();
    Tarsel_Puzzle::onUpdatePuzzle();
}

Tarsel_Puzzle_SubDoors::Bars* Tarsel_Puzzle_SubDoors::selectedBar()
{
    return entryAt(Bar, currBarIndex);
}

void Tarsel_Puzzle_SubDoors::selectBar()
{
    if (!barIsMoving && !isChangingBar) {
        const float vertical = engine::input().axis("Move Vertical");
        if (vertical > SelectThreshold)
            changeBar(-1);
        else if (vertical < -SelectThreshold)
            changeBar(1);
    }
    placeMarker();
}

// A held stick steps once per SelectLockOut, about five bars a second, because isChangingBar
// blocks the callers until changeBarEnd. A step past either end is dropped without wrapping, lock
// or sound: with three bars, index 2 stays 2 on a further step down.
void Tarsel_Puzzle_SubDoors::changeBar(int by)
{
    const int next = currBarIndex + by;
    if (next < 0 || next >= std::ssize(Bar))
        return;
    currBarIndex = next;
    isChangingBar = true;
    callLater("changeBarEnd", SelectLockOut);
    postSound("play_sx_ui_shadowpuzzle_select");
}

void Tarsel_Puzzle_SubDoors::changeBarEnd()
{
    isChangingBar = false;
}

void Tarsel_Puzzle_SubDoors::placeMarker()
{
    placeSelectionMarker(UIItem, ItemHeight, currBarIndex);
}

void Tarsel_Puzzle_SubDoors::UI_ChangeBarUp()
{
    // The same guards as for the stick: while a bar swings the selection is fixed, so the stop
    // sound goes to the bar that got the play.
    if (!barIsMoving && !isChangingBar)
        changeBar(-1);
    placeMarker();
}

void Tarsel_Puzzle_SubDoors::UI_ChangeBarDown()
{
    if (!barIsMoving && !isChangingBar)
        changeBar(1);
    placeMarker();
}

void Tarsel_Puzzle_SubDoors::swingBar()
{
    if (engine::input().pressed("Symbol"))
        toggleBar();
    Bars* bar = selectedBar();
    if (!barIsMoving || !bar || !bar->BarTransform)
        return;
    engine::Object& transform = *bar->BarTransform;
    // The place follows from bar->time, which advances only while the bar swings, so a bar stopped
    // and started again goes on from where it stood.
    transform.setPosition(
        bar->InitPosition - Amplitude * std::sin(bar->BarSpeed * bar->time + bar->InitPhase) * transform.right());
    bar->time += engine::deltaTime();
}

void Tarsel_Puzzle_SubDoors::UI_ToggleMovingBar()
{
    toggleBar();
}

void Tarsel_Puzzle_SubDoors::toggleBar()
{
    barIsMoving = !barIsMoving;
    postOnBar(barIsMoving ? "play_sx_env_puzzle_door_metal_slide" : "stop_sx_env_puzzle_door_metal_slide");
}

void Tarsel_Puzzle_SubDoors::postOnBar(std::string_view event)
{
    const Bars* bar = selectedBar();
    engine::audio().post(event, bar && bar->BarTransform ? bar->BarTransform : engine::Ref<engine::Object>(object()));
}

void Tarsel_Puzzle_SubDoors::postOnStake(std::string_view event)
{
    engine::audio().post(event, DoorStake ? DoorStake : engine::Ref<engine::Object>(object()));
}

// Puts the stake exactly on the place and stops the body, so that no speed left from a contact
// carries it on.
void Tarsel_Puzzle_SubDoors::placeStake(const engine::Ref<engine::Object>& place)
{
    if (DoorStake && place)
        DoorStake->setPosition(place->position());
    if (DoorRb)
        DoorRb->setVelocity({});
}

void Tarsel_Puzzle_SubDoors::moveStake()
{
    // The same condition as in UI_LeaveDoor, so this shows just while a press would be accepted.
    setActive(UIActivate, State == DoorStates::Idle && !barIsMoving);
    switch (State) {
    case DoorStates::Idle:
        if (engine::input().pressed("Interact"))
            UI_LeaveDoor();
        break;
    case DoorStates::GoingUp: {
        turnGears(1);
        if (!DoorStake || !FinalDoorStakePositionTransf)
            break;
        const engine::Vec3 goal = FinalDoorStakePositionTransf->position();
        DoorStake->setPosition(engine::moveTowards(DoorStake->position(), goal, LockerSpeed * engine::deltaTime()));
        // Height alone decides the arrival: with the goal at y 2, a stake at 1.96 counts as there
        // and is set onto the goal.
        if (goal.y - DoorStake->position().y <= ArrivalMargin) {
            postOnStake("stop_sx_env_puzzle_door_lock_slide");
            postOnStake("play_sx_env_puzzle_door_lock_slide_success");
            placeStake(FinalDoorStakePositionTransf);
            State = DoorStates::Finished;
        }
        break;
    }
    case DoorStates::GoingDown: {
        turnGears(-1);
        if (!DoorStake || !InitDoorPositionTransf)
            break;
        const engine::Vec3 rest = InitDoorPositionTransf->position();
        // Falls at twice the rising speed. The step stops at its goal, so the height test below
        // holds once the stake has landed.
        DoorStake->setPosition(engine::moveTowards(DoorStake->position(), rest, 2 * LockerSpeed * engine::deltaTime()));
        if (DoorStake->position().y <= rest.y) {
            postOnStake("stop_sx_env_puzzle_door_lock_slide");
            placeStake(InitDoorPositionTransf);
            // doorRoutine counts up from this value and doesn't clear it itself.
            currentLerpTime = 0;
            State = DoorStates::reseting;
            resetBars();
        }
        break;
    }
    case DoorStates::reseting:
        resetBars();
        break;
    // waiting covers the delays before the rise and after a hit; riseAfterRelease or
    // startGoingDown ends it, not this switch.
    case DoorStates::waiting:
    case DoorStates::Finished:
        break;
    }
}

// Starts the stake's rise and doesn't leave the puzzle. Going to waiting at once turns away a
// second press during the delay, so no second riseAfterRelease starts beside the first.
void Tarsel_Puzzle_SubDoors::UI_LeaveDoor()
{
    if (State != DoorStates::Idle || barIsMoving)
        return;
    State = DoorStates::waiting;
    start(riseAfterRelease());
}

engine::Routine Tarsel_Puzzle_SubDoors::riseAfterRelease()
{
    co_await engine::seconds(ReleaseDelay);
    State = DoorStates::GoingUp;
    // If the player left during the delay, the state changes silently and soundLoops starts the
    // sound on return.
    if (Status == PuzzleStatus::Running)
        postOnStake("play_sx_env_puzzle_door_lock_slide");
}

void Tarsel_Puzzle_SubDoors::onCollisionEnter(const engine::Collision& /*collision*/)
{
    // Only a hit on the way up fails the attempt. The change to waiting below makes further
    // contacts return here, so one failure schedules one drop.
    if (State != DoorStates::GoingUp)
        return;
    postOnStake("stop_sx_env_puzzle_door_lock_slide");
    postOnStake("play_sx_env_puzzle_door_lock_slide_fail");
    State = DoorStates::waiting;
    if (DoorRb)
        DoorRb->setVelocity({});
    callLater("startGoingDown", DropDelay);
}

void Tarsel_Puzzle_SubDoors::startGoingDown()
{
    if (Status == PuzzleStatus::Running)
        postOnStake("play_sx_env_puzzle_door_lock_slide");
    currentLerpTime = 0;
    State = DoorStates::GoingDown;
}

// The gears turn against each other, and dir reverses both. With a GearSpeed of 90 and a frame of
// 0.02 s, each turns 1.8 degrees.
void Tarsel_Puzzle_SubDoors::turnGears(float dir)
{
    const float degrees = dir * GearSpeed * engine::deltaTime();
    turnGear(Gear1, -degrees);
    turnGear(Gear2, degrees);
}

void Tarsel_Puzzle_SubDoors::resetBars()
{
    // This runs on each update of the reset, so the flag keeps the sound to a single start.
    if (!std::exchange(soundHasPlayed, true))
        postOnBar("play_sx_env_puzzle_door_metal_slide");
    reseted.resize(Bar.size(), 0);
    const float share = BarResetSpeed * engine::deltaTime();
    for (std::size_t i = 0; i < Bar.size(); ++i) {
        Bars& bar = Bar[i];
        if (!bar.BarTransform) {
            reseted[i] = 1;
            continue;
        }
        engine::Object& transform = *bar.BarTransform;
        // Each step covers a share of what is left, so the bar slows down and needs the margin to
        // finish. With a share of 0.1, a bar 1 unit away is within 0.01 after 44 steps and is set
        // in place on the next.
        if (engine::distance(transform.position(), bar.ResetingPosition) < BarBackMargin) {
            transform.setPosition(bar.ResetingPosition);
            reseted[i] = 1;
        } else {
            transform.setPosition(engine::lerp(transform.position(), bar.ResetingPosition, share));
        }
    }
    // Bars arrive at different times; Idle has to wait for the last, or the player could swing one
    // still on its way.
    if (!std::ranges::all_of(reseted, [](int back) { return back == 1; }))
        return;
    postOnBar("stop_sx_env_puzzle_door_metal_slide");
    soundHasPlayed = false;
    State = DoorStates::Idle;
    std::ranges::fill(reseted, 0);
    // The next swing starts from InitPhase again.
    for (Bars& bar : Bar)
        bar.time = 0;
}

void Tarsel_Puzzle_SubDoors::openDoor()
{
    // Finished lasts over many updates, and a second routine would move the door as well.
    if (doorRoutineStarted)
        return;
    if (!std::exchange(doorSoundPlayed, true))
        postOnStake("play_sx_env_puzzle_door_open");
    if (PuzzleUI && PuzzleUI->activeSelf())
        PuzzleUI->setActive(false);
    doorRoutineStarted = true;
    start(doorRoutine());
}

engine::Routine Tarsel_Puzzle_SubDoors::doorRoutine()
{
    if (Door && FinalDooorPosition) {
        // The references are tested again after each wait, as the objects may be gone by then. The
        // place comes from the elapsed time and DoorInitPos: with a DoorUpTime of 2, after 0.5 s t
        // is 0.25 and the door has made about a tenth of its way.
        while (Door && FinalDooorPosition && Door->position().y < FinalDooorPosition->position().y
            && currentLerpTime < DoorUpTime) {
            currentLerpTime = std::min(currentLerpTime + engine::deltaTime(), DoorUpTime);
            const float t = DoorUpTime > 0 ? currentLerpTime / DoorUpTime : 1;
            Door->setPosition(engine::lerp(DoorInitPos, FinalDooorPosition->position(), smootherStep(t)));
            co_await engine::nextFrame();
        }
        // Also raises the door at once when DoorUpTime is 0 and the loop is skipped.
        if (Door && FinalDooorPosition)
            Door->setPosition(FinalDooorPosition->position());
    }
    isDoorOpen = true;
    co_await engine::seconds(SolveDelay);
    solvePuzzle();
    // The session is closed from here, without the player asking; reappear, started by this call,
    // then clears up if Solved is set.
    beforeLeavePuzzle();
    CanInteract = false;
}

void Tarsel_Puzzle_SubDoors::soundLoops(bool on)
{
    const std::string_view way = on ? "play" : "stop";
    if (barIsMoving || State == DoorStates::reseting) {
        // Clearing the flag lets resetBars post the sound on its next call; posting it here too
        // would start it twice.
        if (on && State == DoorStates::reseting)
            soundHasPlayed = false;
        else
            postOnBar(std::string(way) + "_sx_env_puzzle_door_metal_slide");
    }
    if (State == DoorStates::GoingUp || State == DoorStates::GoingDown)
        postOnStake(std::string(way) + "_sx_env_puzzle_door_lock_slide");
}

void Tarsel_Puzzle_SubDoors::beforeLeavePuzzle()
{
    // Whatever moves stands still until the player comes back, and is silent meanwhile.
    soundLoops(false);
    Tarsel_Puzzle::beforeLeavePuzzle();
    setActive(PuzzleUI, false);
    showPlayerLater(ReappearDelay);
    start(reappear());
}

engine::Routine Tarsel_Puzzle_SubDoors::reappear()
{
    // As long as the delay given to showPlayerLater, so the component of a solved door isn't
    // removed before the player is due back.
    co_await engine::seconds(ReappearDelay);
    if (Solved) {
        destroy(PuzzleUI);
        remove();
    }
}

}
