/*
 * Runs a hinged door as a state machine stepped each frame: closed, opening, open, closing and
 * closed again. The trigger callbacks note who stands in the volume, and those flags decide
 * whether the door may open and how long it stays open. The player is only given a flag and the
 * door to open, while a creature is checked each frame and opens it through OpenDoor. The lock and
 * the keys are asked of the profile each time, not kept here.
 */
#include "world/doors/door.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

// Over 90, so someone standing side-on to the door still counts as facing it.
constexpr float FacingDegrees = 95;
constexpr float KeepOpenDelay = 0.2f; ///< seconds, for the profile to be in place
constexpr float KeyReopenDelay = 0.6f; ///< seconds after a key was used
constexpr float ArtMusicSeconds = 3;
constexpr float HelloDelay = 1;
constexpr float HelloSeconds = 1.7f;

std::string_view openSound(DoorId id)
{
    switch (id) {
    case DoorId::HouseBasement:
        return "play_sx_env_door_basement_open";
    case DoorId::OutsideGreenHouseDoor:
        return "play_sx_env_door_metal_light_open";
    default:
        return "play_sx_env_door_wood_open";
    }
}

std::string_view closeSound(DoorId id)
{
    switch (id) {
    case DoorId::HouseBasement:
        return "play_sx_env_door_basement_close";
    case DoorId::OutsideGreenHouseDoor:
        return "play_sx_env_door_metal_light_close";
    default:
        return "play_sx_env_door_wood_close";
    }
}

/// In (-180, 180].
float signedDegrees(float degrees)
{
    // For an angle read back in 0 to 360: 270 becomes -90 and 359 becomes -1.
    return degrees > 180 ? degrees - 360 : degrees;
}

}

void Tarsel_Door::describe(engine::Type<Tarsel_Door>& type)
{
    type.field("DoorGO", &Tarsel_Door::DoorGO);
    type.field("DoorID", &Tarsel_Door::DoorID);
    type.field("CurrentState", &Tarsel_Door::CurrentState);
    type.field("LockedBy", &Tarsel_Door::LockedBy);
    type.field("LockedMessage", &Tarsel_Door::LockedMessage);
    type.field("UnlockKey", &Tarsel_Door::UnlockKey);
    type.field("HandlerPosition", &Tarsel_Door::HandlerPosition);
    type.field("DoorPivot", &Tarsel_Door::DoorPivot);
    type.field("DoorCenter", &Tarsel_Door::DoorCenter);
    type.field("MaxDistance", &Tarsel_Door::MaxDistance);
    type.field("MaxOpenAngle", &Tarsel_Door::MaxOpenAngle);
    type.field("AngleVelocity", &Tarsel_Door::AngleVelocity);
    type.field("TimeBeforeClosing", &Tarsel_Door::TimeBeforeClosing);
    type.field("ClosedSoundOffset", &Tarsel_Door::ClosedSoundOffset);
    type.field("IsJammed", &Tarsel_Door::IsJammed);
    type.readable("IsLocked", &Tarsel_Door::IsLocked);
    type.readable("CanOpenDoor", &Tarsel_Door::CanOpenDoor);
    // Delayed calls below name some of these methods by string, so a rename must change both
    // places.
    type.method("UnlockDoor", &Tarsel_Door::UnlockDoor);
    type.method("UnlockDoorWithKey", &Tarsel_Door::UnlockDoorWithKey);
    type.method("checkKeepOpen", &Tarsel_Door::checkKeepOpen);
    type.method("reactivateCanOpen", &Tarsel_Door::reactivateCanOpen);
    type.method("sayHello", &Tarsel_Door::sayHello);
    type.method("stopArtMusic", &Tarsel_Door::stopArtMusic);
}

void Tarsel_Door::onFirstFrame()
{
    DoorGO = object();
    doorTransform = object();
    _player = Player::Tarsel_PlayerControl::Instance;
    bxc = get<engine::BoxCollider>();
    if (bxc)
        bxc->setTrigger(true);
    CurrentState = DoorStates::IsClosed;
    callLater("checkKeepOpen", KeepOpenDelay);
}

void Tarsel_Door::checkKeepOpen()
{
    // Only this door is put back open from the profile; runStates writes the mark read here.
    if (DoorID != DoorId::HouseBasementSub)
        return;
    profiles().UnlockDoor(DoorID);
    if (const System::Tarsel_Profile* profile = liveProfile(); profile && profile->HouseBasementSubDoorIsOpen)
        setHingeAngle(MaxOpenAngle);
}

bool Tarsel_Door::IsLocked() const
{
    return profiles().CheckLockedDoor(DoorID);
}

bool Tarsel_Door::CanOpenDoor() const
{
    const Player::Tarsel_PlayerControl* player = playerHub();
    // The lock is not looked at: a locked door can pass, so a caller must ask IsLocked as well.
    if (!(isPlayerInside || isEnemyInside) || IsJammed || CurrentState != DoorStates::IsClosed || !player)
        return false;
    return playerFaces(object().position(), FacingDegrees) && player->DistanceFromPlayer(object()) <= MaxDistance;
}

bool Tarsel_Door::CheckIfHasTheKey() const
{
    return LockedBy == LockMode::Key && profiles().CollectedObject(UnlockKey);
}

// Checks neither lock nor jam; that is left to the caller, as checkEnemy does before calling.
bool Tarsel_Door::OpenDoor(const engine::Object& charTransform)
{
    if (CurrentState != DoorStates::IsClosed)
        return false;
    CurrentState = DoorStates::IsOpening;
    const bool facingAgainst = engine::dot(object().forward(), charTransform.forward()) < 0;
    clockWise = facingAgainst ? 1 : -1;
    // Opposed forwards swing the hinge up from 0 to 90. Otherwise it turns below 0, which reads
    // back as 360 and down, so the swing is measured from 360: a reading of 270 is 90 degrees
    // open.
    eulerFactor = facingAgainst ? 0 : 360;
    postSound(openSound(DoorID));
    profiles().SetDoorOpen(DoorID, true);
    // Only UnlockDoor on the dining room door sets canPlayVoSFX, so the hello follows the first
    // opening after this component unlocked that door, and is said once.
    if (canPlayVoSFX && !hasPlayedVoSFX && currentScene() == Scenes::D_House) {
        hasPlayedVoSFX = true;
        callLater("sayHello", HelloDelay);
    }
    return true;
}

void Tarsel_Door::sayHello()
{
    postOnPlayer("play_vx_nilo_wild_hello");
    remark(texts().Game_Interactions.wild_hello_01, HelloSeconds);
}

void Tarsel_Door::UnlockDoor()
{
    profiles().UnlockDoor(DoorID);
    postSound("play_sx_env_door_wood_unlock");
    if (DoorID == DoorId::HouseArtRoom) {
        postSound("play_mx_house_sti_artdoor");
        callLater("stopArtMusic", ArtMusicSeconds);
    }
    if (DoorID == DoorId::HouseDinningRoom)
        canPlayVoSFX = true;
}

void Tarsel_Door::stopArtMusic()
{
    postSound("stop_mx_house_sti_artdoor");
}

void Tarsel_Door::UnlockDoorWithKey(ObjectId t)
{
    if (t != UnlockKey)
        return;
    UnlockDoor();
    callLater("reactivateCanOpen", KeyReopenDelay);
    profiles().SetObjectInventory(t, false);
}

void Tarsel_Door::reactivateCanOpen()
{
    Player::Tarsel_PlayerControl* player = playerHub();
    // Only for a player who is still at the door.
    if (player && isPlayerInside && player->PActions && player->PActions->GetDoorToOpen())
        player->PStates.CanOpenDoor = true;
}

void Tarsel_Door::onTriggerEnter(engine::Collider& other)
{
    if (isPlayer(other)) {
        isPlayerInside = true;
        if (Player::Tarsel_PlayerControl* player = hubOf(other))
            player->PStates.CanOpenDoor = true;
    } else if (other.hasTag("Enemy")) {
        isEnemyInside = true;
        enemyTransform = other.object();
    }
}

void Tarsel_Door::onTriggerStay(engine::Collider& other)
{
    if (isPlayer(other)) {
        isPlayerInside = true;
        if (Player::Tarsel_PlayerControl* player = hubOf(other)) {
            // Staying repeats the flag and also hands over the door itself, which
            // reactivateCanOpen needs later; entering sets only the flag.
            player->PStates.CanOpenDoor = true;
            if (player->PActions)
                player->PActions->SetDoorToOpen(*this);
        }
    } else if (other.hasTag("Enemy")) {
        isEnemyInside = true;
    }
}

void Tarsel_Door::onTriggerExit(engine::Collider& other)
{
    if (isPlayer(other)) {
        isPlayerInside = false;
        if (Player::Tarsel_PlayerControl* player = hubOf(other))
            player->PStates.CanOpenDoor = false;
    } else if (other.hasTag("Enemy")) {
        enemyTransform = nullptr;
        isEnemyInside = false;
    }
}

void Tarsel_Door::onFrame()
{
    if (!_player)
        _player = Player::Tarsel_PlayerControl::Instance;
    // A creature destroyed in the volume sends no exit.
    if (isEnemyInside && !enemyTransform)
        isEnemyInside = false;
    // States run first, so a door that shuts in this frame can be opened at once by a waiting
    // creature.
    runStates();
    checkEnemy();
}

float Tarsel_Door::hingeAngle() const
{
    return DoorPivot ? DoorPivot->localEuler().y : 0;
}

void Tarsel_Door::setHingeAngle(float degrees)
{
    if (!DoorPivot)
        return;
    const engine::Vec3 euler = DoorPivot->localEuler();
    DoorPivot->setLocalEuler({euler.x, degrees, euler.z});
}

void Tarsel_Door::rotateStep()
{
    setHingeAngle(hingeAngle() + static_cast<float>(clockWise) * AngleVelocity * engine::deltaTime());
}

// The states are tested one after another, not as alternatives, so one frame may finish opening
// and start the open wait, or end the wait and take the first closing step.
void Tarsel_Door::runStates()
{
    if (stopInteraction || IsJammed)
        return;
    if (CurrentState == DoorStates::IsOpening) {
        rotateStep();
        if (std::abs(hingeAngle() - eulerFactor) >= MaxOpenAngle) {
            setHingeAngle(static_cast<float>(clockWise) * MaxOpenAngle);
            CurrentState = DoorStates::IsOpen;
            time = 0;
        }
    }
    if (CurrentState == DoorStates::IsOpen) {
        closedSound = false;
        // Anyone inside restarts the wait, so it counts only an unbroken empty stretch.
        time = isPlayerInside || isEnemyInside ? 0 : time + engine::deltaTime();
        if (time >= TimeBeforeClosing) {
            if (DoorID == DoorId::HouseBasementSub) {
                // This door does not close again: the flag halts every later runStates, and the
                // profile mark lets checkKeepOpen turn the hinge open next time.
                stopInteraction = true;
                if (System::Tarsel_Profile* profile = liveProfile())
                    profile->HouseBasementSubDoorIsOpen = true;
                return;
            }
            CurrentState = DoorStates::IsClosing;
            clockWise = -clockWise;
        }
    }
    if (CurrentState == DoorStates::IsClosing) {
        rotateStep();
        // A quaternion part, the sine of half the angle: 0.2 is about 23 degrees and 0.06 about 7.
        const float r = DoorPivot ? std::abs(DoorPivot->localRotation().y) : 0;
        // A long frame may carry the door past shut: that is shut too.
        const bool passed = static_cast<float>(clockWise) * signedDegrees(hingeAngle()) >= 0;
        // Closing from 90 has clockWise -1: at 30 degrees the product is -30, and at -1 it is 1,
        // so the door has passed. From -90 both signs turn round.
        if (r <= ClosedSoundOffset || r <= offset || passed)
            postClosing();
        if (r <= offset || passed) {
            setHingeAngle(0);
            CurrentState = DoorStates::IsClosed;
            profiles().SetDoorOpen(DoorID, false);
        }
    }
}

void Tarsel_Door::postClosing()
{
    // Closing lasts several frames below the sound's offset; the flag, cleared while the door is
    // open, keeps it to one sound a closing.
    if (closedSound)
        return;
    closedSound = true;
    postSound(closeSound(DoorID));
}

void Tarsel_Door::checkEnemy()
{
    if (IsLocked() || IsJammed || !isEnemyInside || !enemyTransform || CurrentState != DoorStates::IsClosed)
        return;
    if (isFacing(*enemyTransform, object().position(), FacingDegrees)
        && engine::distance(enemyTransform->position(), object().position()) <= MaxDistance)
        OpenDoor(*enemyTransform);
}

}
