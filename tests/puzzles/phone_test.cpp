/*
 * Works the telephone as a player would: pick up, wait for the dial tone, press keys, call, and
 * hang up or skip. Two states are followed side by side: Status says whether the puzzle is being
 * played, PhoneSt what the line is doing. Keys count only after the dial tone, so the tests go
 * through pickUp() before dial(). The tests cover unregistered numbers, the two that answer with a
 * string and a song, the incoming call, and the Christmas code.
 */
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "puzzles/phone/puzzle_phone.hpp"
#include "tests/puzzles/item_puzzle_test.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Interaction::ObjectId;
using Phone = Tarsel_Puzzle_Phone::PhoneStatus;
using Status = Tarsel_Puzzle::PuzzleStatus;
using testing::Contains;
using testing::Not;

namespace {

class Telephone : public test::ItemPuzzleTest {
protected:
    Telephone()
    {
        // The keys are appended to the end of the scene text with ten spaces of indent, which puts
        // them under the Keypad's children. Keypad therefore has to stay the last entry of the
        // text.
        std::string keys;
        for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Call", "End"})
            keys += fmt::format("          \"Key {}\": {{Button: {{}}}}\n", key);
        house(R"(
  Phone:
    position: [0, 0, 3]
    Tarsel_Puzzle_Phone:
      PuzzleUI: ./Keypad
      Buttons: ["./Keypad/Key 1", "./Keypad/Key 2", "./Keypad/Key 3", "./Keypad/Key 4", "./Keypad/Key 5", "./Keypad/Key 6",
        "./Keypad/Key 7", "./Keypad/Key 8", "./Keypad/Key 9", "./Keypad/Key 0", "./Keypad/Key Call", "./Keypad/Key End"]
      UiText: ./Display
      DisableOnStartPuzzle: [./Receiver]
    children:
      Receiver: {}
      Display: {Text: {}}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
      Keypad:
        children:
)" + keys);
    }

    Tarsel_Puzzle_Phone& phone() { return *find<Tarsel_Puzzle_Phone>("Phone"); }
    std::string display() { return find<engine::ui::Text>("Phone/Display")->text(); }

    void key(std::string_view name)
    {
        find<engine::ui::Button>(std::string("Phone/Keypad/Key ") + std::string(name))->clicked();
    }

    /// The receiver up, and the dial tone there.
    void pickUp()
    {
        press("Interact");
        // Both states are needed: PhoneSt is also Idle when the receiver is down, so alone it
        // could end the wait before the phone was picked up. A failed ASSERT leaves just this
        // helper, and the calling test goes on.
        ASSERT_TRUE(playUntil([&] { return phone().PhoneSt == Phone::Idle && phone().Status == Status::Running; }, 2));
    }

    void dial(std::string_view number)
    {
        for (char digit : number)
            key(std::string(1, digit));
        key("Call");
    }

    /// The number gave the busy tone and the phone is ready again, with the number gone.
    void expectBusy(std::string_view number)
    {
        SCOPED_TRACE(number);
        dial(number);
        play(1.15f);
        EXPECT_THAT(heardSince(), Contains("play_sx_int_telephonepuzzle_busy on Phone"));
        play(2.5f);
        EXPECT_EQ(phone().PhoneSt, Phone::Idle);
        EXPECT_EQ(display(), "");
    }
};

// Also covers the edges of typing: a key before the dial tone is ignored, End wipes the digits but
// leaves the phone in Typing, and Call on an empty display does nothing.
TEST_F(Telephone, OnlyWholeRegisteredNumbersConnect)
{
    visitAndSettle();
    press("Interact");
    play(0.25f);
    EXPECT_EQ(phone().Status, Status::Running);
    EXPECT_FALSE(find("Phone/Receiver")->activeSelf());
    key("1");
    EXPECT_EQ(display(), "") << "no keys before the dial tone";
    ASSERT_TRUE(playUntil([&] { return phone().PhoneSt == Phone::Idle; }, 1.5f));

    key("5");
    key("End");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(phone().PhoneSt, Phone::Typing);
    key("Call");
    EXPECT_EQ(phone().PhoneSt, Phone::Typing) << "nothing to call";
    // The first two are the registered 1217 with a digit added in front or behind, so a match on
    // part of the number would connect them. 1225 is answered in the Christmas scene, not in this
    // one.
    for (const char* number : {"01217", "12170", "1225", "555"})
        expectBusy(number);

    press("UI-CANCEL");
    play(0.25f);
    EXPECT_EQ(phone().Status, Status::Idle);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_TRUE(find("Phone/Receiver")->activeSelf());
    EXPECT_THAT(heardSince(), Contains("play_sx_int_telephonepuzzle_hangup_external on Phone"));
}

// Hearing the call out and skipping it must both end with exactly one more string and the receiver
// down.
TEST_F(Telephone, TheNumberOfTheStringGivesItOnceEvenWhenTheCallIsSkipped)
{
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "heard out");
        visitAndSettle();
        // The count before the call is the baseline, so the check does not depend on how many
        // strings the profile starts with.
        const int strings = profiles().GetObjectCount(ObjectId::HealthString);
        pickUp();
        dial("1217");
        play(1.15f);
        EXPECT_EQ(phone().PhoneSt, Phone::OnCall);
        EXPECT_TRUE(profiles().IsPuzzleSolved(PuzzleId::Thelephone_1217));
        EXPECT_TRUE(prompt().IsShowingSkip());
        if (skipped)
            prompt().GoBackCallback();
        ASSERT_TRUE(playUntil([&] { return profiles().GetObjectCount(ObjectId::HealthString) > strings; }, 4.5f));
        EXPECT_EQ(phone().Status, Status::Idle) << "the receiver is down";
        // The extra three seconds give a second award time to arrive before the count is compared.
        play(3);
        EXPECT_EQ(profiles().GetObjectCount(ObjectId::HealthString), strings + 1);

        // The state is put back to Playing by hand so that the phone can be picked up again. The
        // number is now solved and must give the busy tone.
        states().CurrentState = GameState::Playing;
        pickUp();
        expectBusy("1217");
        profiles().ClearProfile();
    }
}

TEST_F(Telephone, TheEndKeyEndsTheSongAsTheSkipDoes)
{
    visitAndSettle();
    pickUp();
    dial("032107");
    play(1.15f);
    EXPECT_EQ(phone().PhoneSt, Phone::OnCall);
    play(3);
    EXPECT_THAT(heardSince(), Contains("play_mx_easteregg_carroussel on Phone"));
    key("End");
    EXPECT_THAT(heardSince(), Contains("stop_mx_easteregg_carroussel on Phone"));
    ASSERT_TRUE(playUntil([&] { return phone().PhoneSt == Phone::Idle; }, 1.5f));
    // This long wait gives a routine that had outlived the End key time to post its later sound,
    // which must not be heard.
    play(32);
    EXPECT_THAT(heardSince(), Not(Contains("play_vx_nilo_weird_song on Player"))) << "the song's routine ended";
    EXPECT_EQ(phone().Status, Status::Running) << "the receiver stays up";

    dial("032107");
    play(1.15f);
    EXPECT_EQ(phone().PhoneSt, Phone::OnCall) << "it always answers";
    // Each answered call adds an entry, so SolvedPuzzles can hold the same id twice and must not
    // be read as a set.
    EXPECT_EQ(std::ranges::count(profile().SolvedPuzzles, PuzzleId::Thelephone_032107), 2);
}

// Start and end of the call are both recorded at the pick-up, so skipping it cannot leave it open
// to be offered again.
TEST_F(Telephone, TheRingingCallIsTakenAtThePickUpAndNotOfferedAgain)
{
    visitAndSettle();
    phone().IsPhoneRingging = true;
    press("Interact");
    play(0.25f);
    EXPECT_EQ(phone().PhoneSt, Phone::OnCall);
    EXPECT_TRUE(profiles().IsEventExcuted(Scene::EventId::ThePhoneCallStart));
    EXPECT_TRUE(profiles().IsEventExcuted(Scene::EventId::ThePhoneCallEnd));
    EXPECT_FALSE(phone().IsPhoneRingging);
    press("UI-CANCEL");
    EXPECT_THAT(heardSince(), Contains("stop_all_vx_ingame_03 on Phone"));
    ASSERT_TRUE(playUntil([&] { return phone().PhoneSt == Phone::Idle; }, 1.5f));
    EXPECT_EQ(phone().Status, Status::Running) << "skipped, the receiver stays up";

    // The phone is made to ring once more, hung up and picked up again. The recorded events must
    // win over the ringing flag.
    phone().IsPhoneRingging = true;
    press("UI-CANCEL");
    play(0.25f);
    pickUp();
    EXPECT_NE(phone().PhoneSt, Phone::OnCall);
}

// After the code connects, the phone lets go of the game entirely, so neither a cancel nor a late
// leave call may set the state back to Playing during the shot.
TEST_F(Telephone, AtChristmasTheCodeHandsTheGameToItsShotAndACancelLaterChangesNothing)
{
    visit();
    // The scene is changed between visit() and the wait, so the phone already finds the Christmas
    // scene when it finishes settling.
    states().CurrentScene = Scenes::D_House_Xmas;
    play(1.2f);
    pickUp();
    dial("1225");
    play(1.15f);
    EXPECT_EQ(phone().Status, Status::Idle);
    EXPECT_EQ(phone().PhoneSt, Phone::Idle);
    EXPECT_TRUE(find("Phone/Receiver")->activeSelf());
    EXPECT_FALSE(find("Phone/Keypad")->activeSelf());
    states().CurrentState = GameState::Cutscene; // as the shot sets it
    press("UI-CANCEL");
    play(0.5f);
    EXPECT_EQ(state(), GameState::Cutscene);
    phone().ExternalOnLeaveCall();
    play(0.5f);
    EXPECT_EQ(state(), GameState::Cutscene);

    // Once the code is solved it is treated like an unknown number, even in the same scene.
    profiles().SolvePuzzle(PuzzleId::ChristmasCode);
    states().CurrentState = GameState::Playing;
    frames(2);
    pickUp();
    expectBusy("1225");
}

}
