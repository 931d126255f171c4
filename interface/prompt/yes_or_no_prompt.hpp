#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Text;
}

namespace Tarsel::IGUI {

/// Asks a yes/no question on behalf of a scene object, and answers by sending it a method with the answer.
class Tarsel_YesOrNoPrompt : public engine::Component {
public:
    static inline engine::Ref<Tarsel_YesOrNoPrompt> Instance;

    engine::Ref<engine::ui::Text> QuestionText;
    engine::Ref<engine::Object> SkipButton; ///< shown alone for a skip offer
    static constexpr float skipShowSeconds = 4;

    static void describe(engine::Type<Tarsel_YesOrNoPrompt>& type);

    /// The receiver need not have the method.
    void ShowQuestion(
        const std::string& question, const engine::Ref<engine::Object>& receiver, const std::string& method);
    bool IsShowing() const { return bool(receiver_) || !method_.empty(); }
    /// Only the skip button, which sends the method with no answer. An auto-hiding one goes by itself after 4 s.
    void ShowSkipOnly(
        const engine::Ref<engine::Object>& receiver, const std::string& method, bool isSkipText, bool isAutoHide);
    void HideSkipButton();
    bool IsShowingSkip() const { return skipShowing_; }
    /// Closes the question without an answer.
    void HideQuestion();

    // The answers, for the prompt's buttons.
    void AnswerYes() { answer(true); }
    void AnswerNo() { answer(false); }
    void PressSkip();

private:
    void onCreate() override;
    void answer(bool yes);
    engine::Routine autoHideSkip();

    engine::Ref<engine::Object> receiver_;
    std::string method_;
    engine::Ref<engine::Object> skipReceiver_;
    std::string skipMethod_;
    bool skipShowing_ = false;
    engine::RoutineHandle skipHiding_;
};

}
