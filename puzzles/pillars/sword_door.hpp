#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Interaction {
class Tarsel_ObjectInformation;
}

namespace Tarsel::System {
class Tarsel_ProfileManager;
}

namespace Tarsel::Puzzles {

/// The door that the four stone pillars hold shut. Once every pillar is solved it slides down out of the way while the
/// camera watches; a scene entered later finds it open.
class Tarsel_Puzzle_SwordDoor : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Puzzle_SwordDoor> Instance; ///< the scene's; a later one replaces it
    engine::Ref<engine::Object> Door;
    /// The remark on the closed door; switched on, with its object, while pillars remain, so keep both switched off
    /// in the scene.
    engine::Ref<Interaction::Tarsel_ObjectInformation> MessageTrigger;
    engine::Ref<engine::Object> OpenDoorPosition; ///< its height ends the slide
    engine::Ref<engine::Object> CameraPosition; ///< while it slides
    bool AllOpenTest = false;
    float DoorSpeed = 1; ///< units a second

    static void describe(engine::Type<Tarsel_Puzzle_SwordDoor>& type);

    /// Opens the door when all four pillars are solved; nothing otherwise, or once it has begun to open.
    void TryOpenningDoor();
    void checkIfCanOpenDoor();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

    void startDelay();
    void showRemark(bool show);
    engine::Routine backToPlay();

    bool canOpenDoor = false;
    bool opening = false; ///< asked once: every later ask is ignored
    engine::Ref<System::Tarsel_ProfileManager> profileManager;
};

}
