#include "interface/options/game_options.hpp"

#include "core/common.hpp"
#include "engine/ui/text.hpp"

namespace Tarsel::Menu {

void Tarsel_GameOptions::onCreate()
{
    Instance = *this;
}

void Tarsel_GameOptions::RenameTextsByLanguage()
{
    const auto& options = texts().Game_Options;
    for (const engine::Ref<engine::ui::Text>& text :
        engine::findComponents<engine::ui::Text>(engine::Inactive::Include)) {
        if (const std::string* value = System::textNamed(options, text->object().name())) {
            text->object().setActive(true);
            text->setText(*value);
        }
    }
}

}
