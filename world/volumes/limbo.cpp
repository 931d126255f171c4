/*
 * Returns the player, or the object named Tellurian, to a reset pose in two steps. Entry makes the
 * body kinematic so that physics leaves it alone, and a call delayed by ReleaseDelay hands control
 * back. The player is moved at once on entry, the Tellurian in the delayed call.
 */
#include "world/volumes/limbo.hpp"

#include "core/common.hpp"
#include "creatures/framework/host.hpp"
#include "creatures/framework/movement.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float ReleaseDelay = 0.1f;

}

void Tarsel_Limbo::describe(engine::Type<Tarsel_Limbo>& type)
{
    type.field("PlayerResetPos", &Tarsel_Limbo::PlayerResetPos);
    type.field("EnemyResetPos", &Tarsel_Limbo::EnemyResetPos);
    type.field("TellRigidbody", &Tarsel_Limbo::TellRigidbody);
    type.field("TellXUAI", &Tarsel_Limbo::TellXUAI);
    // The strings passed to callLater in onTriggerEnter must match these two names.
    type.method("releasePlayer", &Tarsel_Limbo::releasePlayer);
    type.method("resetTellurian", &Tarsel_Limbo::resetTellurian);
}

void Tarsel_Limbo::onTriggerEnter(engine::Collider& other)
{
    if (isPlayer(other)) {
        Player::Tarsel_PlayerControl* player = hubOf(other);
        if (!player)
            return;
        setGameState(GameState::Action);
        if (const auto& body = player->PComponents.RigidBody)
            body->setKinematic(true);
        if (PlayerResetPos)
            player->object().matchPose(*PlayerResetPos);
        callLater("releasePlayer", ReleaseDelay);
    } else if (other.object().name() == "Tellurian") {
        // Kept because the delayed call gets no collider and still needs the object to move.
        tellurian = other.object();
        if (TellXUAI && TellXUAI->Movement)
            TellXUAI->Movement->StopMovement();
        if (TellRigidbody)
            TellRigidbody->setKinematic(true);
        callLater("resetTellurian", ReleaseDelay);
    }
}

void Tarsel_Limbo::releasePlayer()
{
    if (Player::Tarsel_PlayerControl* player = playerHub(); player && player->PComponents.RigidBody)
        player->PComponents.RigidBody->setKinematic(false);
    setGameState(GameState::Playing);
}

void Tarsel_Limbo::resetTellurian()
{
    // Undoes the entry in reverse: the pose is set while the body is still kinematic, then physics
    // returns, and movement last.
    if (tellurian && EnemyResetPos)
        tellurian->matchPose(*EnemyResetPos);
    if (TellRigidbody)
        TellRigidbody->setKinematic(false);
    if (TellXUAI && TellXUAI->Movement)
        TellXUAI->Movement->ResumeMovement();
}

}
