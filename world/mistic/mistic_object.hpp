#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace Tarsel::Mistic {

/// What answers to the amulet's glyph power: the amulet's beam powers it while it rests on it with the right glyph
/// selected, and a full drain there unlocks it.
class Tarsel_MisticObject : public engine::Component {
public:
    int GlyphId = 0; ///< its number among the objects of its glyph
    System::Glyphs Type = System::Glyphs::Light; ///< the glyph that powers it
    bool IsReceivingPower = false;
    bool IsUnlocked = false;

    static void describe(engine::Type<Tarsel_MisticObject>& type);

    virtual void StartReceivingPower() { IsReceivingPower = true; }
    virtual void StopReceivingPower() { IsReceivingPower = false; }
    /// Rumbles, and records the unlock in the live profile.
    virtual void UnlockElement();
};

}
