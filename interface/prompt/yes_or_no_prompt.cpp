/*
 * Shows a yes/no question or a lone Back or Skip button, and reports the outcome to a stored
 * object by method name. The Show methods set labels and buttons and end in open(), which keeps
 * the receiver and starts the fade-in; presses count once that fade has set CanControll. An answer
 * runs through send(), which calls the receiver, and then HideQuestion(), which forgets it and
 * fades out. The fades and onFrame() share CanControll and inTransition to decide whether a press
 * is taken.
 */
#include "interface/prompt/yes_or_no_prompt.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/system_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/common/screen_fade.hpp"
#include "interface/hints/helper_message.hpp"

namespace Tarsel::IGUI {
namespace {

void setLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

void setShown(const engine::Ref<engine::Object>& part, bool shown)
{
    if (part)
        part->setActive(shown);
}

}

// setQText and HideSkipButton are also the strings given to callLater() and cancelCalls(), so a
// rename has to change them here and there together.
void Tarsel_YesOrNoPrompt::describe(engine::Type<Tarsel_YesOrNoPrompt>& type)
{
    type.field("YesText", &Tarsel_YesOrNoPrompt::YesText);
    type.field("NoText", &Tarsel_YesOrNoPrompt::NoText);
    type.field("BackText", &Tarsel_YesOrNoPrompt::BackText);
    type.field("Question", &Tarsel_YesOrNoPrompt::Question);
    type.field("SkipText", &Tarsel_YesOrNoPrompt::SkipText);
    type.field("YesBtn", &Tarsel_YesOrNoPrompt::YesBtn);
    type.field("NoBtn", &Tarsel_YesOrNoPrompt::NoBtn);
    type.field("BackBtn", &Tarsel_YesOrNoPrompt::BackBtn);
    type.field("SkipBtn", &Tarsel_YesOrNoPrompt::SkipBtn);
    type.field("QuestionPanel", &Tarsel_YesOrNoPrompt::QuestionPanel);
    type.readable("CanControll", &Tarsel_YesOrNoPrompt::CanControll);
    type.readable("IsVisible", &Tarsel_YesOrNoPrompt::IsVisible);
    type.readable("IsSkipButton", &Tarsel_YesOrNoPrompt::IsSkipButton);
    type.readable("IsShowing", &Tarsel_YesOrNoPrompt::IsShowing);
    type.readable("IsShowingSkip", &Tarsel_YesOrNoPrompt::IsShowingSkip);
    type.method("AnswerYes", &Tarsel_YesOrNoPrompt::AnswerYes);
    type.method("AnswerNo", &Tarsel_YesOrNoPrompt::AnswerNo);
    type.method("GoBackCallback", &Tarsel_YesOrNoPrompt::GoBackCallback);
    type.method("PressSkip", &Tarsel_YesOrNoPrompt::PressSkip);
    type.method("HideQuestion", &Tarsel_YesOrNoPrompt::HideQuestion);
    type.method("HideSkipButton", &Tarsel_YesOrNoPrompt::HideSkipButton);
    type.method("setQText", &Tarsel_YesOrNoPrompt::setQText);
}

void Tarsel_YesOrNoPrompt::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_YesOrNoPrompt::onFirstFrame()
{
    messageCanvas = get<engine::ui::CanvasGroup>();
    if (messageCanvas) {
        messageCanvas->setAlpha(0);
        messageCanvas->setResponsive(false);
    }
    enableCanvas(object(), false);
    showButtons(false, false, false, false);
    setShown(QuestionPanel, true);
    callLater("setQText", LabelDelay);
}

void Tarsel_YesOrNoPrompt::setQText()
{
    if (!System::Tarsel_SystemManager::Instance)
        return;
    const auto& options = texts().Game_Options;
    setLabel(YesText, options.Yes);
    setLabel(NoText, options.No);
    setLabel(BackText, options.Back);
    setLabel(SkipText, options.Skip);
}

// Both flags are needed: a fade-out clears IsVisible but leaves skipShown_ set, so skipShown_
// alone would still report a button that has faded away.
bool Tarsel_YesOrNoPrompt::IsShowingSkip() const
{
    return IsVisible && skipShown_;
}

// Harm comes first, then accept, then cancel, and at most one of them acts in a frame. While
// swap() fades the old button out CanControll is still true, so there inTransition is what holds
// presses back.
void Tarsel_YesOrNoPrompt::onFrame()
{
    if (!CanControll)
        return;
    if (playerIsDeadOrHurt() && !inTransition) {
        // Hurt while asked: a living player has said no, so the asker leaves its waiting state.
        if (isQuestion && !playerIsDead())
            AnswerNo();
        else
            HideQuestion();
        return;
    }
    const engine::Input& input = engine::input();
    if ((input.pressed("UI-ACCEPT") && !LeavesAcceptToAsker) || input.pressed("UI-ACCEPT-SECONDARY")
        || (isQuestion && input.pressed("Interact"))) {
        if (!inTransition)
            AnswerYes();
        return;
    }
    if (input.pressed("UI-CANCEL") && !inTransition)
        isQuestion ? AnswerNo() : GoBackCallback();
}

// Without a receiver nothing is sent, but the prompt still closes. withAnswer picks the form of
// the call: send(true, false) passes one bool that is false, while send(false, false) passes no
// argument and ignores the second value.
void Tarsel_YesOrNoPrompt::send(bool withAnswer, bool answer)
{
    if (GOCallback && (withAnswer || !CallbackMethod.empty())) {
        // Copies: the receiver may open a new prompt inside its answer.
        const engine::Ref<engine::Object> receiver = GOCallback;
        const std::string method = CallbackMethod;
        if (withAnswer)
            receiver->send(method, answer);
        else
            receiver->send(method);
    }
    HideQuestion();
}

void Tarsel_YesOrNoPrompt::AnswerYes()
{
    send(true, true);
}

void Tarsel_YesOrNoPrompt::AnswerNo()
{
    send(true, false);
}

void Tarsel_YesOrNoPrompt::GoBackCallback()
{
    send(false, false);
}

void Tarsel_YesOrNoPrompt::HideQuestion()
{
    cancelCalls("HideSkipButton");
    GOCallback = nullptr;
    CallbackMethod.clear();
    // Dropped before the fade starts, so a second press during the 0.3 s fade-out cannot answer
    // again.
    CanControll = false;
    LeavesAcceptToAsker = false;
    start(FadeObject(1, 0, FadeLength, true, false));
}

void Tarsel_YesOrNoPrompt::showButtons(bool question, bool back, bool skip, bool panel)
{
    setShown(YesBtn, question);
    setShown(NoBtn, question);
    setShown(BackBtn, back);
    setShown(SkipBtn, skip);
    skipShown_ = skip;
    setShown(QuestionPanel, panel);
}

// The shared last step of the Show methods, run after labels and buttons are set because the
// canvas is switched on here. IsVisible is true from the start of the fade-in, CanControll only
// from its end. An asker that wants LeavesAcceptToAsker has to set it after the Show call.
void Tarsel_YesOrNoPrompt::open(const engine::Ref<engine::Object>& go, const std::string& callbackMethod)
{
    // A prompt shown anew is not blanked by an earlier one's auto-hide.
    cancelCalls("HideSkipButton");
    enableCanvas(object(), true);
    IsVisible = true;
    LeavesAcceptToAsker = false;
    GOCallback = go;
    CallbackMethod = callbackMethod;
    start(FadeObject(0, 1, FadeLength, false, true));
}

void Tarsel_YesOrNoPrompt::ShowQuestion(
    const std::string& message, const engine::Ref<engine::Object>& go, const std::string& callbackMethod)
{
    setQText();
    IsSkipButton = false;
    isQuestion = true;
    showButtons(true, false, false, true);
    if (const auto& hints = Tarsel_HelperMessage::Instance)
        hints->KillAllMessages();
    setLabel(Question, message);
    open(go, callbackMethod);
}

void Tarsel_YesOrNoPrompt::ShowBackOnly(const engine::Ref<engine::Object>& go, const std::string& callbackMethod)
{
    setQText();
    isQuestion = false;
    IsSkipButton = false;
    setLabel(Question, "");
    showButtons(false, true, false, true);
    open(go, callbackMethod);
}

void Tarsel_YesOrNoPrompt::ShowSkipOnly(
    const engine::Ref<engine::Object>& go, const std::string& callbackMethod, bool isSkipText, bool isAutoHide)
{
    if (IsShowingSkip())
        return;
    setQText();
    // Must follow setQText(), which has just written the Skip word into this label and would
    // otherwise undo a Back label.
    if (System::Tarsel_SystemManager::Instance)
        setLabel(SkipText, isSkipText ? texts().Game_Options.Skip : texts().Game_Options.Back);
    isQuestion = false;
    IsSkipButton = isSkipText;
    setLabel(Question, "");
    showButtons(false, false, true, false);
    open(go, callbackMethod);
    if (isAutoHide)
        callLater("HideSkipButton", AutoHideDelay);
}

void Tarsel_YesOrNoPrompt::SwapButton(
    const engine::Ref<engine::Object>& go, const std::string& callbackMethod, bool isSkipText)
{
    if (skipShown_ && IsSkipButton == isSkipText)
        return;
    start(swap(go, callbackMethod, isSkipText));
}

// The arguments are taken by value because the routine outlives the call that started it. The fade
// clears IsVisible and HideSkipButton() clears skipShown_, so ShowSkipOnly() does not take its
// early return.
engine::Routine Tarsel_YesOrNoPrompt::swap(engine::Ref<engine::Object> go, std::string callbackMethod, bool isSkipText)
{
    co_await FadeObject(1, 0, FadeLength, true, false);
    HideSkipButton();
    ShowSkipOnly(go, callbackMethod, isSkipText, false);
}

// Running fades are stopped first, so that none changes the alpha or the flags afterwards. A
// stopped fade does not reach its own last lines, which is why inTransition is reset here.
void Tarsel_YesOrNoPrompt::HideSkipButton()
{
    stopRoutines();
    cancelCalls("HideSkipButton");
    showButtons(false, false, false, false);
    enableCanvas(object(), false);
    IsVisible = false;
    inTransition = false;
}

// Moves the alpha to its end value, then settles the flags. With (0, 1, 0.3, false, true) the
// alpha reaches 1 and CanControll turns true; with (1, 0, 0.3, true, false) it reaches 0, the
// canvas goes off and IsVisible turns false.
engine::Routine Tarsel_YesOrNoPrompt::FadeObject(float start, float end, float length, bool disableAfter, bool cc)
{
    inTransition = true;
    if (!messageCanvas)
        messageCanvas = get<engine::ui::CanvasGroup>();
    // Without a group of its own the prompt still opens and closes, only without the fade.
    if (messageCanvas) {
        wakeGroup(*messageCanvas);
        if (messageCanvas->alpha() != end)
            co_await fadeAlpha(messageCanvas, start, end, length);
        // Tested again because the group may have gone while the routine was waiting.
        if (messageCanvas)
            messageCanvas->setAlpha(end);
    } else {
        co_await engine::endOfFrame();
    }
    if (disableAfter) {
        enableCanvas(object(), false);
        if (messageCanvas)
            messageCanvas->setResponsive(false);
    }
    inTransition = false;
    CanControll = cc;
    if (!cc) {
        enableCanvas(object(), false);
        IsVisible = false;
    }
}

}
