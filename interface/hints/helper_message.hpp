#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Text;
}

namespace Tarsel::IGUI {

/// The short texts over the scene: the player's thought line, where subtitles show, and the tip panel.
class Tarsel_HelperMessage : public engine::Component {
public:
    static inline engine::Ref<Tarsel_HelperMessage> Instance;

    engine::Ref<engine::ui::Text> SubtitleText;
    engine::Ref<engine::ui::Text> TipText;
    engine::Ref<engine::ui::Text> InventoryHint; ///< how to open the inventory

    static void describe(engine::Type<Tarsel_HelperMessage>& type);

    /// For that many seconds, in place of the one before.
    void ShowSubtitle(const std::string& text, float seconds);
    void ShowTipText(const std::string& text, float seconds);
    void HideSubtitle();
    /// As HideSubtitle: the voice lines' subtitle goes at once.
    void KillSubtitle() { HideSubtitle(); }
    /// Every text of the panel: subtitle and tip.
    void KillAllMessages();
    /// The hint that tells how the inventory opens.
    void ShowInventory(float seconds);

private:
    void onCreate() override;

    engine::Routine showFor(engine::Ref<engine::ui::Text> line, std::string text, float seconds);

    engine::RoutineHandle subtitle_;
    engine::RoutineHandle tip_;
};

}
