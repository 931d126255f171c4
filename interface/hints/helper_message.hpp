#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class CanvasGroup;
class Text;
}

namespace Tarsel::IGUI {

/// The short texts over the scene: the player's thought line, where subtitles show; the tip panel, one tip at a
/// time with one held back; the usage panels that teach a control; and the end-of-demo black screen.
class Tarsel_HelperMessage : public engine::Component {
public:
    enum class TipType { Amulet, Batteries, Exploration };

    static constexpr float TipFade = 0.5f;
    static constexpr float BlackFade = 0.2f;
    static constexpr float HeldTipRetry = 10; ///< seconds before a held-back tip tries again
    static constexpr float ThoughtFadeSpeed = 4; ///< alpha per second
    static constexpr float MovementShown = 15;
    static constexpr int ThoughtFontSize = 38;

    static inline engine::Ref<Tarsel_HelperMessage> Instance;

    engine::Ref<engine::ui::CanvasGroup> TipHelperCanvas; ///< its child 1 holds the tip text
    engine::Ref<engine::Object> UseHelperCanvas; ///< holds the usage panels
    engine::Ref<engine::ui::CanvasGroup> BlackScreenCanvas; ///< its child 0 is a closing text
    engine::Ref<engine::Object> _MSG_UsoMovement, _MSG_UsoAmuleto, _MSG_UsoLanterna, _MSG_UsoSimbolos,
        _MSG_UsoInventario, _MSG_UsoInteract, _MSG_UsoZoom, _MSG_UsoRun, _MSG_UsoHeal;
    engine::Ref<engine::Object> _MSG_PlayerThoughts;
    engine::Ref<engine::ui::CanvasGroup> playerThoughtsCanvasGroup; ///< from `_MSG_PlayerThoughts` when unset
    engine::Ref<engine::ui::Text> SubtitleText; ///< the thought line
    engine::Ref<engine::ui::Text> TipText; ///< from the tip panel when unset
    engine::Ref<engine::ui::Text> InventoryHint; ///< a lone line for the inventory's instruction, where no panel is
    float playerToughtsTimeOut = 3;

    static void describe(engine::Type<Tarsel_HelperMessage>& type);

    /// The thought line for that many seconds, in place of the one before.
    void ShowSubtitle(const std::string& msg, float duration);
    /// At once.
    void KillSubtitle();
    /// Empties the line, which then fades.
    void HideSubtitle();

    /// A text under 2 characters is no tip. While a tip is up the new one is held back, in place of any other.
    void ShowTipText(const std::string& text, float duration);
    void ShowTip(float duration, TipType tp);
    /// Fades the tip out, once it is fully in.
    void KillTip();

    void ShowMovement();
    void ShowAmulet(float duration);
    void ShowFlashLight(float duration);
    void ShowSymbols(float duration);
    void HideSymbols();
    void ShowInventory(float duration);
    void ShowInteract(float duration);
    void ShowZoom(float duration);
    void ShowRun(float duration);
    void ShowHeal(float duration);
    /// The amulet, flashlight, glyph, inventory, interact, run and zoom panels; not movement or heal.
    void KillAllMessages();
    void ShowBlackScreen();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    static engine::Ref<engine::ui::Text> getTextElement(int index, const engine::Ref<engine::Object>& panel);
    void usage(const engine::Ref<engine::Object>& panel, const std::string& action, const std::string& instruction,
        float duration);
    void displayDelayedTip();
    bool tipUp() const;
    void setThoughtAlpha(float alpha);
    engine::Routine showMessage(engine::Ref<engine::Object> panel, float seconds);
    engine::Routine waitShowComingSoon();
    engine::Routine FadeObject(
        float start, float end, float length, engine::Ref<engine::ui::CanvasGroup> obj, bool disableAfter);

    engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup;
    std::string m_savedTipText;
    float m_savedTipDuration = 0;
};

}
