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

    static void describe(engine::Type<Tarsel_YesOrNoPrompt>& type);

    /// The receiver need not have the method.
    void ShowQuestion(
        const std::string& question, const engine::Ref<engine::Object>& receiver, const std::string& method);
    bool IsShowing() const { return bool(receiver_) || !method_.empty(); }

    // The answers, for the prompt's buttons.
    void AnswerYes() { answer(true); }
    void AnswerNo() { answer(false); }

private:
    void onCreate() override;
    void answer(bool yes);

    engine::Ref<engine::Object> receiver_;
    std::string method_;
};

}
