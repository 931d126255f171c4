/*
 * Turns a drained amulet target on a creature into a hit on that creature's brain. Init and Loop
 * keep the target answering to the right glyph and switch its collider off after death, while each
 * creature's UnlockElement passes its own glyph number and damage to hit. Neither calls the base
 * version, so the target is not marked unlocked, no key is recorded, and it can be drained again.
 */
#include "world/mistic/story/creature_targets.hpp"

#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "engine/physics/collider.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Mistic {
namespace {

constexpr float DeathHit = 50;

}

// The Type chosen here lasts until Loop first finds the creature alive and sets Death.
void Tarsel_MisticCreatureTarget::Init()
{
    if (const Player::Tarsel_PlayerControl* player = Interaction::playerHub())
        Type = player->PAmulet ? player->PAmulet->GetSelectedGlyphId() : Glyphs::Death;
    _col = get<engine::Collider>();
}

// A missing creature or brain counts as not dead.
bool Tarsel_MisticCreatureTarget::creatureIsDead() const
{
    const engine::Ref<XUAI::XUAI>& creature = host();
    return creature && creature->Brain && creature->Brain->inFinalState();
}

void Tarsel_MisticCreatureTarget::Loop()
{
    const engine::Ref<XUAI::XUAI>& creature = host();
    if (!creature || !creature->Brain)
        return;
    if (!creatureIsDead()) {
        Type = Glyphs::Death;
        return;
    }
    if (_col && _col->enabled())
        _col->setEnabled(false);
}

void Tarsel_MisticCreatureTarget::hit(int glyphId, float damage) const
{
    const engine::Ref<XUAI::XUAI>& creature = host();
    const Player::Tarsel_PlayerControl* player = Interaction::playerHub();
    if (!creature || !creature->Brain)
        return;
    const engine::Ref<engine::Object> origin = player ? player->PComponents.PTransform : nullptr;
    creature->Brain->ReceiveDamage(Common::Tarsel_Damage{origin, glyphId, damage, 0});
}

// Names Tarsel_MisticObject as the base, since the class between them has no fields to register.
void Tarsel_MisitcBlueFairy::describe(engine::Type<Tarsel_MisitcBlueFairy>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("BlueFairyAI", &Tarsel_MisitcBlueFairy::BlueFairyAI);
}

// Death passes 50 as damage, another glyph 0, so the brain still learns of the hit.
void Tarsel_MisitcBlueFairy::UnlockElement()
{
    if (creatureIsDead())
        return;
    hit(static_cast<int>(Type), Type == Glyphs::Death ? DeathHit : 0.0f);
}

void Tarsel_MisticBurningCrimson::describe(engine::Type<Tarsel_MisticBurningCrimson>& type)
{
    type.base<Tarsel_MisticObject>();
    type.field("BurningCrimsonAI", &Tarsel_MisticBurningCrimson::BurningCrimsonAI);
}

void Tarsel_MisticBurningCrimson::UnlockElement()
{
    hit(0, 0);
}

}
