#pragma once

#include "engine/engine.hpp"

namespace Tarsel::IGUI {

/// The glyph wheel, in which the player picks the amulet's glyph. The player's glyph-selection clip opens it.
class Tarsel_Symbols : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Symbols> Instance;
    bool CanControll = false; ///< it reads its input

    static void describe(engine::Type<Tarsel_Symbols>& type);

    void ShowSymbols();
    /// Lowers the player's amulet again.
    void HideSymbols();

private:
    void onCreate() override;
};

}
