/*
 * Drives the save slot picker through its public calls and fed input, and checks what it tells its
 * opener, writes to the profiles and plays. The fixture builds a started game, a picker with five
 * slots and an opener whose two methods are passed by name, one for success and one for cancel. A
 * test fills in slot data first and then opens the picker for loading or for saving. The tests run
 * frames after a slot call before they look at callbacks and sounds.
 */
#include "core/profile/profile_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/text.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using Menu::Tarsel_SaveSlots;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Opens the picker and keeps which of its methods were called back.
class Opener : public engine::Component {
public:
    std::vector<std::string> calls;

    static void describe(engine::Type<Opener>& type)
    {
        // ShowSaveSlots is given these methods as strings, so the names registered here must match
        // the ones passed in open().
        type.method("Done", &Opener::Done);
        type.method("Back", &Opener::Back);
    }
    void Done() { calls.emplace_back("done"); }
    void Back() { calls.emplace_back("back"); }
};

class SaveSlots : public test::CoreTest {
protected:
    SaveSlots()
    {
        // The type has to be known before the scene text further down can create an Opener by
        // name.
        types.add<Opener>();
        startGame();
        add(R"(
Slots:
  Canvas: {}
  Tarsel_SaveSlots: {ContinuePanel: ./List, QuestionPanel: ./Question, ContinueSlots: [./List/A, ./List/B, ./List/C,
    ./List/D, ./List/E]}
  children:
    List:
      children:
        A: &slot {Rect: {Size: [100, 40]}, Image: {}, Button: {}, Tarsel_MenuContinueOption: {SceneName: ./Name},
          children: {Name: {Text: {}}}}
        B: *slot
        C: *slot
        D: *slot
        E: *slot
    Question: {}
)");
        add("Opener: {Opener: {}}");
        frames();
        // Reading the sounds also empties the list, so a test sees just what it caused itself.
        heard();
    }

    Tarsel_SaveSlots& slots() { return *Tarsel_SaveSlots::Instance; }
    Opener& opener() { return *find<Opener>("Opener"); }
    void open(bool save) { slots().ShowSaveSlots(save, find<Opener>("Opener"), "Done", "Back"); }
    // Indices count from 0: SlotB() works on slot(1) and SlotE() on slot(4).
    System::Tarsel_Profile& slot(int i) { return *profiles().ProfileSaveData.Data[std::size_t(i)]; }
    void press(std::string_view action)
    {
        engine::input().feedPress(action);
        frames(2);
    }
};

TEST_F(SaveSlots, LoadingAnEmptySlotDoesNothingAndAUsedOneBecomesTheLiveProfile)
{
    // A save count above zero is what makes a slot used; slot(0) is left alone and so counts as
    // empty.
    slot(1).TotalSaves = 3;
    slot(1).CurrentHealth = 77;
    slot(1).LastScene = Scenes::F_Forest;
    open(false);
    EXPECT_EQ(states().CurrentState, GameState::MainMenu);
    EXPECT_EQ(find<engine::ui::Text>("Slots/List/A/Name")->text(), "") << "an empty slot keeps its look";
    EXPECT_NE(find<engine::ui::Text>("Slots/List/B/Name")->text(), "");
    slots().SlotA();
    frames();
    EXPECT_TRUE(slots().IsShowing());
    EXPECT_THAT(heard(), IsEmpty());
    slots().SlotB();
    frames();
    EXPECT_FALSE(slots().IsShowing());
    EXPECT_EQ(liveProfile()->CurrentHealth, 77);
    EXPECT_EQ(profiles().CurrentSaveSlot, 1);
    EXPECT_THAT(opener().calls, ElementsAre("done"));
    EXPECT_THAT(heard(), ElementsAre("play_sx_ui_click on Slots"));
}

TEST_F(SaveSlots, SavingOverAUsedSlotAsksFirstAndCancelWaitsAFifthOfASecondAfterANo)
{
    slot(2).TotalSaves = 1;
    open(true);
    slots().SlotC();
    EXPECT_EQ(slots().State, Tarsel_SaveSlots::SaveSlotState::Question);
    press("UI-ACCEPT");
    EXPECT_EQ(slots().State, Tarsel_SaveSlots::SaveSlotState::Question) << "the question ignores a carried press";
    // The question takes input once 0.2 s have passed, so the cancel after this wait is heard and
    // answers no.
    play(0.2f);
    press("UI-CANCEL");
    EXPECT_EQ(slots().State, Tarsel_SaveSlots::SaveSlotState::Main);
    press("UI-CANCEL");
    EXPECT_TRUE(slots().IsShowing()) << "within the guard";
    play(0.2f);
    press("UI-CANCEL");
    EXPECT_FALSE(slots().IsShowing());
    EXPECT_THAT(opener().calls, ElementsAre("back"));
}

TEST_F(SaveSlots, ASaveIsReportedOnlyOnceTheFileIsWritten)
{
    profiles().CurrentProfile = std::make_shared<System::Tarsel_Profile>();
    open(true);
    slots().SlotD();
    frames();
    EXPECT_EQ(slot(3).TotalSaves, 1);
    EXPECT_THAT(opener().calls, ElementsAre("done"));

    // With the data folder gone the write cannot succeed, while the opener still holds the "done"
    // of the first save.
    std::filesystem::remove_all(environment.dataFolder);
    open(true);
    slots().SlotE();
    frames();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_THAT(opener().calls, ElementsAre("done", "back")) << "a failed write is a cancel, never a success";
}

TEST_F(SaveSlots, ADirectionSelectsTheFirstSlotAndTheDateReadsDayFirstInBrazilianPortuguese)
{
    slot(0).TotalSaves = 1;
    // Both 3 and 4 can be a day or a month, so a wrong order would still look like a date and only
    // the exact text tells them apart.
    slot(0).LastTimeSaved = System::DateTime::local(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4});
    open(false);
    const std::string monthFirst = find<engine::ui::Text>("Slots/List/A/Name")->text();
    EXPECT_EQ(monthFirst.substr(0, 10), "03/04/2026");
    liveSettings()->SubtitleLanguage = System::Language::BR;
    slots().Cancel();
    open(false);
    EXPECT_EQ(find<engine::ui::Text>("Slots/List/A/Name")->text().substr(0, 10), "04/03/2026");
    engine::input().feedAction("UI-VERTICAL", 1);
    frames(2);
    EXPECT_EQ(engine::ui::selected(), find("Slots/List/A"));
    // A fed axis keeps its value, so it is put back to zero to release the direction.
    engine::input().feedAction("UI-VERTICAL", 0);
}

}
