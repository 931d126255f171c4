/*
 * Flies a thrown projectile and turns its first contact into a burst with harm that fades over
 * distance. Enabling the object starts a flight, so the same object can be thrown again:
 * `onEnable` puts back what the last contact froze or switched off. The frame and physics steps
 * act only while the body is not kinematic, and the contact makes it kinematic. A delayed
 * `setInactive` then ends the cycle.
 */
#include "creatures/moonchild/projectile.hpp"

#include "core/common.hpp"
#include "engine/physics/physics.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"

namespace Tarsel::AI {

namespace {

constexpr float BurstLasts = 3; ///< seconds
constexpr float SwitchOffAfter = 4; ///< seconds after the burst

}

void Tarsel_Projectile::describe(engine::Type<Tarsel_Projectile>& type)
{
    type.field("ManualGravity", &Tarsel_Projectile::ManualGravity);
    type.field("Collision", &Tarsel_Projectile::Collision);
    type.readable("flying", &Tarsel_Projectile::flying_);
    type.method("setInactive", &Tarsel_Projectile::setInactive);
}

float Tarsel_Projectile::harmAt(float distance)
{
    // At distance 1 this gives (3 - 1) / 3 * 75 = 50; from 3 outwards the result would be
    // negative, so it is held at 0.
    return std::max(0.0f, (HarmRadius - distance) / HarmRadius * HarmMost);
}

void Tarsel_Projectile::lookUp()
{
    if (!_rb)
        _rb = get<engine::RigidBody>();
    if (!_col)
        _col = get<engine::Collider>();
}

void Tarsel_Projectile::onEnable()
{
    lookUp();
    // A burst's switch-off still due would end this flight.
    cancelCalls("setInactive");
    if (_rb)
        _rb->setKinematic(false);
    if (_col)
        _col->setEnabled(true);
    flying_ = true;
    postSound("play_sx_npc_enemy_moonchild_attack_spit_fly");
}

void Tarsel_Projectile::onFrame()
{
    if (!_rb || _rb->isKinematic())
        return;
    const engine::Vec3 velocity = _rb->velocity();
    // A body at rest gives no direction to face, so the last one is kept.
    if (velocity != engine::Vec3(0))
        object().lookAt(object().position() + velocity);
}

void Tarsel_Projectile::onPhysicsStep()
{
    if (!_rb || _rb->isKinematic())
        return;
    engine::Vec3 velocity = _rb->velocity();
    velocity.y -= ManualGravity;
    _rb->setVelocity(velocity);
}

void Tarsel_Projectile::onCollisionEnter(const engine::Collision& collision)
{
    if (!flying_)
        return;
    // Cleared before anything else, so that a second contact in the same flight makes no second
    // burst.
    flying_ = false;
    postSound("stop_sx_npc_enemy_moonchild_attack_spit_fly");
    collision.other.postSound("play_sx_npc_enemy_moonchild_attack_spit_hit");
    if (_rb) {
        _rb->setVelocity(engine::Vec3(0));
        _rb->setKinematic(true);
    }
    const engine::Vec3 point = collision.point;
    const engine::Ref<engine::Object> burst = engine::instantiate(Collision, point, engine::Quat(1, 0, 0, 0));
    destroy(burst, BurstLasts);
    if (_col)
        _col->setEnabled(false);
    callLater("setInactive", SwitchOffAfter);

    const auto& player = Player::Tarsel_PlayerControl::Instance;
    if (!player || !player->PComponents.PTransform || !player->PDamage)
        return;
    const float harm = harmAt(glm::distance(player->PComponents.PTransform->position(), point));
    // The burst is named as the source, or the projectile itself when no burst was made.
    if (harm >= 1)
        player->PDamage->MC_Damage(
            Common::Tarsel_Damage{burst ? burst : engine::Ref<engine::Object>(object()), 0, harm, 0});
}

void Tarsel_Projectile::setInactive()
{
    object().setActive(false);
}

}
