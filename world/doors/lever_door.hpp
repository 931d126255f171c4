#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace Tarsel::Interaction {

/// A stone door raised by a lever. Facing the lever in its volume, "Interact" asks whether to pull it; yes turns the
/// lever and raises the door, which unlocks its record and takes the lever away.
class Tarsel_LeverDoor : public engine::Component {
public:
    DoorId Door = DoorId::SubterrainTempleLeverDoor;
    engine::Ref<engine::Object> LeverTransform;
    engine::Ref<engine::Object> DoorTransform; ///< not under the lever, which goes
    engine::Ref<engine::Object> CameraPosition; ///< while asking
    float MoveDoorSpeed = 0.02f;
    float DoorYFinalPos = 9.17f; ///< local height of the raised door

    static void describe(engine::Type<Tarsel_LeverDoor>& type);

    /// The answer to its question.
    void PullLever(bool v);

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override { askIfPulled(other); }
    void onTriggerStay(engine::Collider& other) override { askIfPulled(other); }

    void checkUnlocked();
    void askIfPulled(engine::Collider& other);
    engine::Routine question();
    engine::Routine backToPlay();
    void noAnswer();
    void setFinalPosition();
    void removeLever();
    void stopElevatorRoomMusic();

    bool isMovingDoor = false;
    bool canInteract = true;
    bool isMovingLever = false;
    bool asking = false; ///< its question is shown and not yet answered
    float leverRot = 0; ///< degrees so far
};

}
