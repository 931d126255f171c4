#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace Tarsel::Interaction {

/// A door of the house or the grounds, whose record in the profile says whether it is locked.
class Tarsel_Door : public engine::Component {
public:
    DoorId DoorID = DoorId::HouseAttic; ///< the index of its record in the profile

    static void describe(engine::Type<Tarsel_Door>& type) { type.field("DoorID", &Tarsel_Door::DoorID); }
};

}
