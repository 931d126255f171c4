/*
 * Fills four niches with idols and then lowers a door while two gears turn. The steps are chained
 * by delayed calls: the fourth idol in AddObject leads to beforeStartPuzzle, that to FinishPuzzle,
 * and that to startMovingDoor, after which onUpdatePuzzle moves the door a little each frame.
 * Arrival leads to beforeLeavePuzzle and afterLeave, where settleOpen puts the door at its final
 * height and removes the component. The solve comes before the door moves, so breaking off the
 * motion still ends with an open door.
 */
#include "puzzles/assembly/temple_entrance.hpp"

#include "core/common.hpp"

#include "engine/ui/text.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/items/puzzle_steps.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Puzzles {

using Interaction::ObjectId;

namespace {

bool placed(ObjectId id)
{
    return profiles().CollectedObject(id) && !profiles().IsObjectAtInventory(id);
}

// An unassigned idol counts as not shown, which keeps allIdolsShown false.
bool shown(const engine::Ref<engine::Object>& object)
{
    return object && object->activeSelf();
}

}

void Tarsel_Puzzle_TempleEntrance::describe(engine::Type<Tarsel_Puzzle_TempleEntrance>& type)
{
    type.base<Tarsel_Puzzle>();
    type.field("PuzzleUI", &Tarsel_Puzzle_TempleEntrance::PuzzleUI);
    type.field("CameraPosition", &Tarsel_Puzzle_TempleEntrance::CameraPosition);
    type.field("OpenDoorCamPosition", &Tarsel_Puzzle_TempleEntrance::OpenDoorCamPosition);
    type.field("BurningCrinsom", &Tarsel_Puzzle_TempleEntrance::BurningCrinsom);
    type.field("GoldenWomb", &Tarsel_Puzzle_TempleEntrance::GoldenWomb);
    type.field("Tellurian", &Tarsel_Puzzle_TempleEntrance::Tellurian);
    type.field("Moonchild", &Tarsel_Puzzle_TempleEntrance::Moonchild);
    type.field("UpGear", &Tarsel_Puzzle_TempleEntrance::UpGear);
    type.field("DownGear", &Tarsel_Puzzle_TempleEntrance::DownGear);
    type.field("Door", &Tarsel_Puzzle_TempleEntrance::Door);
    type.field("DoorYFinalPos", &Tarsel_Puzzle_TempleEntrance::DoorYFinalPos);
    type.field("MoveDoorEditor", &Tarsel_Puzzle_TempleEntrance::MoveDoorEditor);
    type.field("UiText", &Tarsel_Puzzle_TempleEntrance::UiText);
    type.field("Answers", &Tarsel_Puzzle_TempleEntrance::Answers);
    type.field("ItemsRoot", &Tarsel_Puzzle_TempleEntrance::ItemsRoot);
    type.field("Items", &Tarsel_Puzzle_TempleEntrance::Items);
    type.field("Options", &Tarsel_Puzzle_TempleEntrance::Options);
    type.field("ActiveItemColor", &Tarsel_Puzzle_TempleEntrance::ActiveItemColor);
    type.field("InactiveItemColor", &Tarsel_Puzzle_TempleEntrance::InactiveItemColor);
    type.readable("isMovingDoor", &Tarsel_Puzzle_TempleEntrance::isMovingDoor);
    // callLater is given these names as text, so renaming a method here means renaming it in those
    // calls too.
    type.method("FinishPuzzle", &Tarsel_Puzzle_TempleEntrance::FinishPuzzle);
    type.method("beforeStartPuzzle", &Tarsel_Puzzle_TempleEntrance::beforeStartPuzzle);
    type.method("startMovingDoor", &Tarsel_Puzzle_TempleEntrance::startMovingDoor);
    type.method("startMovingDoorSFX", &Tarsel_Puzzle_TempleEntrance::startMovingDoorSFX);
}

void Tarsel_Puzzle_TempleEntrance::checkTotems()
{
    setActive(BurningCrinsom, placed(ObjectId::BurningCrimsonTotem));
    setActive(GoldenWomb, placed(ObjectId::GoldenWombTotem));
    setActive(Tellurian, placed(ObjectId::TellurianTotem));
    setActive(Moonchild, placed(ObjectId::MoonchildTotem));
}

bool Tarsel_Puzzle_TempleEntrance::anyIdolShown() const
{
    return shown(BurningCrinsom) || shown(GoldenWomb) || shown(Tellurian) || shown(Moonchild);
}

bool Tarsel_Puzzle_TempleEntrance::allIdolsShown() const
{
    return shown(BurningCrinsom) && shown(GoldenWomb) && shown(Tellurian) && shown(Moonchild);
}

void Tarsel_Puzzle_TempleEntrance::setupPuzzle()
{
    if (Solved)
        return settleOpen();
    setActive(PuzzleUI, false);
    checkTotems();
}

// Reached from the set-up, from a door that was due to move after the view was left, and from
// afterLeave. It writes a fixed height and keeps x and z, so repeating it leaves the door at the
// same height.
void Tarsel_Puzzle_TempleEntrance::settleOpen()
{
    if (Door) {
        engine::Vec3 at = Door->localPosition();
        at.y = DoorYFinalPos;
        Door->setLocalPosition(at);
    }
    destroy(PuzzleUI);
    remove();
}

void Tarsel_Puzzle_TempleEntrance::beforeStartPuzzle()
{
    if (profiles().HasAtLeastOneTotem())
        return openInventory();
    // The profile is read afresh, so an idol that AddObject has just shown stays only if its item
    // has left the inventory by now.
    checkTotems();
    // This also finishes a door whose four idols were placed before a save. Entering twice within
    // the second queues FinishPuzzle twice, and its test of Solved drops the later call.
    if (allIdolsShown())
        callLater("FinishPuzzle", finishDelay);
    setGameState(GameState::Puzzle);
    Tarsel_Puzzle::beforeStartPuzzle();
}

void Tarsel_Puzzle_TempleEntrance::onStartPuzzle()
{
    setGameState(GameState::Puzzle);
    renderPlayer(false);
    jumpCamera(CameraPosition);
    setDepthOfField(1, 8);
    if (!anyIdolShown()) {
        think(texts().Game_Interactions.TempleMainDoorIdols, 4.5f);
        ponderOnce();
    }
    Tarsel_Puzzle::onStartPuzzle();
}

bool Tarsel_Puzzle_TempleEntrance::AddObject(ObjectId id)
{
    // Each row ties an item to the member holding its idol, so the code below serves the four
    // alike. An id outside the table is refused.
    static constexpr std::pair<ObjectId, engine::Ref<engine::Object> Tarsel_Puzzle_TempleEntrance::*> Niches[] = {
        {ObjectId::BurningCrimsonTotem, &Tarsel_Puzzle_TempleEntrance::BurningCrinsom},
        {ObjectId::GoldenWombTotem, &Tarsel_Puzzle_TempleEntrance::GoldenWomb},
        {ObjectId::TellurianTotem, &Tarsel_Puzzle_TempleEntrance::Tellurian},
        {ObjectId::MoonchildTotem, &Tarsel_Puzzle_TempleEntrance::Moonchild},
    };
    if (Solved)
        return false;
    const auto niche = std::ranges::find(Niches, id, [](const auto& row) { return row.first; });
    if (niche == std::end(Niches))
        return false;
    setActive(this->*niche->second, true);
    if (allIdolsShown())
        callLater("beforeStartPuzzle", enterDelay);
    postSound("play_sx_player_stoneidol_place");
    return true;
}

void Tarsel_Puzzle_TempleEntrance::FinishPuzzle()
{
    if (Solved)
        return;
    solvePuzzle();
    postSound("play_sx_int_item_jewelrybox_unlock");
    postSound("play_mx_forest_sti_idol_puzzle_complete");
    // The door starts at 0.8 seconds and its sound at 1, a fifth of a second into the motion.
    // CanInteract then stays false until moveDoor finds the door arrived.
    callLater("startMovingDoor", doorDelay);
    callLater("startMovingDoorSFX", doorSoundDelay);
    CanInteract = false;
}

void Tarsel_Puzzle_TempleEntrance::startMovingDoor()
{
    // Left before the door could be shown moving: it is open all the same.
    if (Status != PuzzleStatus::Running)
        return settleOpen();
    beginDoorMove();
    Interaction::postOnPlayer("play_vx_nilo_wild_woah");
    think(texts().Game_Interactions.wild_woah_01, 1.5f);
}

void Tarsel_Puzzle_TempleEntrance::beginDoorMove()
{
    setActive(PuzzleUI, false);
    jumpCamera(OpenDoorCamPosition);
    setDepthOfField(8, 0.3f);
    // Cleared here, or onUpdatePuzzle would start the move and jump the camera again on the next
    // frame.
    MoveDoorEditor = false;
    CanInteract = false;
    isMovingDoor = true;
}

void Tarsel_Puzzle_TempleEntrance::startMovingDoorSFX()
{
    postSound("play_sx_env_door_temple_entrance_open");
}

void Tarsel_Puzzle_TempleEntrance::onUpdatePuzzle()
{
    if (MoveDoorEditor)
        beginDoorMove();
    if (isMovingDoor)
        moveDoor();
    Tarsel_Puzzle::onUpdatePuzzle();
}

void Tarsel_Puzzle_TempleEntrance::moveDoor()
{
    const float dt = engine::deltaTime();
    if (UpGear)
        UpGear->rotate({0, 0, gearSpeed * dt});
    if (DownGear)
        DownGear->rotate({0, 0, -gearSpeed * dt});
    // However long the frame, passing the final height counts as arriving; a missing door has arrived.
    if (Door) {
        engine::Vec3 at = Door->localPosition();
        // At 60 frames a second a step is about 0.048. With a final height of -16, a door at
        // -15.88 gets to -15.928, is no longer above -15.9 and is set to exactly -16.
        at.y -= doorSpeed * dt;
        if (at.y > DoorYFinalPos + arrival)
            return Door->setLocalPosition(at);
        at.y = DoorYFinalPos;
        Door->setLocalPosition(at);
    }
    CanInteract = true;
    isMovingDoor = false;
    beforeLeavePuzzle();
}

void Tarsel_Puzzle_TempleEntrance::beforeLeavePuzzle()
{
    if (const auto& prompt = IGUI::Tarsel_YesOrNoPrompt::Instance) {
        prompt->HideSkipButton();
        prompt->HideQuestion();
    }
    LeavePuzzle();
    setActive(PuzzleUI, false);
    callLater([this] { afterLeave(); }, reappearDelay);
}

void Tarsel_Puzzle_TempleEntrance::afterLeave()
{
    renderPlayer(true);
    // A door left halfway is put at its final height here; an unsolved one stays as it is.
    // settleOpen removes the component, so it comes last.
    if (Solved)
        settleOpen();
}

}
