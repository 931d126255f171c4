#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Common {

/// One hit, built by whoever deals it and passed by value: to the player's damage entries, or to a creature's brain.
struct Tarsel_Damage {
    engine::Ref<engine::Object> Origin; ///< the attacker, whose forward tells from which side the hit came
    int GlyphId = 0; ///< of a glyph hit on a creature; 0 on the player
    float Damage = 0; ///< health points
    int DamageId = 0; ///< the reaction the attacker asks for

    static void describe(engine::Type<Tarsel_Damage>& type);
};

}
