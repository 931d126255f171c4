#include "interface/prompt/yes_or_no_prompt.hpp"

#include "core/instance.hpp"
#include "engine/ui/text.hpp"

namespace Tarsel::IGUI {

void Tarsel_YesOrNoPrompt::describe(engine::Type<Tarsel_YesOrNoPrompt>& type)
{
    type.field("QuestionText", &Tarsel_YesOrNoPrompt::QuestionText);
    type.method("AnswerYes", &Tarsel_YesOrNoPrompt::AnswerYes);
    type.method("AnswerNo", &Tarsel_YesOrNoPrompt::AnswerNo);
    type.field("SkipButton", &Tarsel_YesOrNoPrompt::SkipButton);
    type.method("PressSkip", &Tarsel_YesOrNoPrompt::PressSkip);
    type.readable("IsShowingSkip", &Tarsel_YesOrNoPrompt::IsShowingSkip);
    type.readable("IsShowing", &Tarsel_YesOrNoPrompt::IsShowing);
}

void Tarsel_YesOrNoPrompt::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_YesOrNoPrompt::ShowQuestion(
    const std::string& question, const engine::Ref<engine::Object>& receiver, const std::string& method)
{
    receiver_ = receiver;
    method_ = method;
    if (QuestionText) {
        QuestionText->setText(question);
        QuestionText->object().setActive(true);
    }
}

void Tarsel_YesOrNoPrompt::answer(bool yes)
{
    const engine::Ref<engine::Object> receiver = std::exchange(receiver_, nullptr);
    const std::string method = std::exchange(method_, {});
    if (QuestionText)
        QuestionText->object().setActive(false);
    if (receiver && !method.empty())
        receiver->send(method, yes);
}

void Tarsel_YesOrNoPrompt::HideQuestion()
{
    receiver_ = nullptr;
    method_.clear();
    if (QuestionText)
        QuestionText->object().setActive(false);
}

void Tarsel_YesOrNoPrompt::ShowSkipOnly(
    const engine::Ref<engine::Object>& receiver, const std::string& method, bool /*isSkipText*/, bool isAutoHide)
{
    skipReceiver_ = receiver;
    skipMethod_ = method;
    skipShowing_ = true;
    if (SkipButton)
        SkipButton->setActive(true);
    skipHiding_.stop();
    if (isAutoHide)
        skipHiding_ = start(autoHideSkip());
}

engine::Routine Tarsel_YesOrNoPrompt::autoHideSkip()
{
    co_await engine::seconds(skipShowSeconds);
    HideSkipButton();
}

void Tarsel_YesOrNoPrompt::HideSkipButton()
{
    skipHiding_.stop();
    skipShowing_ = false;
    if (SkipButton)
        SkipButton->setActive(false);
}

void Tarsel_YesOrNoPrompt::PressSkip()
{
    if (!skipShowing_)
        return;
    const engine::Ref<engine::Object> receiver = std::exchange(skipReceiver_, nullptr);
    const std::string method = std::exchange(skipMethod_, {});
    HideSkipButton();
    if (receiver && !method.empty())
        receiver->send(method);
}

}
