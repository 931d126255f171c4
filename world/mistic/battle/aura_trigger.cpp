/*
 * Tells the player's state whether the player stands in the volume, and plays a sound while the
 * amulet charges there. The trigger events write the flag and onFrame reads it back.
 */
#include "world/mistic/battle/aura_trigger.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

void Tarsel_AuraTrigger::describe(engine::Type<Tarsel_AuraTrigger>& type)
{
    type.readable("m_inside", &Tarsel_AuraTrigger::m_inside);
}

void Tarsel_AuraTrigger::mark(engine::Collider& other, bool inside)
{
    if (Tarsel::Player::Tarsel_PlayerControl* player =
            Tarsel::isPlayer(other) ? Tarsel::Interaction::hubOf(other) : nullptr)
        player->PStates.IsInsideGlyphAura = inside;
}

void Tarsel_AuraTrigger::onFrame()
{
    const Tarsel::Player::Tarsel_PlayerControl* player = Tarsel::Interaction::playerHub();
    if (!player)
        return;
    const Tarsel::Player::PlayerStates& states = player->PStates;
    // Both flags are needed to start the sound, but only the end of charging stops it. m_inside
    // keeps each sound event from being posted every frame.
    if (states.IsInsideGlyphAura && states.IsAmuletCharging && !m_inside) {
        m_inside = true;
        postSound("play_sx_env_finalbattle_glyph_charge_up");
    } else if (m_inside && !states.IsAmuletCharging) {
        m_inside = false;
        postSound("stop_sx_env_finalbattle_glyph_charge_up");
    }
}
