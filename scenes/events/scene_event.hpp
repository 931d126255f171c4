#pragma once

#include "core/system/achievements.hpp"
#include "engine/engine.hpp"
#include "scenes/event_id.hpp"

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Scene {

/// A one-time story moment that the player sets off by walking into its volume. Once it has run, its id is in the
/// live profile, and the event takes itself away whenever its scene is loaded again.
class Tarsel_SceneEvent : public engine::Component {
public:
    using EventId = Scene::EventId;
    enum class EventStatus { Idle, Waiting, Running };

    EventId Id = EventId::None;
    EventStatus Status = EventStatus::Idle;
    bool Executed = false; ///< now, or earlier as the profile says
    bool UnlockAchievement = false;
    System::Tarsel_Achievements::Achievement Achievement = {};

    static constexpr std::array<float, 8> checkdelay{0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}; ///< seconds

    static void describe(engine::Type<Tarsel_SceneEvent>& type);

protected:
    // What the kinds fill in. The trigger ones are called only while the event has not been executed.
    virtual void onStartEvent() {}
    virtual void onUpdateEvent() {}
    virtual void setupEvent() {}
    virtual void executeEvent();
    virtual void onTriggerEnterEvent(engine::Collider& /*other*/) {}
    virtual void onTriggerExitEvent(engine::Collider& /*other*/) {}
    virtual void onDisableOrDestroy() {}
    /// The kinds that have a destroy step of their own put it here in place of onDisableOrDestroy.
    virtual void onDestroyEvent() { onDisableOrDestroy(); }

    bool isChecked() const { return checked_; }

    engine::Ref<Player::Tarsel_PlayerControl> player;
    engine::Ref<engine::Object> currentGO;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDisable() override { onDisableOrDestroy(); }
    void onDestroy() override { onDestroyEvent(); }

    engine::Routine checkExecutedEvent();
    void checkEvent() { start(checkExecutedEvent()); }

    bool checked_ = false;
    /// An entry before the check is handled after it, so that a recorded event does not run again.
    engine::Ref<engine::Collider> enteredEarly_;
};

}
