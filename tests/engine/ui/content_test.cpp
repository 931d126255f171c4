/*
 * Checks that method calls written in a scene file reach a Recorder above the widget, and that the
 * content check reports those that cannot work. The fixture writes a manifest and a menu scene,
 * which a test either loads and operates or overwrites with a broken one before the engine runs.
 */
#include "engine/content/content_check.hpp"
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class WiringTest : public test::UiTest {
protected:
    WiringTest()
    {
        write("manifest.yaml", "scenes: {menu: menu.yaml}");
        write("menu.yaml", R"(objects:
  Screen:
    Canvas: {}
    Raycaster: {}
    Recorder: {}
    children:
      Card:
        Rect: {Size: [200, 100]}
        Image: {}
        EventRelay: {On: {PointerEnter: {HearNumber: 3}, PointerClick: [HearNothing, {HearText: "12"}], Select: HearNothing}}
      Elsewhere: {Recorder: {}}
      Knob: {Rect: {Anchor: Top, Size: [200, 20]}, Image: {}, Slider: {Max: 10, OnChange: HearValue}}
)");
    }
};

TEST_F(WiringTest, RelayCallsTheNearestMethodsForEachEventWithTheirArguments)
{
    running().scenes().load("menu");
    frames();
    click("Card");
    ui::select(find("Card"));
    // A call without an argument of its own takes nothing, or the event's value.
    find<ui::Slider>("Knob")->setValue(4);
    // The click first brings the pointer in (call 3), then makes its two calls in their listed
    // order, and selecting adds a bare call. The slider gives its value, 4, to HearValue.
    // Elsewhere is beside these widgets and not above them, so it hears nothing.
    EXPECT_THAT(calls("Screen"), ElementsAre("call 3", "call", "call 12", "call", "call 4"));
    EXPECT_THAT(find<test::Recorder>("Elsewhere")->take(), testing::IsEmpty());
}

TEST_F(WiringTest, ContentCheckNamesWhatNothingReceives)
{
    write("menu.yaml", R"(objects:
  Screen:
    Canvas: {}
    Recorder: {}
    children:
      Card: {EventRelay: {On: {Hover: HearNothing, PointerDown: {HearNumber: many}}}}
      Ok: {Image: {}, Button: {OnClick: Vanish}}
)");
    running();
    ContentCheck().run();
    // Hover is no event, HearNumber cannot take "many", and no object above Ok has a method
    // Vanish.
    EXPECT_THAT(takeErrors(),
        UnorderedElementsAre(AllOf(HasSubstr("menu.yaml:6"), HasSubstr("Hover")),
            AllOf(HasSubstr("menu.yaml:6"), HasSubstr("HearNumber")),
            AllOf(HasSubstr("menu.yaml:7"), HasSubstr("Vanish"))));
}

}
