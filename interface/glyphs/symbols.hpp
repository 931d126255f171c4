#pragma once

#include "engine/engine.hpp"

namespace Tarsel::IGUI {

/// The wheel on which the player picks the amulet's glyph: eight slots around the centre of the screen. The game is
/// in Glyphs while it is up.
class Tarsel_Symbols : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Symbols> Instance;

    bool CanControll = false;

    static void describe(engine::Type<Tarsel_Symbols>& type);

    void ShowSymbols();
    void HideSymbols();
    void HoverGlyph(int index);
    void UnHoverGlyph();
    void SelectSymbol();
};

}
