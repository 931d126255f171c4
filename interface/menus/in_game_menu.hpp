#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Menu {

/// The pause menu: continue, options, or leave for the main menu.
class Tarsel_InGameMenu : public engine::Component {
public:
    static inline engine::Ref<Tarsel_InGameMenu> Instance; ///< the first to reach its first frame

    static void describe(engine::Type<Tarsel_InGameMenu>& type);

    void ShowMenu();

private:
    void onFirstFrame() override;
};

}
