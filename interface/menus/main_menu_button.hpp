/*
 * Declares a listener that leads six pointer, selection and submit events into three handlers,
 * which colour the text through tint, so pointing and selecting look alike.
 */
#pragma once

#include "engine/engine.hpp"
#include "engine/ui/events.hpp"

namespace engine::ui {
class Button;
class Text;
}

/// Tints a menu button's label with the button's colours as it is pointed at, pressed and selected.
class Tarsel_MainMenuButton : public engine::Component, public engine::ui::Listener {
public:
    static void describe(engine::Type<Tarsel_MainMenuButton>& type);

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onPointerEnter(const engine::ui::PointerEvent&) override { hover(); }
    void onPointerExit(const engine::ui::PointerEvent&) override { leave(); }
    void onPointerDown(const engine::ui::PointerEvent&) override { press(); }
    void onSelect() override { hover(); }
    void onDeselect() override { leave(); }
    void onSubmit() override { press(); }

    void hover();
    void leave();
    void press();
    void tint(engine::Color color);

    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Text> m_text;
    engine::Color baseColor;
    // Holds the button's interactable state as found on the first frame, not a time; onFrame tints
    // again while the current state differs.
    bool m_interactableDelay = false;
};
