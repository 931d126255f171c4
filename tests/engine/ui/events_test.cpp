/*
 * Drives the pointer, the selection and the input actions over a card with three buttons and
 * checks which objects hear of it. Card and Left carry a Recorder; reading it through heard() also
 * empties it, so each check sees just what came since the last one. Right and Below have none, so
 * a call made by Below climbs to the Recorder on Card. Steps in the tables build on one another
 * and must stay in order.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EventsTest : public test::UiTest {
protected:
    EventsTest()
    {
        add(R"(
Screen:
  Canvas: {}
  Raycaster: {}
  children:
    Card:
      Rect: {Size: [600, 300]}
      Image: {}
      Recorder: {}
      children:
        Left: {Rect: {Anchor: TopLeft, Position: [20, -20], Size: [100, 40]}, Image: {}, Button: {}, Recorder: {}}
        Right: {Rect: {Anchor: TopRight, Position: [-20, -20], Size: [100, 40]}, Image: {}, Button: {}}
        Below:
          Rect: {Anchor: BottomLeft, Position: [20, 20], Size: [100, 40]}
          Image: {}
          Button: {OnClick: {HearNumber: 7}}
)");
    }

    std::vector<std::string> heard(std::string_view path) { return find<test::Recorder>(path)->take(); }

    std::string selectedName() { return ui::selected() ? ui::selected()->name() : "none"; }
};

TEST_F(EventsTest, PointerEventsGoToTheNearestListenerAndEnteringToAllAbove)
{
    const Vec2 onButton = centerOf("Left"), onCard = centerOf("Card"), outside(10, 10);
    struct Step {
        std::string what;
        std::function<void()> act;
        std::vector<std::string> button;
        std::vector<std::string> card;
    };
    // Entering is told to the card as well, but a click stops at the button. Moving from the
    // button to the card is no new entry for the card, which contained the pointer all along. The
    // release goes to the widget that was pressed, wherever the pointer is by then, and without a
    // click if that is another widget.
    const std::vector<Step> steps{
        {"enter", [&] { pointAt(onButton); }, {"enter"}, {"enter"}},
        {"click", [&] { click(onButton); }, {"select", "down", "up", "click"}, {}},
        {"leave the button", [&] { pointAt(onCard); }, {"exit"}, {}},
        // A stray press leaves the selection to the keys.
        {"press off it", [&] { press(onCard); }, {}, {"down"}},
        {"release on it", [&] { release(onButton); }, {"enter"}, {"up"}},
        {"press and slip off", [&] { press(onButton), release(onCard); }, {"down", "exit", "up"}, {}},
        {"leave everything", [&] { pointAt(outside); }, {}, {"exit"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(heard("Left"), step.button) << step.what;
        EXPECT_EQ(heard("Card"), step.card) << step.what;
    }
}

TEST_F(EventsTest, OneSelectionIsTakenFromCodeAndLetGoWhenHidden)
{
    // Selecting what is already selected sends nothing, so the two calls leave a single "select".
    ui::select(find("Left"));
    ui::select(find("Left"));
    ui::select(find("Card"));
    EXPECT_THAT(heard("Left"), ElementsAre("select", "deselect"));
    EXPECT_THAT(heard("Card"), ElementsAre("select"));

    find<ui::Selectable>("Left")->select();
    EXPECT_TRUE(find<ui::Selectable>("Left")->isSelected());
    find("Left")->setActive(false);
    frames();
    EXPECT_EQ(selectedName(), "none");
    EXPECT_THAT(heard("Left"), ElementsAre("select", "deselect"));
    EXPECT_THAT(heard("Card"), ElementsAre("deselect"));
}

TEST_F(EventsTest, DirectionsMoveTheSelectionToTheNearestWidgetThatWay)
{
    ui::select(find("Left"));
    // The second push to the right finds nothing further and leaves the selection where it is, as
    // does the last push to the left. Going down from Right reaches Below, though it lies on the
    // other side, as it is the one button underneath.
    const std::vector<std::tuple<std::string, float, std::string>> moves{
        {"UI-HORIZONTAL", 1, "Right"},
        {"UI-HORIZONTAL", 1, "Right"},
        {"UI-VERTICAL", -1, "Below"},
        {"UI-VERTICAL", 1, "Left"},
        {"UI-HORIZONTAL", -1, "Left"},
    };
    for (const auto& [action, value, expected] : moves) {
        input().feedAction(action, value);
        frames(2);
        // The action returns to 0 between rows, so that each row is a push of its own and not one
        // that is held.
        input().feedAction(action, 0);
        frames(2);
        EXPECT_EQ(selectedName(), expected) << action << " " << value;
    }

    // A widget that is not usable is passed over.
    find<ui::Selectable>("Right")->setInteractable(false);
    // Below lies straight under Left, so with Right passed over there is nothing to the right and
    // the selection stays.
    input().feedPress("UI-HORIZONTAL");
    frames(4);
    EXPECT_EQ(selectedName(), "Left");
}

TEST_F(EventsTest, SubmitAndSyntheticEventsWorkTheSelection)
{
    int clicks = 0;
    find<ui::Button>("Below")->clicked.connect([&] { ++clicks; });
    ui::select(find("Below"));
    pressAction("UI-ACCEPT");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(heard("Card"), ElementsAre("call 7"));

    // A sent event needs no pointer and no selection: Left hears its submit while Below is still
    // the selected one.
    ui::send(find("Below"), ui::Signal::PointerClick);
    ui::send(find("Left"), ui::Signal::Submit);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(heard("Left"), ElementsAre("submit"));

    // A group that is not interactable locks what is under it.
    find("Card")->add<ui::CanvasGroup>()->setInteractable(false);
    click("Below");
    pressAction("UI-ACCEPT");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(find<ui::Selectable>("Below")->isUsable());
}

TEST_F(EventsTest, MouseIsCapturedUnlessAScreenOffersAWidget)
{
    add("Events: {EventSystem: {CaptureMouse: true}}");
    add("Hud: {Canvas: {}, Raycaster: {}, children: {Health: {Rect: {Size: [100, 10]}, Image: {}}}}");
    // Each step keeps the changes of those before it. Hud stays visible throughout but has just a
    // picture and no widget, so it never frees the mouse. In the last step Card is still locked,
    // which would capture the mouse, but a disabled EventSystem lets it go.
    const std::vector<std::pair<std::function<void()>, bool>> steps{
        {[] {}, false},
        {[&] { find<ui::Canvas>("Screen")->setEnabled(false); }, true},
        {[&] { find<ui::Canvas>("Screen")->setEnabled(true); }, false},
        {[&] { find("Card")->add<ui::CanvasGroup>()->setAlpha(0); }, true},
        {[&] { find<ui::CanvasGroup>("Card")->setAlpha(1); }, false},
        {[&] { find<ui::CanvasGroup>("Card")->setInteractable(false); }, true},
        {[&] { find<ui::EventSystem>("Events")->setEnabled(false); }, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        frames();
        EXPECT_EQ(input().mouseCaptured(), steps[i].second) << "step " << i;
    }
}

}
