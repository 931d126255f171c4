#include "world/mistic/mistic_object.hpp"

#include "core/common.hpp"
#include "player/control/player_control.hpp"
#include "player/input/player_input.hpp"

namespace Tarsel::Mistic {

void Tarsel_MisticObject::describe(engine::Type<Tarsel_MisticObject>& type)
{
    type.field("GlyphId", &Tarsel_MisticObject::GlyphId);
    type.field("Type", &Tarsel_MisticObject::Type);
    type.readable("IsReceivingPower", &Tarsel_MisticObject::IsReceivingPower);
    type.readable("IsUnlocked", &Tarsel_MisticObject::IsUnlocked);
}

void Tarsel_MisticObject::UnlockElement()
{
    IsReceivingPower = false;
    IsUnlocked = true;
    if (const auto& player = Player::Tarsel_PlayerControl::Instance; player && player->PComponents.PInput)
        player->PComponents.PInput->VibrateForSeconds(1, 1, 0.3f);
    profiles().UnlockMisticElement(fmt::format("{}{}", GlyphId, engine::enumName(Type)));
}

}
