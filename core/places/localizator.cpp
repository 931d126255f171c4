/*
 * Follows the player in and out of a trigger volume: entering sets the system's location, starts
 * the linked sound room and may show the combat tip, and leaving stops the room. The _entered flag
 * pairs the two, so that repeated events in one direction act once.
 */
#include "core/places/localizator.hpp"

#include "core/common.hpp"
#include "core/places/sound_room.hpp"
#include "core/system/system_states.hpp"
#include "engine/physics/collider.hpp"
#include "interface/hints/helper_message.hpp"

namespace Tarsel::System {
namespace {

constexpr std::string_view CombatTipKey = "CombatTip0";
constexpr float CombatTipSeconds = 15;

}

void Tarsel_Localizator::describe(engine::Type<Tarsel_Localizator>& type)
{
    type.field("DebugActive", &Tarsel_Localizator::DebugActive);
    type.field("ObjectLocation", &Tarsel_Localizator::ObjectLocation);
    type.field("SoundRoom", &Tarsel_Localizator::SoundRoom);
    type.readable("_entered", &Tarsel_Localizator::_entered);
}

void Tarsel_Localizator::onTriggerEnter(engine::Collider& other)
{
    // The player test comes first, so that another collider cannot set _entered.
    if (!isPlayer(other) || std::exchange(_entered, true))
        return;
    // A volume marked None leaves the last location in force.
    if (ObjectLocation != Location::None && Tarsel_SystemStates::Instance)
        Tarsel_SystemStates::Instance->SetLocation(ObjectLocation);
    if (SoundRoom)
        SoundRoom->Activate();
    Tarsel_ProfileManager& manager = profiles();
    if (ObjectLocation == Location::House_MainCorridor && !manager.VisualizedGuide(CombatTipKey)) {
        if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
            hints->ShowTipText(texts().Game_Tips.CombatTip, CombatTipSeconds);
        // Noted in the profile, so the tip is not shown again in this game.
        manager.VisualizeGuide(CombatTipKey);
    }
}

void Tarsel_Localizator::onTriggerExit(engine::Collider& other)
{
    // An exit without an entry before it does nothing. The location is not reset on leaving.
    if (!isPlayer(other) || !std::exchange(_entered, false))
        return;
    if (SoundRoom)
        SoundRoom->Deactivate();
}

}
