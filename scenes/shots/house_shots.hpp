#pragma once

#include "scenes/shots/scene_shot.hpp"

namespace engine {
class CameraRig;
class PostProcessing;
class PostProfile;
}

namespace Tarsel::Interaction {
class Tarsel_Door;
}

namespace Tarsel::Puzzles {
class Tarsel_Puzzle_Phone;
}

namespace Tarsel::SceneShots {

/// Christmas night: the mother in the dining room, when the player walks in. It locks the doors it keeps shut until
/// it has been seen.
class Tarsel_SceneShot_XmasDinningRoom : public Tarsel_SceneShot {
public:
    engine::Ref<engine::Object> NiloPos;
    engine::Ref<engine::Object> Vessa;
    engine::Ref<engine::Object> Ordessa;
    engine::Ref<engine::Object> Footprints;
    engine::Ref<Interaction::Tarsel_Door> GrammaDoor;
    engine::Ref<Interaction::Tarsel_Door> GuestDoor;
    engine::Ref<Interaction::Tarsel_Door> ArtRoom;
    engine::Ref<Interaction::Tarsel_Door> Dinning;
    engine::Ref<Interaction::Tarsel_Door> Living;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;

    static void describe(engine::Type<Tarsel_SceneShot_XmasDinningRoom>& type);

    void PlayShot() override;
    void onStart() override;
    void onFinish() override;

private:
    void onTriggerEnter(engine::Collider& other) override;
};

/// Christmas night: the call in the lower corridor, played by the telephone when the code is dialled. It opens the
/// attic.
class Tarsel_SceneShot_XmasCorridor : public Tarsel_SceneShot {
public:
    engine::Ref<Puzzles::Tarsel_Puzzle_Phone> m_PhonePuzzle;
    engine::Ref<engine::Object> NiloPos;
    engine::Ref<engine::Object> PhonePosition;
    engine::Ref<engine::Object> PhoneModel;
    engine::Ref<engine::Object> Ordessa;
    engine::Ref<engine::Object> ClosedAttic;
    engine::Ref<engine::Object> OpenAttic;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;

    static void describe(engine::Type<Tarsel_SceneShot_XmasCorridor>& type);

    void PlayShot() override;
    void onFirstFrame() override;
    void onStart() override;
    void onFinish() override;
    void SkipCutscene() override;

private:
    engine::Ref<engine::PostProfile> m_oProfile; ///< the rig's own, while the shot plays
};

}
