/*
 * Checks that a scroll view, its bar and its content stay in step whichever of them is moved. The
 * constructor builds the scene: five rows of 100 stacked to 500 in a view 200 high, so the content
 * can travel 300. The tests move it through code, bar, wheel, drag or selection and compare boxes
 * on the screen. Normalized position 1 is the top and 0 the end.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;

namespace {

class ScrollViewTest : public test::UiTest {
protected:
    ScrollViewTest()
    {
        add(R"(
Screen:
  Canvas: {}
  Raycaster: {}
  children:
    View:
      Rect: {Size: [200, 200]}
      Image: {}
      Clip: {}
      ScrollView: {Content: ./Content, Bar: Bar}
      children:
        Content:
          Rect: {Anchor: Top, FitHeight: true}
          ListLayout: {Spacing: 0}
          children:
            Row1: {Rect: {Size: [0, 100]}, Image: {}, Button: {}}
            Row2: {Rect: {Size: [0, 100]}, Image: {}, Button: {}}
            Row3: {Rect: {Size: [0, 100]}, Image: {}, Button: {}}
            Row4: {Rect: {Size: [0, 100]}, Image: {}, Button: {}}
            Row5: {Rect: {Size: [0, 100]}, Image: {}, Button: {}}
    Bar:
      Rect: {Position: [110, 0], Size: [10, 200]}
      Image: {}
      ScrollBar: {Handle: ./Handle}
      children:
        Handle: {Rect: {}, Image: {}}
)");
    }

    ui::ScrollView& view() { return *find<ui::ScrollView>("View"); }
    ui::ScrollBar& bar() { return *find<ui::ScrollBar>("Bar"); }
};

TEST_F(ScrollViewTest, NormalizedPositionBarAndContentMoveTogether)
{
    EXPECT_EQ(view().normalizedPosition(), Vec2(0, 1));
    EXPECT_EQ(bar().value(), 1);
    // The handle covers the visible share of the content: 200 / 500 = 0.4 of the bar.
    EXPECT_NEAR(boxOf("Bar/Handle").size().y, 200 * 0.4f, 0.01f);
    EXPECT_EQ(boxOf("Row1").max.y, boxOf("View").max.y);

    view().setNormalizedPosition({0, 0});
    EXPECT_EQ(boxOf("Row5").min.y, boxOf("View").min.y);
    EXPECT_EQ(bar().value(), 0);
    EXPECT_EQ(boxOf("Bar/Handle").min.y, boxOf("Bar").min.y);

    float told = -1;
    bar().changed.connect([&](float value) { told = value; });
    bar().setValue(0.5f);
    EXPECT_EQ(told, 0.5f);
    EXPECT_NEAR(view().normalizedPosition().y, 0.5f, 1e-5f);
    EXPECT_NEAR(boxOf("Row3").center().y, boxOf("View").center().y, 0.01f);

    view().turnWheel(-1);
    EXPECT_LT(view().normalizedPosition().y, 0.5f);
    // Values outside 0 to 1 are clamped, so 7 ends at the top.
    view().setNormalizedPosition({0, 7});
    EXPECT_EQ(view().normalizedPosition(), Vec2(0, 1));
}

TEST_F(ScrollViewTest, DragOnARowScrollsInsteadOfClicking)
{
    int clicks = 0;
    find<ui::Button>("Row1")->clicked.connect([&] { ++clicks; });
    const Vec2 start = centerOf("Row1");
    press(start);
    input().feedMousePosition(start + Vec2(0, 100));
    frames(2);
    release(start + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    // Dragging up by 100 uses a third of the 300 of travel, so the position falls from 1 to 2/3.
    EXPECT_NEAR(view().normalizedPosition().y, 2.0f / 3, 1e-4f);
    EXPECT_NEAR(bar().value(), 2.0f / 3, 1e-4f);

    // Row2 and Row3 now fill the view, and a click on them must not reach the handler of Row1.
    click(centerOf("Row3"));
    click(centerOf("Row2"));
    EXPECT_EQ(clicks, 0);
    click(boxOf("Row1").max - Vec2(5));
    EXPECT_EQ(clicks, 0) << "Row1 lies outside the view's clip";
}

TEST_F(ScrollViewTest, MovingTheSelectionRevealsTheRowItReaches)
{
    ui::select(find("Row1"));
    for (int row = 2; row <= 5; ++row) {
        input().feedAction("UI-VERTICAL", -1);
        frames(2);
        // The axis goes back to rest before the next round, so that a round moves the selection by
        // one row.
        input().feedAction("UI-VERTICAL", 0);
        frames(2);
        ASSERT_EQ(ui::selected()->name(), "Row" + std::to_string(row));
        const ui::Box seen = boxOf("View"), shown = boxOf(ui::selected()->name());
        EXPECT_GE(shown.min.y, seen.min.y - 0.01f) << row;
        EXPECT_LE(shown.max.y, seen.max.y + 0.01f) << row;
    }
    EXPECT_EQ(view().normalizedPosition().y, 0);
}

}
