#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Puzzles {

/// The telephone. The phone-ring event tells it that a call is waiting.
class Tarsel_Puzzle_Phone : public engine::Component {
public:
    bool IsPhoneRingging = false; ///< the next pick-up of the receiver plays the ringing call

    static void describe(engine::Type<Tarsel_Puzzle_Phone>& type)
    {
        type.field("IsPhoneRingging", &Tarsel_Puzzle_Phone::IsPhoneRingging);
    }
};

}
