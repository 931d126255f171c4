#pragma once

#include "puzzles/framework/puzzle.hpp"

namespace engine::ui {
class Text;
}

namespace Tarsel::Puzzles {

/// The temple's door in the forest, with a niche for each of four idols. With all four in place the door sinks into
/// the floor while two gears turn.
class Tarsel_Puzzle_TempleEntrance : public Tarsel_Puzzle {
public:
    engine::Ref<engine::Object> PuzzleUI; ///< stays hidden; goes with the solve
    engine::Ref<engine::Object> CameraPosition; ///< the view of the niches
    engine::Ref<engine::Object> OpenDoorCamPosition; ///< the view of the door
    engine::Ref<engine::Object> BurningCrinsom; ///< the idols as they stand in their niches
    engine::Ref<engine::Object> GoldenWomb;
    engine::Ref<engine::Object> Tellurian;
    engine::Ref<engine::Object> Moonchild;
    engine::Ref<engine::Object> UpGear;
    engine::Ref<engine::Object> DownGear;
    engine::Ref<engine::Object> Door;
    float DoorYFinalPos = -16; ///< the door's local height once open
    bool MoveDoorEditor = false; ///< set while the puzzle runs, the door starts to move at once
    // A letter-wheel interface that the door once had; it is never shown.
    engine::Ref<engine::ui::Text> UiText;
    std::vector<std::string> Answers;
    engine::Ref<engine::Object> ItemsRoot;
    std::vector<engine::Ref<engine::Object>> Items;
    std::vector<std::string> Options;
    engine::Color ActiveItemColor = engine::Color::White;
    engine::Color InactiveItemColor = engine::Color::White;

    static constexpr float doorSpeed = 2.9f; ///< units a second, downwards
    static constexpr float gearSpeed = 60; ///< degrees a second
    static constexpr float arrival = 0.1f; ///< how near the final height counts as there
    static constexpr float enterDelay = 0.47f; ///< seconds from the fourth idol: after the inventory's fade
    static constexpr float finishDelay = 1; ///< seconds of looking at the four idols
    static constexpr float doorDelay = 0.8f;
    static constexpr float doorSoundDelay = 1;
    static constexpr float reappearDelay = 0.2f;

    static void describe(engine::Type<Tarsel_Puzzle_TempleEntrance>& type);

    bool AddObject(Interaction::ObjectId id) override;
    void FinishPuzzle();

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    /// Each idol shown exactly when its item is placed.
    void checkTotems();
    bool anyIdolShown() const;
    bool allIdolsShown() const;
    void startMovingDoor();
    void startMovingDoorSFX();
    void beginDoorMove();
    void moveDoor();
    /// The door open, the interface gone and the component with it.
    void settleOpen();
    void afterLeave();

    bool isMovingDoor = false;
};

}
