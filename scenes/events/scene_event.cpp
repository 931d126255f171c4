/*
 * Carries a one-time event through its life: after a short random wait it asks the live profile
 * whether the event has already run, lets the derived kind set itself up, and from then on passes
 * trigger entries to that kind until Executed is set. Entries that come during the wait are held
 * in enteredEarly_ and replayed once the check is done.
 */
#include "scenes/events/scene_event.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Scene {

void Tarsel_SceneEvent::describe(engine::Type<Tarsel_SceneEvent>& type)
{
    type.field("Id", &Tarsel_SceneEvent::Id);
    type.field("Status", &Tarsel_SceneEvent::Status);
    type.field("Executed", &Tarsel_SceneEvent::Executed);
    type.field("UnlockAchievement", &Tarsel_SceneEvent::UnlockAchievement);
    type.field("Achievement", &Tarsel_SceneEvent::Achievement);
    type.method("checkEvent", &Tarsel_SceneEvent::checkEvent);
}

void Tarsel_SceneEvent::onFirstFrame()
{
    currentGO = object();
    start(checkExecutedEvent());
}

engine::Routine Tarsel_SceneEvent::checkExecutedEvent()
{
    co_await engine::seconds(checkdelay[engine::random().range(0, int(checkdelay.size()))]);
    player = Player::Tarsel_PlayerControl::Instance;
    if (liveProfile() && profiles().IsEventExcuted(Id)) {
        Executed = true;
        Status = EventStatus::Idle;
    }
    setupEvent();
    checked_ = true;
    // The slot is emptied before the replay, so a second check through checkEvent cannot hand over
    // the same entry again. Executed is read after setupEvent, because an override may set it
    // there.
    if (const engine::Ref<engine::Collider> early = std::exchange(enteredEarly_, nullptr); early && !Executed)
        onTriggerEnterEvent(*early);
}

void Tarsel_SceneEvent::executeEvent()
{
    if (liveProfile()) {
        Executed = true;
        profiles().ExecuteEvent(Id);
    }
    if (UnlockAchievement && System::Tarsel_Achievements::Instance)
        System::Tarsel_Achievements::Instance->UnlockAchievement(Achievement);
}

void Tarsel_SceneEvent::onFrame()
{
    if (Status == EventStatus::Running)
        onUpdateEvent();
}

void Tarsel_SceneEvent::onTriggerEnter(engine::Collider& other)
{
    if (Executed)
        return;
    if (!checked_) {
        enteredEarly_ = other;
        return;
    }
    onTriggerEnterEvent(other);
}

void Tarsel_SceneEvent::onTriggerExit(engine::Collider& other)
{
    // A collider that leaves before the check must not be replayed as if it were still inside; the
    // exit of a different collider leaves the held entry alone.
    if (!checked_ && enteredEarly_.get() == &other)
        enteredEarly_ = nullptr;
    if (!Executed)
        onTriggerExitEvent(other);
}

}
