/*
 * Registers each field of a hit with the engine under the name it has in code.
 */
#include "player/common/damage.hpp"

namespace Tarsel::Common {

void Tarsel_Damage::describe(engine::Type<Tarsel_Damage>& type)
{
    type.field("Origin", &Tarsel_Damage::Origin);
    type.field("GlyphId", &Tarsel_Damage::GlyphId);
    type.field("Damage", &Tarsel_Damage::Damage);
    type.field("DamageId", &Tarsel_Damage::DamageId);
}

}
