#pragma once

#include "scenes/events/scene_event.hpp"

namespace engine {
class Light;
}

namespace Tarsel::Puzzles {
class Tarsel_Puzzle_Phone;
}

namespace Tarsel::Scene {

/// The telephone starts ringing as the player comes by with the amulet and the Light glyph. The telephone records
/// the call when he answers it.
class Tarsel_SceneEvent_INGAME3 : public Tarsel_SceneEvent {
public:
    engine::Ref<engine::Object> PhoneAudioSourceObject;
    engine::Ref<Puzzles::Tarsel_Puzzle_Phone> PuzzlePhone;

    static constexpr float ringRemoval = 4; ///< seconds until the volume goes

    static void describe(engine::Type<Tarsel_SceneEvent_INGAME3>& type);

private:
    void setupEvent() override;
    void onTriggerEnterEvent(engine::Collider& other) override;
    void onDestroyEvent() override;

    engine::Ref<engine::Collider> col;
};

/// A light on the telephone that pulses while Vessa's messages wait.
class Tarsel_SceneEvent_VessaMessages : public Tarsel_SceneEvent {
public:
    engine::Ref<engine::Light> PhoneLight;
    float pulseSpeed = 2; ///< seconds on, then as long off

    static void describe(engine::Type<Tarsel_SceneEvent_VessaMessages>& type);

    /// The messages were heard.
    void StopLight();

private:
    void setupEvent() override;
    void onTriggerEnterEvent(engine::Collider& other) override;
    void onUpdateEvent() override;
    void onDestroyEvent() override {}

    bool isOver() const;
    void KillEvent();

    float timer = 0;
    engine::Ref<engine::Collider> col;
};

}
