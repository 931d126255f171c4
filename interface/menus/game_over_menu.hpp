#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Menu {

/// The screen that a death opens: reload, or leave for the main menu.
class Tarsel_GameOverMenu : public engine::Component {
public:
    static inline engine::Ref<Tarsel_GameOverMenu> Instance; ///< the first to reach its first frame

    static void describe(engine::Type<Tarsel_GameOverMenu>& type);

    void ShowMenu();

private:
    void onFirstFrame() override;
};

}
