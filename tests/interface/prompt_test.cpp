/*
 * Checks the prompt in its three modes: a yes-or-no question, a back button and a skip button. The
 * prompt keeps a receiver and a method name and sends the answer there, which a test component
 * records in order. Keys count only once the fade-in is over, so most tests ask, wait for
 * CanControll and then press. The prompt stays visible until its fade-out ends, and tests that ask
 * again let it run out first.
 */
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using IGUI::Tarsel_YesOrNoPrompt;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Asks, and keeps its answers as "yes", "no" or "plain".
class Asker : public engine::Component {
public:
    std::vector<std::string> answers;
    // Runs once inside the next Answer call, so that a test can act while the prompt is still
    // handling that answer.
    std::function<void()> inAnswer;

    static void describe(engine::Type<Asker>& type)
    {
        type.method("Answer", &Asker::Answer);
        type.method("Back", &Asker::Back);
    }

    void Answer(bool yes)
    {
        answers.emplace_back(yes ? "yes" : "no");
        // Emptied before it is called, so an answer given from within it does not run it again.
        if (inAnswer)
            std::exchange(inAnswer, nullptr)();
    }
    void Back() { answers.emplace_back("plain"); }
};

class Prompt : public test::CoreTest {
protected:
    Prompt()
    {
        types.add<Asker>();
        add(R"(
Prompt:
  Canvas: {}
  CanvasGroup: {}
  Tarsel_YesOrNoPrompt: {Question: ./Panel/Question, QuestionPanel: ./Panel, YesBtn: ./Panel/Yes, NoBtn: ./Panel/No,
    BackBtn: ./Panel/Back, SkipBtn: ./Skip, SkipText: ./Skip/Label}
  children:
    Panel: {children: {Question: {Text: {}}, Yes: {}, No: {}, Back: {}}}
    Skip: {children: {Label: {Text: {}}}}
)");
        add("Asker: {Asker: {}}");
        frames();
    }

    Tarsel_YesOrNoPrompt& prompt() { return *Tarsel_YesOrNoPrompt::Instance; }
    Asker& asker() { return *find<Asker>("Asker"); }
    float alpha() { return find<engine::ui::CanvasGroup>("Prompt")->alpha(); }
    bool shown(std::string_view part) { return find(std::string("Prompt/") + std::string(part))->activeInHierarchy(); }
    void press(std::string_view action)
    {
        engine::input().feedPress(action);
        frames(2);
    }
    void ask() { prompt().ShowQuestion("Leave the house?", find("Asker"), "Answer"); }
    // CanControll turns true when the fade-in ends; a key pressed earlier would be dropped and the
    // test would see no answer.
    void waitUp()
    {
        ASSERT_TRUE(playUntil([&] { return prompt().CanControll; }, 1));
    }
};

TEST_F(Prompt, EachModeShowsItsButtonsAndItsKeysAnswerAsTheModeSays)
{
    struct Case {
        const char* mode;
        const char* key;
        std::vector<std::string> answers;
    };
    // Interact answers a question only. In the back and skip modes accept and cancel do the same
    // thing, as there is just one answer to give.
    const std::vector<Case> cases{
        {"question", "UI-ACCEPT", {"yes"}},
        {"question", "UI-ACCEPT-SECONDARY", {"yes"}},
        {"question", "Interact", {"yes"}},
        {"question", "UI-CANCEL", {"no"}},
        {"back", "UI-ACCEPT", {"plain"}},
        {"back", "UI-CANCEL", {"plain"}},
        {"back", "Interact", {}},
        {"skip", "UI-ACCEPT", {"plain"}},
        {"skip", "UI-CANCEL", {"plain"}},
        {"skip", "Interact", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.key);
        const std::string mode = c.mode;
        if (mode == "question")
            ask();
        else if (mode == "back")
            prompt().ShowBackOnly(find("Asker"), "Back");
        else
            prompt().ShowSkipOnly(find("Asker"), "Back", true, false);
        EXPECT_EQ(shown("Panel/Yes"), mode == "question");
        EXPECT_EQ(shown("Panel/Back"), mode == "back");
        EXPECT_EQ(shown("Skip"), mode == "skip");
        EXPECT_EQ(shown("Panel"), mode != "skip");
        // The question text must be blank in the other modes, though the prompt is reused and the
        // cases before have set it.
        EXPECT_EQ(
            find<engine::ui::Text>("Prompt/Panel/Question")->text(), mode == "question" ? "Leave the house?" : "");
        waitUp();
        press(c.key);
        EXPECT_EQ(asker().answers, c.answers);
        asker().answers.clear();
        // Needed for the cases in which Interact gave no answer and the prompt is still up. The
        // wait lets it fade out before the next case.
        prompt().HideQuestion();
        play(0.4f);
        EXPECT_FALSE(prompt().IsVisible);
    }
}

TEST_F(Prompt, KeysDuringTheFadeInAreIgnoredAndTheFadeRunsItsLength)
{
    ask();
    EXPECT_TRUE(prompt().IsVisible);
    EXPECT_EQ(alpha(), 0);
    // Halfway through a fade of about 0.3 s, so the alpha has to lie around the middle.
    play(0.15f);
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.7f);
    press("UI-ACCEPT");
    EXPECT_THAT(asker().answers, IsEmpty());
    play(0.2f);
    EXPECT_EQ(alpha(), 1);
    press("UI-CANCEL");
    EXPECT_THAT(asker().answers, ElementsAre("no"));
    EXPECT_TRUE(prompt().IsVisible) << "fading out";
    play(0.35f);
    EXPECT_FALSE(prompt().IsVisible);
    EXPECT_FALSE(find<engine::ui::Canvas>("Prompt")->enabled());
}

TEST_F(Prompt, AFadeToTheAlphaItHasAlreadyEndsInTheCallThatStartsIt)
{
    ask();
    waitUp();
    // Puts the alpha where the fade-out would end. Nothing is left to fade, so IsVisible must be
    // false without a frame passing.
    find<engine::ui::CanvasGroup>("Prompt")->setAlpha(0);
    prompt().HideQuestion();
    EXPECT_FALSE(prompt().IsVisible);
}

TEST_F(Prompt, AQuestionAskedInsideAnAnswerIsClosedByThatAnswer)
{
    ask();
    waitUp();
    asker().inAnswer = [&] { prompt().ShowQuestion("Again?", find("Asker"), "Answer"); };
    prompt().AnswerYes();
    // The prompt clears its receiver after the answer has been delivered, which also drops the one
    // set by the inner question; the fade-out then closes both.
    EXPECT_EQ(prompt().GOCallback, nullptr);
    play(0.4f);
    EXPECT_FALSE(prompt().IsVisible);
}

TEST_F(Prompt, AHurtPlayerSaysNoToAQuestionAndADeadOneLeavesItUnanswered)
{
    add("Player: {Tarsel_PlayerControl: {}}");
    frames();
    auto& hub = *Player::Tarsel_PlayerControl::Instance;
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "hurt");
        ask();
        waitUp();
        // Damage counts as a "no", while death closes the prompt and sends nothing. Both take
        // effect from the player's state, without a key.
        hub.PStates.IsRecivingDamage = !dead;
        hub.PStates.IsDead = dead;
        frames();
        EXPECT_EQ(asker().answers, dead ? std::vector<std::string>{} : std::vector<std::string>{"no"});
        play(0.4f);
        EXPECT_FALSE(prompt().IsVisible);
        // Clears the state so that the next question is not closed by it as well.
        hub.PStates = {};
        asker().answers.clear();
    }
}

TEST_F(Prompt, TheAutoHideBlanksOnlyItsOwnSkipButtonAndAcceptStillSkipsAfterIt)
{
    // The third argument picks the skip label, the fourth the auto-hide. The second call asks for
    // another method, yet the answer below is "plain", so the first receiver was kept.
    prompt().ShowSkipOnly(find("Asker"), "Back", true, true);
    prompt().ShowSkipOnly(find("Asker"), "Answer", false, false);
    EXPECT_TRUE(prompt().IsSkipButton) << "a second offer while one is up does nothing";
    // Just past the auto-hide time. The button and IsVisible go, but the receiver stays, so accept
    // still reaches Back.
    play(4.1f);
    EXPECT_FALSE(shown("Skip"));
    EXPECT_FALSE(prompt().IsVisible);
    press("UI-ACCEPT");
    EXPECT_THAT(asker().answers, ElementsAre("plain"));

    // Hidden after 1 s, with the question asked at 1.5 s. The 4 s played after that run past the
    // moment when the skip's auto-hide would have fallen due.
    prompt().ShowSkipOnly(find("Asker"), "Back", true, true);
    play(1);
    prompt().HideQuestion();
    play(0.5f);
    ask();
    play(4);
    EXPECT_TRUE(prompt().IsVisible) << "a question shown after the skip is not blanked by its auto-hide";
    EXPECT_TRUE(shown("Panel/Yes"));
}

TEST_F(Prompt, ASwapChangesTheLabelAndReceiverThroughAShortFade)
{
    prompt().ShowSkipOnly(find("Asker"), "Answer", true, false);
    waitUp();
    // Asks for the label already shown, so the whole swap is dropped and neither receiver nor
    // method changes.
    prompt().SwapButton(find("Prompt"), "Nothing", true);
    EXPECT_EQ(prompt().CallbackMethod, "Answer") << "the label already shows";
    // The other label this time. The 0.6 s cover the fade out and in again, after which accept
    // goes to the new method.
    prompt().SwapButton(find("Asker"), "Back", false);
    play(0.6f);
    EXPECT_TRUE(prompt().IsShowingSkip());
    EXPECT_FALSE(prompt().IsSkipButton);
    EXPECT_EQ(prompt().CallbackMethod, "Back");
    press("UI-ACCEPT");
    EXPECT_THAT(asker().answers, ElementsAre("plain"));
}

}
