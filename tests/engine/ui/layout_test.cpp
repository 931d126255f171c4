/*
 * Checks the boxes, in screen pixels with y going up, that widgets get from their anchors,
 * margins, scaling and list layouts. Each expected box is worked out by hand for a screen of 1280
 * by 720. Changes to the scaler, the resolution, a child's activity or a text must show in the
 * boxes read afterwards.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;
using engine::ui::Box;

namespace {

class LayoutTest : public test::UiTest {};

TEST_F(LayoutTest, RectanglesAreAnchoredInTheirParentsAndScaled)
{
    // The reference of 640 by 360 doubles all sizes. In the first row the right edge is (640 - 10)
    // * 2 = 1260 and the left one (630 - 100) * 2 = 1060. Margin goes left, top, right, bottom,
    // and a Size of 0 along the anchored edge means the full width.
    const std::vector<std::pair<std::string, Box>> cases{
        {"{Anchor: TopRight, Position: [-10, -10], Size: [100, 50]}", {{1060, 600}, {1260, 700}}},
        {"{Size: [100, 50]}", {{540, 310}, {740, 410}}},
        {"{Anchor: BottomLeft, Pivot: Center, Size: [20, 20]}", {{-20, -20}, {20, 20}}},
        {"{Margin: [10, 20, 30, 40]}", {{20, 80}, {1220, 680}}},
        {"{Span: [0.5, 0, 1, 0.5]}", {{640, 0}, {1280, 360}}},
        {"{Anchor: Top, Size: [0, 30]}", {{0, 660}, {1280, 720}}},
    };
    for (const auto& [rect, expected] : cases) {
        boot();
        add("Screen: {Canvas: {}, CanvasScaler: {Reference: [640, 360]}, children: {Box: {Rect: " + rect + "}}}");
        EXPECT_EQ(boxOf("Screen/Box"), expected) << rect;
    }

    find<ui::CanvasScaler>("Screen")->setEnabled(false);
    EXPECT_EQ(boxOf("Screen/Box"), Box({{0, 690}, {1280, 720}}));
    find<ui::CanvasScaler>("Screen")->setEnabled(true);
    display().setResolution({1920, 1080}, false);
    // The scale is now 1920 / 640 = 3, so the strip of 30 is 90 high and begins at 1080 - 90 =
    // 990.
    EXPECT_EQ(boxOf("Screen/Box"), Box({{0, 990}, {1920, 1080}}));
}

TEST_F(LayoutTest, ListLinesUpItsActiveChildrenAndFitsTheirHeight)
{
    add(R"(
Screen:
  Canvas: {}
  children:
    List:
      Rect: {Anchor: TopLeft, Size: [300, 0], FitHeight: true}
      ListLayout: {Spacing: 10, Padding: [5, 5, 5, 5]}
      children:
        A: {Rect: {Size: [0, 40]}}
        B: {Rect: {Size: [0, 60]}}
        Hidden: {active: false, Rect: {Size: [0, 500]}}
        C: {Rect: {Size: [0, 20], FitHeight: true}, Text: {Text: "", Size: 20}}
    Row:
      Rect: {Anchor: Bottom, Size: [400, 50]}
      ListLayout: {Direction: Right, Spacing: 10}
      children:
        Fixed: {Rect: {Size: [100, 0]}}
        Stretched: {Rect: {}}
)");
    // The height is 5 + 40 + 10 + 60 + 10 + 20 + 5 = 150. Hidden adds neither its height nor a
    // gap.
    EXPECT_EQ(boxOf("List"), Box({{0, 570}, {300, 720}}));
    EXPECT_EQ(boxOf("List/A"), Box({{5, 675}, {295, 715}}));
    EXPECT_EQ(boxOf("List/B"), Box({{5, 605}, {295, 665}}));
    EXPECT_EQ(boxOf("List/C"), Box({{5, 575}, {295, 595}}));
    EXPECT_EQ(boxOf("Row/Fixed"), Box({{440, 0}, {540, 50}}));
    // What is left of the row goes to the child without a size: 400 - 100 - 10 = 290.
    EXPECT_EQ(boxOf("Row/Stretched"), Box({{550, 0}, {840, 50}}));

    find("List/Hidden")->setActive(true);
    // Hidden brings its 500 and one more gap of 10, so the lower edge drops from 570 to 60.
    EXPECT_EQ(boxOf("List").min.y, 60);
    EXPECT_EQ(boxOf("List/C"), Box({{5, 65}, {295, 85}}));

    // A text that fits its height grows with its lines.
    find("List/Hidden")->setActive(false);
    const auto fit = [&](int lines) {
        find<ui::Text>("List/C")->setText(std::string(lines * 10, 'W'));
        return find<ui::Rect>("List/C")->height();
    };
    const float oneLine = fit(1);
    EXPECT_GT(oneLine, 20);
    EXPECT_GT(fit(3), 2.5f * oneLine);
    EXPECT_EQ(boxOf("List").min.y, boxOf("List/C").min.y - 5);
}

}
