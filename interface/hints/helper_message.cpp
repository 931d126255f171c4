#include "interface/hints/helper_message.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "engine/ui/text.hpp"

namespace Tarsel::IGUI {

void Tarsel_HelperMessage::describe(engine::Type<Tarsel_HelperMessage>& type)
{
    type.field("SubtitleText", &Tarsel_HelperMessage::SubtitleText);
    type.field("TipText", &Tarsel_HelperMessage::TipText);
    type.field("InventoryHint", &Tarsel_HelperMessage::InventoryHint);
}

void Tarsel_HelperMessage::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_HelperMessage::ShowSubtitle(const std::string& text, float seconds)
{
    subtitle_.stop();
    subtitle_ = start(showFor(SubtitleText, text, seconds));
}

void Tarsel_HelperMessage::ShowTipText(const std::string& text, float seconds)
{
    tip_.stop();
    tip_ = start(showFor(TipText, text, seconds));
}

void Tarsel_HelperMessage::HideSubtitle()
{
    subtitle_.stop();
    if (SubtitleText) {
        SubtitleText->setText("");
        SubtitleText->object().setActive(false);
    }
}

void Tarsel_HelperMessage::KillAllMessages()
{
    HideSubtitle();
    tip_.stop();
    if (TipText) {
        TipText->setText("");
        TipText->object().setActive(false);
    }
}

void Tarsel_HelperMessage::ShowInventory(float seconds)
{
    const System::Tarsel_LanguageDefinition& language = texts();
    start(showFor(InventoryHint, language.Game_Options.Press + " " + language.Game_Instructions.Inventory, seconds));
}

engine::Routine Tarsel_HelperMessage::showFor(engine::Ref<engine::ui::Text> line, std::string text, float seconds)
{
    if (!line)
        co_return;
    line->setText(text);
    line->object().setActive(true);
    co_await engine::seconds(seconds);
    if (line) {
        line->setText("");
        line->object().setActive(false);
    }
}

}
