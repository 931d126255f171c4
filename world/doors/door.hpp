#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"
#include "world/object_id.hpp"

namespace engine {
class BoxCollider;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Interaction {

/// A hinged door. It swings open away from whoever opens it, the player through "Interact" or a creature that walks
/// up to it, stays open while anyone stands in its volume, and swings shut a while after the last one has left. Its
/// lock lives in the profile's door record.
class Tarsel_Door : public engine::Component {
public:
    enum class LockMode { None, Glyph, Key };
    enum class DoorStates { IsOpening, IsOpen, IsClosing, IsClosed };
    /// The player's remark at the locked door.
    enum class LockedMessageType {
        GenericIsLocked,
        GenericIsLockedNeedKey,
        GuestRoomIsBlockedByChains,
        GreenHouseIsBlockedByChains,
        ShackHouseIsLocked,
    };

    engine::Ref<engine::Object> DoorGO; ///< the locked sound is posted on it
    DoorId DoorID = DoorId::HouseAttic;
    DoorStates CurrentState = DoorStates::IsClosed;
    LockMode LockedBy = LockMode::None;
    LockedMessageType LockedMessage = LockedMessageType::GenericIsLocked;
    ObjectId UnlockKey = ObjectId::None;
    engine::Ref<engine::Object> HandlerPosition;
    engine::Ref<engine::Object> DoorPivot; ///< the door turns about its local vertical
    engine::Ref<engine::Object> DoorCenter;
    float MaxDistance = 1.4f; ///< from the opener
    float MaxOpenAngle = 90; ///< degrees
    float AngleVelocity = 90; ///< degrees a second
    float TimeBeforeClosing = 3; ///< seconds after the volume is empty
    float ClosedSoundOffset = 0.2f; ///< of the hinge's rotation, below which the closing is heard
    bool IsJammed = false; ///< never moves

    static void describe(engine::Type<Tarsel_Door>& type);

    /// From the profile; false without one.
    bool IsLocked() const;
    /// Someone is in the volume, the door is closed and not jammed, and the player faces it close enough.
    bool CanOpenDoor() const;
    /// Opens away from the character; false unless the door is closed.
    bool OpenDoor(const engine::Object& charTransform);
    void UnlockDoor();
    void UnlockDoorWithKey(ObjectId t);
    bool IsTheSameKey(ObjectId t) const { return t == UnlockKey; }
    bool CheckIfHasTheKey() const;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void checkKeepOpen();
    void reactivateCanOpen();
    void sayHello();
    void stopArtMusic();
    void runStates();
    void checkEnemy();
    float hingeAngle() const;
    void setHingeAngle(float degrees);
    void rotateStep();
    void postClosing();

    engine::Ref<engine::Object> enemyTransform;
    engine::Ref<engine::Object> doorTransform;
    engine::Ref<Player::Tarsel_PlayerControl> _player;
    int clockWise = 1;
    float time = 0;
    float eulerFactor = 0; ///< degrees
    float offset = 0.06f; ///< of the hinge's rotation, at or below which a closing door is shut
    bool isPlayerInside = false;
    bool isEnemyInside = false;
    engine::Ref<engine::BoxCollider> bxc;
    bool closedSound = false;
    bool stopInteraction = false;
    bool canPlayVoSFX = false;
    bool hasPlayedVoSFX = false;
};

}
