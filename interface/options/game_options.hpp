#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Menu {

/// The options screen over the settings record.
class Tarsel_GameOptions : public engine::Component {
public:
    static inline engine::Ref<Tarsel_GameOptions> Instance;

    /// Every text widget, hidden ones too, whose object is named like a text of the language record's options group
    /// shows that text. Each one found is switched on.
    void RenameTextsByLanguage();

private:
    void onCreate() override;
};

}
