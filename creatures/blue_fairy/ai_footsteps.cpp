/*
 * Sounds the steps of a creature whose collider is turned into a trigger: touching a walkable
 * layer plays them, and a countdown in the physics step then holds further touches back for
 * StepInterval.
 */
#include "creatures/blue_fairy/ai_footsteps.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "player/control/player_control.hpp"
#include "player/movement/player_physics.hpp"

namespace Tarsel::AI {

namespace {

constexpr float StepInterval = 0.5f; ///< seconds

}

void Tarsel_AIFootsteps::describe(engine::Type<Tarsel_AIFootsteps>& type)
{
    type.method("FootStrike", &Tarsel_AIFootsteps::FootStrike);
}

void Tarsel_AIFootsteps::onFirstFrame()
{
    m_go = object();
    if (const auto& collider = get<engine::Collider>())
        collider->setTrigger(true);
}

void Tarsel_AIFootsteps::onPhysicsStep()
{
    if (lastPlayed > 0)
        lastPlayed -= engine::deltaTime();
}

void Tarsel_AIFootsteps::onTriggerEnter(engine::Collider& other)
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    // Without a player, or before it has its physics, every layer counts as walkable and the steps
    // are still heard.
    const engine::LayerMask walkable =
        player && player->PPhysics ? player->PPhysics->WalkableLayer : engine::LayerMask::all();
    if (!walkable.contains(other.object().layer()) || lastPlayed > 0)
        return;
    FootStrike(other.object().tag());
    // Only the trigger path starts the wait. A direct call of FootStrike neither checks nor sets
    // it.
    lastPlayed = StepInterval;
}

void Tarsel_AIFootsteps::FootStrike(std::string_view)
{
    // m_go is set in onFirstFrame, so a strike before that is silent.
    if (!isPlaying() || !m_go)
        return;
    postSound("play_sx_npc_bluefairy_fs");
    postSound("play_sx_npc_enemy_bluefairy_walk_foley");
}

}
