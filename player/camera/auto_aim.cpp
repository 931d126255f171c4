/*
 * Has the last word on the aim point in a frame: the camera first eases the point toward the
 * middle of its view, then calls PostLateUpdate, which scores the live creatures by direction and
 * moves the point to the winner's collider centre. With no winner, or a blocked line, the point
 * stays where the camera left it.
 */
#include "player/camera/auto_aim.hpp"

#include "creatures/framework/host.hpp"
#include "engine/physics/physics.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel {
namespace {

/// The creature's own object, or one above it, carries the tag.
bool isEnemy(const engine::Object& hit)
{
    for (const engine::Object* object = &hit; object; object = object->parent().get()) {
        if (object->hasTag("Enemy"))
            return true;
    }
    return false;
}

}

void Tarsel_AutoAim::describe(engine::Type<Tarsel_AutoAim>& type)
{
    type.field("m_AISpawnEvent", &Tarsel_AutoAim::m_AISpawnEvent);
    type.field("m_MaxAngleToAutoAim", &Tarsel_AutoAim::m_MaxAngleToAutoAim);
}

void Tarsel_AutoAim::PostLateUpdate()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    if (!player || !player->PStates.IsUsingAmulet || !m_TargetAim || !m_AISpawnEvent || !m_AISpawnEvent->m_SpawnedAIs)
        return;
    const engine::Object& view = object();
    engine::Ref<XUAI::XUAI> best;
    float bestDot = -1;
    // Of two as much in front, the earlier one stays.
    for (const engine::Ref<XUAI::XUAI>& creature : *m_AISpawnEvent->m_SpawnedAIs) {
        if (!creature)
            continue;
        const float dot =
            engine::dot(view.forward(), engine::normalized(creature->object().position() - view.position()));
        // At the default 0.9 a creature must lie within about 26 degrees of the view direction;
        // distance plays no part.
        if (dot > bestDot && dot > m_MaxAngleToAutoAim) {
            best = creature;
            bestDot = dot;
        }
    }
    if (!best)
        return;
    // Only the winner's line is tested; when it is blocked, no second choice is tried.
    const auto hit = engine::physics().castLine(view.position(), best->object().position());
    if (!hit || !isEnemy(hit->collider->object()))
        return;
    if (const auto collider = best->object().get<engine::Collider>())
        m_TargetAim->setPosition(collider->bounds().center());
}

}
