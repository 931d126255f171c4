/*
 * Drives a button, a toggle group, a slider and an input line with pointer, keys and direct calls,
 * and checks what they show and whom they tell. The constructor builds one screen with these
 * widgets and a Recorder on its root; the methods named under OnClick, OnChange and OnEndEdit are
 * called there. calls() takes those lines and empties the recorder, so a later check sees just
 * what is new.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WidgetsTest : public test::UiTest {
protected:
    WidgetsTest()
    {
        add(R"(
Screen:
  Canvas: {}
  Raycaster: {}
  Recorder: {}
  children:
    Ok:
      Rect: {Anchor: TopLeft, Size: [100, 40]}
      Image: {}
      Button:
        Colors: {Normal: red, Highlighted: green, Pressed: blue, Disabled: black}
        OnClick: [HearNothing, {HearText: ok}]
    Options:
      Rect: {Anchor: Left, Size: [100, 100]}
      ToggleGroup: {}
      children:
        Low: {Rect: {Anchor: Top, Size: [0, 50]}, Image: {}, Toggle: {IsOn: true, Mark: ./Mark, OnChange: HearTruth}, children: {Mark: {Image: {}}}}
        High: {Rect: {Anchor: Bottom, Size: [0, 50]}, Image: {}, Toggle: {Mark: ./Mark, OnChange: HearTruth}, children: {Mark: {Image: {}}}}
    Volume:
      Rect: {Anchor: Bottom, Size: [400, 20]}
      Image: {}
      Slider: {Max: 100, Value: 50, WholeNumbers: true, Steps: 10, Handle: ./Handle, Fill: ./Fill, OnChange: HearValue}
      children:
        Fill: {Rect: {}, Image: {}}
        Handle: {Rect: {Size: [10, 0]}, Image: {}}
    Line:
      Rect: {Anchor: Top, Size: [300, 40]}
      Image: {}
      Clip: {}
      InputLine: {Label: ./Label, Placeholder: ./Hint, Caret: ./Label/Caret, OnEndEdit: HearText}
      children:
        Hint: {Rect: {}, Text: {Text: Name}}
        Label:
          Rect: {}
          Text: {Align: Left}
          children: {Caret: {Rect: {Anchor: Left, Size: [2, 30]}, Image: {}}}
)");
    }

    // Declaring calls() here hides the inherited overload that takes a path, so that one has to be
    // named through UiTest.
    std::vector<std::string> calls() { return UiTest::calls("Screen"); }
};

TEST_F(WidgetsTest, ButtonShowsItsStateAndCallsItsMethodsWithTheirArguments)
{
    const Vec2 on = centerOf("Ok");
    // The steps build on each other, so their order matters. Releasing over the button clicks and
    // selects it, and a selected button keeps the highlighted colour after the pointer leaves,
    // until the selection is cleared.
    const std::vector<std::tuple<std::string, std::function<void()>, Color>> steps{
        {"normal", [] {}, Color{1, 0, 0}},
        {"pointed at", [&] { pointAt(on); }, Color{0, 1, 0}},
        {"pressed", [&] { press(on); }, Color{0, 0, 1}},
        {"released and selected", [&] { release(on); }, Color{0, 1, 0}},
        {"left but selected",
            [&] {
                pointAt({640, 200});
            },
            Color{0, 1, 0}},
        {"let go", [&] { ui::select(nullptr); }, Color{1, 0, 0}},
        {"locked", [&] { find<ui::Button>("Ok")->setInteractable(false); }, Color{0, 0, 0}},
    };
    for (const auto& [what, act, tint] : steps) {
        act();
        paint();
        EXPECT_EQ(find<ui::Image>("Ok")->tint(), tint) << what;
    }
    // The methods under OnClick run in the order of the list, and one click runs it once.
    EXPECT_THAT(calls(), ElementsAre("call", "call ok"));
    click(on);
    EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(WidgetsTest, TogglesOfAGroupTakeTurnsAndCodeThatChangesNothingTellsNoOne)
{
    int changes = 0;
    find<ui::Toggle>("High")->changed.connect([&](bool) { ++changes; });
    click("High");
    // Low is switched off, and tells so, before High reports that it is on.
    EXPECT_THAT(calls(), ElementsAre("call false", "call true"));
    EXPECT_EQ(find<ui::ToggleGroup>("Options")->current(), find<ui::Toggle>("High"));
    EXPECT_FALSE(find<ui::Image>("Low/Mark")->enabled());
    EXPECT_TRUE(find<ui::Image>("High/Mark")->enabled());

    // A click can't switch off the toggle that is on in this group, and setting the value it
    // already has is silent.
    click("High");
    find<ui::Toggle>("High")->setOn(true);
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(changes, 1);

    find<ui::Toggle>("Low")->setOn(true);
    EXPECT_THAT(calls(), ElementsAre("call false", "call true"));
    EXPECT_EQ(changes, 2);
}

TEST_F(WidgetsTest, SliderFollowsPointerAndKeysWithinItsRange)
{
    ui::Slider& slider = *find<ui::Slider>("Volume");
    const ui::Box track = boxOf("Volume");
    const float y = track.center().y;
    press({track.at({0.25f, 0}).x, y});
    EXPECT_EQ(slider.value(), 25);
    input().feedMousePosition({track.at({0.75f, 0}).x, y});
    frames(2);
    release({track.at({0.75f, 0}).x, y});
    EXPECT_EQ(slider.value(), 75);
    EXPECT_NEAR(centerOf("Volume/Handle").x, track.at({0.75f, 0}).x, 0.01f);
    EXPECT_NEAR(boxOf("Volume/Fill").max.x, track.at({0.75f, 0}).x, 0.01f);

    // A key press moves the value by a tenth of the range, as Steps is 10: 75 + 100 / 10 = 85.
    input().feedPress("UI-HORIZONTAL");
    frames(4);
    EXPECT_EQ(slider.value(), 85);
    // 85.2 rounds to the 85 already set and tells no one, while 500 is clamped to 100 and does.
    slider.setValue(85.2f);
    slider.setValue(500);
    EXPECT_EQ(slider.value(), 100);
    // Releasing at 75 adds no line, since the value did not change again.
    EXPECT_THAT(calls(), ElementsAre("call 25", "call 75", "call 85", "call 100"));
}

TEST_F(WidgetsTest, InputLineEditsUntilReturnAndTellsTheLine)
{
    std::vector<std::string> ended;
    find<ui::InputLine>("Line")->editEnded.connect([&](const std::string& line) { ended.push_back(line); });
    click("Line");
    ASSERT_TRUE(find<ui::InputLine>("Line")->isEditing());
    EXPECT_TRUE(find<ui::Image>("Line/Label/Caret")->enabled());
    input().feedText("жук e");
    // Two presses take away the e and the space. The key goes up in between, so that the second
    // counts as a press of its own.
    input().feedKey(Key::Backspace, true);
    input().feedKey(Key::Backspace, false);
    input().feedKey(Key::Backspace, true);
    input().feedKey(Key::Backspace, false);
    input().feedText("!");
    frames(10);
    EXPECT_EQ(find<ui::Text>("Line/Label")->text(), "жук!");
    EXPECT_FALSE(find<ui::Text>("Line/Hint")->enabled());
    EXPECT_THAT(ended, IsEmpty());

    input().feedKey(Key::Return, true);
    frames(3);
    EXPECT_THAT(ended, ElementsAre("жук!"));
    EXPECT_THAT(calls(), ElementsAre("call жук!"));
    EXPECT_FALSE(find<ui::InputLine>("Line")->isEditing());
    EXPECT_FALSE(find<ui::Image>("Line/Label/Caret")->enabled());

    // What looks like a tag is shown as it was typed, and the caret stands after all of it.
    find<ui::InputLine>("Line")->beginEdit();
    find<ui::InputLine>("Line")->setText("<b>x</b>");
    const ui::TextStyle plain{.align = ui::Align::Left, .tags = false};
    // Measured with its own text and style, the label must be as large as the plain characters;
    // equal sizes show that the tag was not taken as markup.
    EXPECT_EQ(ui::measureText(find<ui::Text>("Line/Label")->text(), find<ui::Text>("Line/Label")->style()),
        ui::measureText("<b>x</b>", plain));
    EXPECT_NEAR(ui::screenBox(*find("Line/Label/Caret")).min.x - ui::screenBox(*find("Line/Label")).min.x,
        ui::measureText("<b>x</b>", plain).x, 0.5f);

    // Losing the selection ends an edit too.
    find<ui::InputLine>("Line")->setText("");
    // beginEdit() above opened a second edit, so its end is told with the emptied line, and the
    // hint comes back.
    ui::select(find("Ok"));
    EXPECT_THAT(ended, ElementsAre("жук!", ""));
    EXPECT_TRUE(find<ui::Text>("Line/Hint")->enabled());
}

}
