#pragma once

#include "engine/engine.hpp"
#include "puzzles/puzzle_id.hpp"

namespace Tarsel::Interaction {

/// A platform between two or three stops, powered once a puzzle is solved. Facing it from its volume, "Interact"
/// asks whether to ride, and yes carries the player to the next stop. The first stop is the highest.
class Tarsel_Elevator : public engine::Component {
public:
    enum class ELPositions { FirstFloor, SecondFloor, ThirdFloor };

    engine::Ref<engine::Object> Elevator; ///< the platform
    engine::Ref<engine::Object> FirstFloorPosition; ///< none when there is no first stop
    engine::Ref<engine::Object> SecondFloorPosition;
    engine::Ref<engine::Object> ThirdFloorPosition; ///< none when there is no third stop
    engine::Ref<engine::Object> NiloPosition; ///< where the rider stands on the platform
    engine::Ref<engine::Collider> FirstFloorBlocker;
    engine::Ref<engine::Collider> SecondFloorBlocker;
    engine::Ref<engine::Collider> ThirdFloorBlocker;
    float Speed = 5; ///< units a second
    Puzzles::PuzzleId PuzzleId = Puzzles::PuzzleId::None; ///< whose solution powers it
    engine::Ref<engine::Object> PowerDownGO;
    engine::Ref<engine::Object> PowerUpGO;
    ELPositions ElevatorPos = ELPositions::ThirdFloor; ///< where the platform stands
    ELPositions targetPos = ELPositions::ThirdFloor;

    static void describe(engine::Type<Tarsel_Elevator>& type);

    /// The answer to the ride question.
    void operate(bool answ);
    void GoFirstFloor() { goTo(ELPositions::FirstFloor); }
    void GoSecondFloor() { goTo(ELPositions::SecondFloor); }
    void GoThirdFloor() { goTo(ELPositions::ThirdFloor); }

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    bool isPuzzleSolved();
    engine::Routine powerUp();
    void goTo(ELPositions floor);
    engine::Routine move();
    void moveStep();
    void arrive(float height);
    engine::Ref<engine::Object> marker(ELPositions floor) const;

    bool isInsideCollider = false;
    bool isMoving = false;
    bool shouldChangeState = false; ///< the movement is a ride
    bool isPowerOn = false;
};

/// Calls its elevator to its own stop when the player walks in.
class Tarsel_ElevatorTriggers : public engine::Component {
public:
    enum class Floor { First, Second, Third };

    engine::Ref<Tarsel_Elevator> Elevator;
    Floor ElevatorFloor = Floor::First;

    static void describe(engine::Type<Tarsel_ElevatorTriggers>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;
};

}
