/*
 * Moves a platform between marked stops, either as a ride the player agreed to or as a call from a
 * floor trigger. Both paths meet in goTo, which starts a routine that steps the platform each
 * frame until arrive snaps it to the stop and resets the blockers. A ride also parents the player
 * to the platform and holds the game in Action; shouldChangeState tells arrive to undo both. Power
 * is the solved puzzle: goTo asks for it directly, while a polling routine swaps the powered-down
 * and powered-up objects.
 */
#include "world/levels/elevator.hpp"

#include "core/common.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float FacingDegrees = 85;
constexpr float PowerPoll = 1; ///< seconds between looks at the puzzle

}

void Tarsel_Elevator::describe(engine::Type<Tarsel_Elevator>& type)
{
    type.field("Elevator", &Tarsel_Elevator::Elevator);
    type.field("FirstFloorPosition", &Tarsel_Elevator::FirstFloorPosition);
    type.field("SecondFloorPosition", &Tarsel_Elevator::SecondFloorPosition);
    type.field("ThirdFloorPosition", &Tarsel_Elevator::ThirdFloorPosition);
    type.field("NiloPosition", &Tarsel_Elevator::NiloPosition);
    type.field("FirstFloorBlocker", &Tarsel_Elevator::FirstFloorBlocker);
    type.field("SecondFloorBlocker", &Tarsel_Elevator::SecondFloorBlocker);
    type.field("ThirdFloorBlocker", &Tarsel_Elevator::ThirdFloorBlocker);
    type.field("Speed", &Tarsel_Elevator::Speed);
    type.field("PuzzleId", &Tarsel_Elevator::PuzzleId);
    type.field("PowerDownGO", &Tarsel_Elevator::PowerDownGO);
    type.field("PowerUpGO", &Tarsel_Elevator::PowerUpGO);
    type.field("ElevatorPos", &Tarsel_Elevator::ElevatorPos);
    type.field("targetPos", &Tarsel_Elevator::targetPos);
    type.readable("isMoving", &Tarsel_Elevator::isMoving);
    type.readable("isPowerOn", &Tarsel_Elevator::isPowerOn);
    // The ride question answers through this name, so it must match the string given to the
    // prompt.
    type.method("operate", &Tarsel_Elevator::operate);
    type.method("GoFirstFloor", &Tarsel_Elevator::GoFirstFloor);
    type.method("GoSecondFloor", &Tarsel_Elevator::GoSecondFloor);
    type.method("GoThirdFloor", &Tarsel_Elevator::GoThirdFloor);
}

void Tarsel_Elevator::onFirstFrame()
{
    // Starts dark even if the puzzle was solved earlier; the first poll, a second later, puts that
    // right.
    setActive(PowerDownGO, true);
    setActive(PowerUpGO, false);
    start(powerUp());
}

bool Tarsel_Elevator::isPuzzleSolved()
{
    // Without a live profile the puzzle counts as unsolved, which keeps the elevator still.
    return liveProfile() && profiles().IsPuzzleSolved(PuzzleId);
}

engine::Routine Tarsel_Elevator::powerUp()
{
    while (!isPowerOn) {
        co_await engine::seconds(PowerPoll);
        isPowerOn = isPuzzleSolved();
    }
    // Reached only when the poll ends, so the look can trail the solution by up to about a second.
    setActive(PowerDownGO, false);
    setActive(PowerUpGO, true);
}

void Tarsel_Elevator::onTriggerEnter(engine::Collider& other)
{
    if (isPlayer(other))
        isInsideCollider = true;
}

void Tarsel_Elevator::onTriggerExit(engine::Collider& other)
{
    if (isPlayer(other))
        isInsideCollider = false;
}

void Tarsel_Elevator::onTriggerStay(engine::Collider& other)
{
    if (!isPlayer(other) || !isPlaying() || !engine::input().pressed("Interact") || !isInsideCollider)
        return;
    // Asks the puzzle itself rather than isPowerOn, so a player need not wait for the next poll.
    if (!isPuzzleSolved())
        return;
    isPowerOn = true;
    if (isMoving || !playerFaces(object().position(), FacingDegrees))
        return;
    setGameState(GameState::Question);
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance)
        prompt->ShowQuestion(texts().Game_Interactions.ElevatorOperate, object(), "operate");
}

void Tarsel_Elevator::operate(bool answ)
{
    if (!answ) {
        setGameState(GameState::Playing);
        return;
    }
    // The rider is posed first and parented second, so the platform then carries them from the
    // marked place.
    if (Player::Tarsel_PlayerControl* player = playerHub(); player && NiloPosition) {
        player->object().matchPose(*NiloPosition);
        player->object().setParent(Elevator);
    }
    setGameState(GameState::Action);
    // Marks the movement as a ride. A trigger's call leaves this false, and then arrive leaves the
    // player and the game state alone.
    shouldChangeState = true;
    // With three stops the ride cycles first, second, third, first. With no third marker the
    // second stop leads back to the first; with no first marker the third leads back to the
    // second.
    switch (ElevatorPos) {
    case ELPositions::FirstFloor:
        return GoSecondFloor();
    case ELPositions::SecondFloor:
        return ThirdFloorPosition ? GoThirdFloor() : GoFirstFloor();
    case ELPositions::ThirdFloor:
        return FirstFloorPosition ? GoFirstFloor() : GoSecondFloor();
    }
}

void Tarsel_Elevator::goTo(ELPositions floor)
{
    // A request during a movement is dropped, not queued.
    if (isMoving || !isPuzzleSolved())
        return;
    isMoving = true;
    targetPos = floor;
    start(move());
    postSound("play_sx_int_elevator");
}

engine::Ref<engine::Object> Tarsel_Elevator::marker(ELPositions floor) const
{
    switch (floor) {
    case ELPositions::FirstFloor:
        return FirstFloorPosition;
    case ELPositions::SecondFloor:
        return SecondFloorPosition;
    default:
        return ThirdFloorPosition;
    }
}

engine::Routine Tarsel_Elevator::move()
{
    while (isMoving) {
        // moveStep clears isMoving on arrival or when a marker is missing, and that ends this
        // loop.
        co_await engine::endOfFrame();
        moveStep();
    }
}

void Tarsel_Elevator::moveStep()
{
    const engine::Ref<engine::Object> stop = marker(targetPos);
    if (!Elevator || !stop) {
        // A stop without its marker is none: the platform stays where it is.
        isMoving = false;
        return;
    }
    const float height = stop->position().y;
    const float step = Speed * engine::deltaTime();
    // Stops are numbered from the top down, so a target with a larger value lies lower: from
    // FirstFloor to ThirdFloor the step is negative.
    const float signedStep = ElevatorPos < targetPos ? -step : step;
    // Going down to height 6 with a step of 0.1: at 10 the product is (6 - 10) * -0.1 = 0.4, so it
    // moves on; at 6.05 the next place, 5.95, is 0.05 away, within one step, so it arrives. At 5.9
    // the product is negative, which catches a stop already passed.
    const float platform = Elevator->position().y;
    // The stop it stands at, and a stop reached or passed, is arrival, however long the frame.
    if (targetPos == ElevatorPos || step >= std::abs(height - (platform + signedStep))
        || (height - platform) * signedStep <= 0) {
        arrive(height);
        return;
    }
    // Movement follows the platform's own up axis while arrival is judged on world height, so the
    // platform has to stand upright.
    Elevator->setPosition(Elevator->position() + Elevator->up() * signedStep);
}

void Tarsel_Elevator::arrive(float height)
{
    if (isMoving)
        postSound("stop_sx_int_elevator");
    isMoving = false;
    ElevatorPos = targetPos;
    // Only the height is snapped to the stop; sideways offsets from the marker are kept.
    engine::Vec3 position = Elevator->position();
    position.y = height;
    Elevator->setPosition(position);
    const auto block = [](const engine::Ref<engine::Collider>& blocker, bool on) {
        if (blocker)
            blocker->setEnabled(on);
    };
    // The blocker is off where the platform now stands and on at the other stops. They are not
    // touched before the first arrival.
    block(FirstFloorBlocker, ElevatorPos != ELPositions::FirstFloor);
    block(SecondFloorBlocker, ElevatorPos != ELPositions::SecondFloor);
    block(ThirdFloorBlocker, ElevatorPos != ELPositions::ThirdFloor);
    if (!shouldChangeState)
        return;
    shouldChangeState = false;
    // The player leaves the platform before control returns, so a later call does not carry them
    // along.
    if (Player::Tarsel_PlayerControl* player = playerHub())
        player->object().setParent(nullptr);
    setGameState(GameState::Playing);
}

void Tarsel_ElevatorTriggers::describe(engine::Type<Tarsel_ElevatorTriggers>& type)
{
    type.field("Elevator", &Tarsel_ElevatorTriggers::Elevator);
    type.field("ElevatorFloor", &Tarsel_ElevatorTriggers::ElevatorFloor);
}

void Tarsel_ElevatorTriggers::onTriggerEnter(engine::Collider& other)
{
    if (!isPlayer(other) || !Elevator)
        return;
    // A call to the stop where the platform already stands arrives on its first step, and one made
    // during a movement is ignored by goTo.
    switch (ElevatorFloor) {
    case Floor::First:
        return Elevator->GoFirstFloor();
    case Floor::Second:
        return Elevator->GoSecondFloor();
    case Floor::Third:
        return Elevator->GoThirdFloor();
    }
}

}
