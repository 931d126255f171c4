#pragma once

#include "engine/ui/rect.hpp"

#include "puzzles/framework/puzzle.hpp"

namespace engine {
class RigidBody;
}

namespace Tarsel::Puzzles {

/// A magnetic bar door of the temple. A stake holds it shut; the player swings the bars one at a time out of the
/// stake's way and then releases it. A stake that touches anything on its way up drops back and every bar returns to
/// its start; one that reaches the top slides the door open. The doors need the generators' power. The component
/// sits on the stake's own body, so that the stake's contacts reach it.
class Tarsel_Puzzle_SubDoors : public Tarsel_Puzzle {
public:
    struct Bars {
        engine::Ref<engine::Object> BarTransform; ///< swings along its own right axis
        float BarSpeed = 1; ///< radians a second of swing time
        float InitPhase = 0; ///< radians
        float time = 0; ///< seconds swung since the last reset
        engine::Vec3 InitPosition; ///< the centre of the swing
        engine::Vec3 ResetingPosition; ///< where it starts, and returns to

        static void describe(engine::Type<Bars>& type);
    };

    enum class DoorStates { Idle, GoingUp, GoingDown, reseting, waiting, Finished };

    std::vector<Bars> Bar; ///< in selection order
    engine::Ref<engine::Object> Door;
    engine::Ref<engine::Object> DoorStake;
    engine::Ref<engine::RigidBody> DoorRb;
    engine::Ref<engine::Object> InitDoorPositionTransf;
    engine::Ref<engine::Object> FinalDoorStakePositionTransf;
    engine::Ref<engine::Object> FinalDooorPosition;
    engine::Ref<engine::Object> CameraPosition;
    engine::Ref<engine::Object> Gear1;
    engine::Ref<engine::Object> Gear2;
    float Amplitude = 0.5f; ///< half the width of a swing, in units
    float LockerSpeed = 1.5f; ///< units a second up; down twice as fast
    float BarResetSpeed = 7.5f; ///< of the bars' glide back, a second
    float GearSpeed = 60; ///< degrees a second
    float DoorUpTime = 3; ///< seconds
    engine::Ref<engine::Object> PuzzleUI;
    engine::Ref<engine::Object> UIActivate; ///< the release control, shown while a release is possible
    engine::Ref<engine::ui::Rect> UIItem; ///< the marker of the selected bar
    std::vector<float> ItemHeight; ///< of the marker, per bar
    engine::Ref<engine::Object> PowerUpGO; ///< switched on when a solved door is restored

    static void describe(engine::Type<Tarsel_Puzzle_SubDoors>& type);

    DoorStates stakeState() const { return State; }
    bool swinging() const { return barIsMoving; }

    void UI_ChangeBarUp();
    void UI_ChangeBarDown();
    void UI_ToggleMovingBar();
    void UI_LeaveDoor();

protected:
    void beforeStartPuzzle() override;
    void onStartPuzzle() override;
    void onUpdatePuzzle() override;
    void beforeLeavePuzzle() override;
    void setupPuzzle() override;

private:
    void onCollisionEnter(const engine::Collision& collision) override;

    bool hasPower() const;
    void selectBar();
    void changeBar(int by);
    void changeBarEnd();
    void placeMarker();
    void swingBar();
    void toggleBar();
    void moveStake();
    void release();
    engine::Routine riseAfterRelease();
    void startGoingDown();
    void turnGears(float dir);
    void resetBars();
    void openDoor();
    engine::Routine doorRoutine();
    engine::Routine reappear();
    Bars* selectedBar();
    void postOnBar(std::string_view event);
    void postOnStake(std::string_view event);
    void placeStake(const engine::Ref<engine::Object>& place);
    /// The loops of what is moving, stopped on leaving and started again on entering.
    void soundLoops(bool on);

    float cameraFocus = 0;
    std::vector<int> reseted;
    int currBarIndex = 0;
    bool isDoorOpen = false;
    bool barIsMoving = false;
    bool soundHasPlayed = false;
    bool isChangingBar = false;
    bool doorSoundPlayed = false;
    float currentLerpTime = 0;
    engine::Vec3 DoorInitPos;
    DoorStates State = DoorStates::Idle;
    bool doorRoutineStarted = false;
};

}
