/*
 * Registers with the engine the parts of the player that are set from outside, and keeps the
 * backpack's visibility in line with the profile. The sibling components and the body's renderers
 * are left out of the registration, since Tarsel_PlayerControl finds them itself when it starts.
 */
#include "player/control/player.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/renderer.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/input/player_input.hpp"
#include "player/movement/player_physics.hpp"

namespace Tarsel::Player {

// Only the settings are registered; the gaze in force is worked out by setUpEyes and moveEyes.
void Tarsel_Player::PlayerEyes::describe(engine::Type<PlayerEyes>& type)
{
    type.field("LeftEye", &PlayerEyes::LeftEye);
    type.field("RightEye", &PlayerEyes::RightEye);
    type.field("Enabled", &PlayerEyes::Enabled);
    type.field("MaxAngleHor", &PlayerEyes::MaxAngleHor);
    type.field("MaxAngleVer", &PlayerEyes::MaxAngleVer);
    type.field("RandomTime", &PlayerEyes::RandomTime);
    type.field("CenterTime", &PlayerEyes::CenterTime);
}

void Tarsel_Player::PlayerBackPack::describe(engine::Type<PlayerBackPack>& type)
{
    type.field("BackackGO", &PlayerBackPack::BackackGO);
}

void Tarsel_Player::PlayerBackPack::EnableBackPack(bool en)
{
    if (!BackackGO)
        return;
    if (BackackGO->activeSelf() != en)
        BackackGO->setActive(en);
    // Comes last so that the profile has the final word: EnableBackPack(true) without a collected
    // backpack ends with it hidden.
    if (!profiles().CollectedObject(ObjectId::Backpack))
        BackackGO->setActive(false);
}

// The references marked (hub) are not registered, because onFirstFrame looks them up and would
// overwrite a value from the scene.
void Tarsel_Player::PlayerComponents::describe(engine::Type<PlayerComponents>& type)
{
    type.field("RightHandAmuletAdj", &PlayerComponents::RightHandAmuletAdj);
    type.field("RightHandFlashAdj", &PlayerComponents::RightHandFlashAdj);
    type.field("LeftHandAdjustment", &PlayerComponents::LeftHandAdjustment);
    type.field("RightHandAmuletNew", &PlayerComponents::RightHandAmuletNew);
    type.field("LeftHandIkTarget", &PlayerComponents::LeftHandIkTarget);
    type.field("SpineAdjustment", &PlayerComponents::SpineAdjustment);
    type.field("SpineVertRot", &PlayerComponents::SpineVertRot);
    type.field("AmuletDirection", &PlayerComponents::AmuletDirection);
}

void Tarsel_Player::describe(engine::Type<Tarsel_Player>& type)
{
    type.field("PEyes", &Tarsel_Player::PEyes);
    type.field("PBackPack", &Tarsel_Player::PBackPack);
    type.field("PComponents", &Tarsel_Player::PComponents);
    type.field("PStates", &Tarsel_Player::PStates);
}

}
