#pragma once

#include "engine/engine.hpp"

namespace Tarsel::IGUI {

/// The reader of taken objects, pages and glyph cards. While it is up the game shows an item.
class Tarsel_Message : public engine::Component {
public:
    static inline engine::Ref<Tarsel_Message> Instance;
    bool IsVisible = false;

    static void describe(engine::Type<Tarsel_Message>& type);

private:
    void onCreate() override;
};

}
