#pragma once

#include "puzzles/framework/puzzle.hpp"
#include "world/object_id.hpp"

namespace engine {
class Light;
}

namespace engine::ui {
class Image;
}

namespace Tarsel::Mistic {
class Tarsel_Glyph_Unlocker;
}

namespace Tarsel::Puzzles {

/// The projector: three disks, two of them put in from the inventory, each turned in steps about the world's x axis
/// until all three stand at their angles, which presents the glyph. "UI-ACCEPT" changes the disk that the stick and
/// the arrows turn.
class Tarsel_Puzzle_LightDisks : public Tarsel_Puzzle {
public:
    enum class Disk { D1, D2, D3 };
    enum class RotDir { None, Left, Right };

    engine::Ref<engine::Light> ProjectorLight;
    engine::Ref<engine::Object> Disk1; ///< shown while its disc is in the projector
    engine::Ref<engine::Object> Disk2;
    engine::Ref<engine::Object> Disk3; ///< in place from the start
    Disk SelectedDisk = Disk::D1;
    engine::Ref<engine::Object> SelectionCanvas;
    engine::Ref<engine::ui::Image> SelectionOne;
    engine::Ref<engine::ui::Image> SelectionOneE;
    engine::Ref<engine::ui::Image> SelectionOneL;
    engine::Ref<engine::ui::Image> SelectionOneR;
    engine::Ref<engine::ui::Image> SelectionTwo;
    engine::Ref<engine::ui::Image> SelectionTwoE;
    engine::Ref<engine::ui::Image> SelectionTwoL;
    engine::Ref<engine::ui::Image> SelectionTwoR;
    engine::Ref<engine::ui::Image> SelectionThree;
    engine::Ref<engine::ui::Image> SelectionThreeE;
    engine::Ref<engine::ui::Image> SelectionThreeL;
    engine::Ref<engine::ui::Image> SelectionThreeR;
    engine::Ref<engine::Object> CameraPosition;
    float RotationAngle = 20; ///< degrees a step
    float Disk1FinalRotation = 270.8f; ///< the x angle, in degrees, that solves it
    float Disk2FinalRotation = 270.66f;
    float Disk3FinalRotation = 275.4f;
    engine::Ref<Mistic::Tarsel_Glyph_Unlocker> Glyph;

    static void describe(engine::Type<Tarsel_Puzzle_LightDisks>& type);

    bool AddObject(ObjectId id) override;
    void RotateLeft();
    void RotateRight();

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    engine::Ref<engine::Object> selectedDiskObject() const;
    void refreshDiscs();
    void showSelection(Disk disk, bool shown);
    void hideAllSelections();
    void changeDisk();
    /// The arrow buttons start a step only in the running close-up, between steps.
    bool canStartStep() const;
    void startStep(RotDir dir);
    /// Whether a step began, which ends the frame.
    bool turn();
    void endStep();
    bool atGoals() const;
    void solve();
    engine::Routine putDisc();
    engine::Routine reward();

    bool _canIteract = false;
    bool _isDisk1Active = false;
    bool _isDisk2Active = false;
    float currentLerpTime = 0;
    float diskRotatingTime = 1.25f; ///< seconds a step
    engine::Quat initRotation;
    engine::Quat finalRotation;
    RotDir direction = RotDir::None;
    engine::Ref<engine::Object> turningDisk; ///< the disk of the step under way
    bool placingDisc = false;
};

}
