/*
 * Multiplies a label's first-frame colour by one of its button's state colours, so that pointer,
 * selection and submit events show on the text. Button and text are looked up once, in
 * onFirstFrame; without a button the handlers do nothing, and without a text tint has no effect.
 */
#include "interface/menus/main_menu_button.hpp"

#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

void Tarsel_MainMenuButton::describe(engine::Type<Tarsel_MainMenuButton>& /*type*/) {}

void Tarsel_MainMenuButton::onFirstFrame()
{
    btn = get<engine::ui::Button>();
    m_text = object().getInChildren<engine::ui::Text>();
    if (m_text)
        baseColor = m_text->color();
    if (btn)
        m_interactableDelay = btn->interactable();
}

void Tarsel_MainMenuButton::onFrame()
{
    // Only while the switch differs from the first frame's; otherwise the last event's tint stays.
    if (btn && btn->interactable() != m_interactableDelay)
        tint(btn->interactable() ? btn->colors().normal : btn->colors().disabled);
}

void Tarsel_MainMenuButton::tint(engine::Color color)
{
    // Starts from baseColor, not from the current colour, so repeated tints do not build up: 0.8
    // times 0.5 gives 0.4 every time.
    if (m_text && btn)
        m_text->setColor(baseColor * color * btn->colors().multiplier);
}

void Tarsel_MainMenuButton::hover()
{
    if (!btn)
        return;
    if (!btn->interactable())
        return tint(btn->colors().disabled);
    tint(btn->colors().highlighted);
    postSound("play_sx_ui_hover");
}

void Tarsel_MainMenuButton::leave()
{
    if (btn)
        tint(btn->interactable() ? btn->colors().normal : btn->colors().disabled);
}

void Tarsel_MainMenuButton::press()
{
    if (btn)
        tint(btn->interactable() ? btn->colors().pressed : btn->colors().disabled);
}
