/*
 * Two trigger volumes at the telephone: one makes it ring, the other pulses a light for waiting
 * messages. In both, setupEvent fetches the collider and clears away an event already done, the
 * player's entry checks the profile and starts the effect, and the collider is removed a few
 * seconds later while the object stays to carry on the event.
 */
#include "scenes/events/phone_events.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "puzzles/phone/puzzle_phone.hpp"

namespace Tarsel::Scene {
namespace {

constexpr float shortDelay = 0.1f; ///< seconds
constexpr float lightEventRemoval = 0.25f;
constexpr float messagesRemoval = 4;

void removeLater(const engine::Ref<engine::Collider>& collider, float delay)
{
    if (collider)
        collider->remove(delay);
}

}

void Tarsel_SceneEvent_INGAME3::describe(engine::Type<Tarsel_SceneEvent_INGAME3>& type)
{
    type.base<Tarsel_SceneEvent>();
    type.field("PhoneAudioSourceObject", &Tarsel_SceneEvent_INGAME3::PhoneAudioSourceObject);
    type.field("PuzzlePhone", &Tarsel_SceneEvent_INGAME3::PuzzlePhone);
}

void Tarsel_SceneEvent_INGAME3::setupEvent()
{
    col = get<engine::Collider>();
    if (Executed)
        removeLater(col, shortDelay);
}

void Tarsel_SceneEvent_INGAME3::onTriggerEnterEvent(engine::Collider& other)
{
    // An entry with a condition unmet leaves the collider in place, so the player can come back
    // later and set off the ring.
    if (!isPlayer(other) || !profiles().CollectedObject(ObjectId::OldGodsAmulet) || !profiles().HasGlyph(Glyphs::Light))
        return;
    if (profiles().IsEventExcuted(Id)) {
        Executed = true;
        removeLater(col, shortDelay);
        return;
    }
    if (PuzzlePhone)
        PuzzlePhone->IsPhoneRingging = true;
    engine::audio().post("play_sx_env_phone_ring", PhoneAudioSourceObject);
    removeLater(col, ringRemoval);
}

void Tarsel_SceneEvent_INGAME3::onDestroyEvent()
{
    if (isPlaying())
        engine::audio().post("stop_sx_env_phone_ring", PhoneAudioSourceObject);
}

void Tarsel_SceneEvent_VessaMessages::describe(engine::Type<Tarsel_SceneEvent_VessaMessages>& type)
{
    type.base<Tarsel_SceneEvent>();
    type.field("PhoneLight", &Tarsel_SceneEvent_VessaMessages::PhoneLight);
    type.field("pulseSpeed", &Tarsel_SceneEvent_VessaMessages::pulseSpeed);
    type.method("StopLight", &Tarsel_SceneEvent_VessaMessages::StopLight);
}

// The Light glyph that ends this event is also one of the conditions for the ringing event.
bool Tarsel_SceneEvent_VessaMessages::isOver() const
{
    return Executed || profiles().HasGlyph(Glyphs::Light) || profiles().IsPuzzleSolved(PuzzleId::JewelryBox);
}

void Tarsel_SceneEvent_VessaMessages::setupEvent()
{
    col = get<engine::Collider>();
    if (!isOver())
        return;
    if (PhoneLight)
        PhoneLight->object().destroy();
    object().destroy(shortDelay);
}

void Tarsel_SceneEvent_VessaMessages::onTriggerEnterEvent(engine::Collider& other)
{
    if (!isPlayer(other))
        return;
    if (isOver()) {
        KillEvent();
        return;
    }
    Status = EventStatus::Running;
    removeLater(col, messagesRemoval);
}

void Tarsel_SceneEvent_VessaMessages::onUpdateEvent()
{
    if (!PhoneLight)
        return;
    timer += engine::deltaTime();
    // The light flips whenever the timer passes pulseSpeed, so at 2 seconds a full cycle takes
    // about 4. isOver is read just after a flip, so the pulsing can outlast the event's end by up
    // to one such interval.
    if (timer <= pulseSpeed)
        return;
    timer = 0;
    PhoneLight->setEnabled(!PhoneLight->enabled());
    if (isOver())
        StopLight();
}

void Tarsel_SceneEvent_VessaMessages::StopLight()
{
    Status = EventStatus::Idle;
    if (PhoneLight) {
        PhoneLight->setEnabled(false);
        PhoneLight->object().destroy(shortDelay);
    }
    // The light goes after 0.1 seconds and the event's own object after 0.25, so the event
    // outlives the light it refers to.
    object().destroy(lightEventRemoval);
}

void Tarsel_SceneEvent_VessaMessages::KillEvent()
{
    StopLight();
    removeLater(col, shortDelay);
}

}
