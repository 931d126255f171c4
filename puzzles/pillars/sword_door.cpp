#include "puzzles/pillars/sword_door.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "player/camera/player_camera.hpp"
#include "puzzles/pillars/pillar_parts.hpp"
#include "world/information/object_information.hpp"

namespace Tarsel::Puzzles {
namespace {

constexpr float StartDelay = 3; ///< seconds, for the profile to be in place
constexpr float ArrivalMargin = 0.2f; ///< units of height
constexpr float PlayDelay = 1;

}

void Tarsel_Puzzle_SwordDoor::describe(engine::Type<Tarsel_Puzzle_SwordDoor>& type)
{
    type.field("Door", &Tarsel_Puzzle_SwordDoor::Door);
    type.field("MessageTrigger", &Tarsel_Puzzle_SwordDoor::MessageTrigger);
    type.field("OpenDoorPosition", &Tarsel_Puzzle_SwordDoor::OpenDoorPosition);
    type.field("CameraPosition", &Tarsel_Puzzle_SwordDoor::CameraPosition);
    type.field("AllOpenTest", &Tarsel_Puzzle_SwordDoor::AllOpenTest);
    type.field("DoorSpeed", &Tarsel_Puzzle_SwordDoor::DoorSpeed);
    type.readable("canOpenDoor", &Tarsel_Puzzle_SwordDoor::canOpenDoor);
    type.method("startDelay", &Tarsel_Puzzle_SwordDoor::startDelay);
    type.method("TryOpenningDoor", &Tarsel_Puzzle_SwordDoor::TryOpenningDoor);
    type.method("checkIfCanOpenDoor", &Tarsel_Puzzle_SwordDoor::checkIfCanOpenDoor);
}

void Tarsel_Puzzle_SwordDoor::onCreate()
{
    Instance = this;
}

void Tarsel_Puzzle_SwordDoor::onFirstFrame()
{
    callLater("startDelay", StartDelay);
}

void Tarsel_Puzzle_SwordDoor::startDelay()
{
    profileManager = System::Tarsel_ProfileManager::Instance;
    if (allPillarsSolved()) {
        opening = true;
        if (Door && OpenDoorPosition)
            Door->setPosition(OpenDoorPosition->position());
    } else {
        showRemark(true);
    }
}

void Tarsel_Puzzle_SwordDoor::showRemark(bool show)
{
    // A switched-off component still hears its volume, so its object goes too.
    if (!MessageTrigger)
        return;
    MessageTrigger->setEnabled(show);
    MessageTrigger->object().setActive(show);
}

void Tarsel_Puzzle_SwordDoor::TryOpenningDoor()
{
    if (opening || !allPillarsSolved())
        return;
    opening = true;
    showRemark(false);
    canOpenDoor = true;
    profiles().SetObjectInventory(ObjectId::Crank, false);
    if (Door)
        engine::audio().post("play_sx_env_puzzle_sliding_lock_door_open", Door);
}

void Tarsel_Puzzle_SwordDoor::onFrame()
{
    checkIfCanOpenDoor();
}

// The last pillar's leave settles to Playing 0.2 s after the slide began, among the frame's delayed calls; the slide
// takes the state back before the frame ends, so that no frame ends in Playing while the door's shot runs.
void Tarsel_Puzzle_SwordDoor::onLateFrame()
{
    if (canOpenDoor)
        setGameState(GameState::Cutscene);
}

void Tarsel_Puzzle_SwordDoor::checkIfCanOpenDoor()
{
    if (!canOpenDoor)
        return;
    setGameState(GameState::Cutscene);
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->GoToPosition(CameraPosition);
    if (!Door || !OpenDoorPosition) {
        canOpenDoor = false;
        start(backToPlay());
        return;
    }
    engine::Vec3 position = Door->position();
    position.y -= DoorSpeed * engine::deltaTime();
    const float goal = OpenDoorPosition->position().y;
    // Reaching or passing the open height ends the slide, however long the frame.
    if (position.y - goal >= ArrivalMargin) {
        Door->setPosition(position);
        return;
    }
    position.y = std::max(position.y, goal);
    Door->setPosition(position);
    canOpenDoor = false;
    start(backToPlay());
}

engine::Routine Tarsel_Puzzle_SwordDoor::backToPlay()
{
    co_await engine::seconds(PlayDelay);
    setGameState(GameState::Playing);
}

}
