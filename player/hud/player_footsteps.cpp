#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "player/control/player_control.hpp"
#include "player/hud/player_hud.hpp"
#include "player/movement/player_physics.hpp"

namespace Tarsel::Player {
namespace {

constexpr float StepGap = 0.3f; ///< seconds between two steps of one foot

/// The surface that a tag sounds as; empty leaves the switch as it was.
std::string_view surfaceOf(std::string_view tag)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Surfaces{{
        {"Concrete", "tile"},
        {"Dirty", "dirt"},
        {"Grass", "grass"},
        {"Terrain", ""},
        {"Gravel", "stone"},
        {"Metal", ""},
        {"Wood", "wood"},
        {"WoodStair", "wood"},
        {"Ceramic", "tile"},
        {"Carpet", "carpet"},
    }};
    const auto found = std::ranges::find(Surfaces, tag, &std::pair<std::string_view, std::string_view>::first);
    return found == Surfaces.end() ? std::string_view() : found->second;
}

}

void Tarsel_PlayerFootsteps::onFirstFrame()
{
    if (const auto collider = get<engine::Collider>())
        collider->setTrigger(true);
}

void Tarsel_PlayerFootsteps::onPhysicsStep()
{
    if (lastPlayed > 0)
        lastPlayed -= engine::Clock::PhysicsStep;
}

void Tarsel_PlayerFootsteps::onTriggerEnter(engine::Collider& other)
{
    const auto& hub = Tarsel_PlayerControl::Instance;
    const bool walkable = hub && hub->PPhysics && hub->PPhysics->WalkableLayer.contains(other.object().layer());
    if (!walkable || lastPlayed > 0)
        return;
    FootStrike(other.object().tag());
    lastPlayed = StepGap;
}

void Tarsel_PlayerFootsteps::FootStrike(const std::string& tag)
{
    const auto& hub = Tarsel_PlayerControl::Instance;
    if (!hub || !hub->PComponents.RigidBody)
        return;
    const engine::RigidBody& body = *hub->PComponents.RigidBody;
    const PlayerStates& states = hub->PStates;
    if (body.isSleeping() || (!states.IsChangingPosition && engine::length(body.velocity()) == 0))
        return;
    checkMaterial(tag);
    postSound(states.IsPlayerRunning() ? "play_sx_player_fs_run" : "play_sx_player_fs_walk");
    if (states.IsInsideGrassArea)
        postSound("play_sx_env_highgrass_rustle");
    if (states.IsInsidePuddleArea)
        postSound("play_sx_player_fs_layer_puddle_small");
}

void Tarsel_PlayerFootsteps::checkMaterial(const std::string& cTag)
{
    if (cTag == currentTag)
        return;
    currentTag = cTag;
    if (const std::string_view surface = surfaceOf(cTag); !surface.empty())
        engine::audio().setSwitch("fs_material", surface, object());
}

}
