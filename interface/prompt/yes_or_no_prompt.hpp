#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Text;
}

namespace Tarsel::IGUI {

/// Asks a yes/no question, or offers a single Back or Skip button, on behalf of a scene object, and answers by
/// sending that object a method by name. The receiver need not have the method.
class Tarsel_YesOrNoPrompt : public engine::Component {
public:
    static inline engine::Ref<Tarsel_YesOrNoPrompt> Instance;

    bool CanControll = false;
    bool IsVisible = false;
    bool IsSkipButton = false; ///< the single button says Skip, not Back
    /// The asker reads "UI-ACCEPT" itself while this is shown; the secondary accept and cancel still answer. Each new
    /// showing clears it.
    bool LeavesAcceptToAsker = false;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<engine::ui::Text> BackText;
    engine::Ref<engine::ui::Text> Question;
    engine::Ref<engine::ui::Text> SkipText;
    engine::Ref<engine::Object> YesBtn;
    engine::Ref<engine::Object> NoBtn;
    engine::Ref<engine::Object> BackBtn;
    engine::Ref<engine::Object> SkipBtn;
    engine::Ref<engine::Object> QuestionPanel;
    engine::Ref<engine::Object> GOCallback;
    std::string CallbackMethod;

    static constexpr float FadeLength = 0.3f;
    static constexpr float AutoHideDelay = 4;
    static constexpr float LabelDelay = 0.8f;

    static void describe(engine::Type<Tarsel_YesOrNoPrompt>& type);

    /// The receiver's method takes one bool: true for yes.
    void ShowQuestion(
        const std::string& message, const engine::Ref<engine::Object>& go, const std::string& callbackMethod);
    /// The receiver's method takes no parameter.
    void ShowBackOnly(const engine::Ref<engine::Object>& go, const std::string& callbackMethod);
    /// The single button, labelled Skip or Back; an auto-hiding one goes by itself 4 s later. Nothing while the
    /// button is already up.
    void ShowSkipOnly(
        const engine::Ref<engine::Object>& go, const std::string& callbackMethod, bool isSkipText, bool isAutoHide);
    /// While the single button is up, changes its label, receiver and method through a short fade.
    void SwapButton(const engine::Ref<engine::Object>& go, const std::string& callbackMethod, bool isSkipText);
    /// Forgets the receiver and fades out.
    void HideQuestion();
    /// Every part hidden at once; the receiver stays.
    void HideSkipButton();

    // The answers, for the prompt's buttons.
    void AnswerYes();
    void AnswerNo();
    void GoBackCallback();
    /// The single button's press: as a cancel, which reaches the parameterless receiver.
    void PressSkip() { GoBackCallback(); }

    bool IsShowing() const { return IsVisible; }
    bool IsShowingSkip() const;
    bool isQuestion = true;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void setQText();
    void showButtons(bool question, bool back, bool skip, bool panel);
    void open(const engine::Ref<engine::Object>& go, const std::string& callbackMethod);
    void send(bool withAnswer, bool answer);
    engine::Routine FadeObject(float start, float end, float length, bool disableAfter, bool cc);
    engine::Routine swap(engine::Ref<engine::Object> go, std::string callbackMethod, bool isSkipText);

    bool inTransition = false;
    bool skipShown_ = false; ///< `SkipBtn` is active, also where the content has none
    engine::Ref<engine::ui::CanvasGroup> messageCanvas;
};

}
