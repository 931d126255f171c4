/*
 * Small scene components: a bush sound, footstep flags on the player, repeated damage, and a
 * generator's sound with its smoke. The three volumes react only to colliders that isPlayer
 * accepts. Damage and generator leave their later steps to callLater, and a bool field in each
 * keeps the first step from running again too early.
 */
#include "world/volumes/player_volumes.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float Damage = 10;
constexpr float RearmSeconds = 3;
constexpr float SmokeDelay = 1;
constexpr float StartDelay = 1;

}

void Tarsel_BushTrigger::describe(engine::Type<Tarsel_BushTrigger>& type)
{
    type.field("AudioEvent", &Tarsel_BushTrigger::AudioEvent);
}

void Tarsel_BushTrigger::onTriggerEnter(engine::Collider& other)
{
    if (isPlayer(other))
        postSound(AudioEvent);
}

void Tarsel_FootstepArea::describe(engine::Type<Tarsel_FootstepArea>& type)
{
    type.field("Type", &Tarsel_FootstepArea::Type);
}

void Tarsel_FootstepArea::mark(engine::Collider& other, bool inside)
{
    Player::Tarsel_PlayerControl* player = isPlayer(other) ? hubOf(other) : nullptr;
    if (!player)
        return;
    (Type == AreaType::Grass ? player->PStates.IsInsideGrassArea : player->PStates.IsInsidePuddleArea) = inside;
}

void Tarsel_TriggerDamage::describe(engine::Type<Tarsel_TriggerDamage>& type)
{
    type.method("rearm", &Tarsel_TriggerDamage::rearm);
}

void Tarsel_TriggerDamage::hit(engine::Collider& other)
{
    // Enter and stay both land here, so a player who remains inside is hit again once rearm clears
    // hitted: at about 0, 3 and 6 seconds, 30 damage in all.
    Player::Tarsel_PlayerControl* player = isPlayer(other) && !hitted ? hubOf(other) : nullptr;
    // Returns before hitted is set, so a player without PDamage does not start the wait.
    if (!player || !player->PDamage)
        return;
    hitted = true;
    player->PDamage->ReceiveDamage(Common::Tarsel_Damage{object(), 0, Damage, 0});
    callLater("rearm", RearmSeconds);
}

void Tarsel_TriggerDamage::rearm()
{
    hitted = false;
    // The voice line comes with the first re-arm, three seconds after the first hit, and once per
    // component.
    if (hasPlayedVoSFX)
        return;
    hasPlayedVoSFX = true;
    postOnPlayer("play_vx_nilo_wild_what");
}

void Tarsel_GeneratorOn::describe(engine::Type<Tarsel_GeneratorOn>& type)
{
    type.field("PlayOnStart", &Tarsel_GeneratorOn::PlayOnStart);
    type.field("Smoke", &Tarsel_GeneratorOn::Smoke);
    type.method("PlayStartSfx", &Tarsel_GeneratorOn::PlayStartSfx);
    type.method("PlaySfx", &Tarsel_GeneratorOn::PlaySfx);
    type.method("showSmoke", &Tarsel_GeneratorOn::showSmoke);
}

void Tarsel_GeneratorOn::onEnable()
{
    if (!PlayOnStart || played)
        return;
    played = true;
    // The sound follows after one second and the smoke after two; played keeps a later enabling
    // from starting them again.
    callLater("PlaySfx", StartDelay);
}

void Tarsel_GeneratorOn::PlayStartSfx()
{
    postSound("play_sx_env_generator_start");
    callLater("showSmoke", SmokeDelay);
}

void Tarsel_GeneratorOn::PlaySfx()
{
    postSound("play_sx_env_generator");
    callLater("showSmoke", SmokeDelay);
}

void Tarsel_GeneratorOn::showSmoke()
{
    setActive(Smoke, true);
}

void Tarsel_GeneratorOn::onDestroy()
{
    if (isPlaying())
        postSound("stop_sx_env_generator");
}

}
