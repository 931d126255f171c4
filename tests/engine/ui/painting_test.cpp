/*
 * Checks what reaches the draw list when canvases, images, clips and immediate-mode calls are
 * painted. The tests build scenes from YAML and compare colours, clip boxes or the extent of the
 * corners instead of pixels. Their helpers go through paint(), which refills one shared list.
 * Scene boxes have y going up on a screen 720 high, while painted corners and clips count y from
 * the top.
 */
#include "engine/ui/overlay.hpp"
#include "engine/ui/performance_monitor.hpp"
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;

namespace {

/// Asks for a label and a picture in every immediate-mode pass.
struct Caption : Component {
    void onOverlay() override
    {
        ui::drawLabel({{0, 0}, {200, 40}}, "Paused", 20, Color{0, 0, 1});
        ui::drawPicture({{300, 0}, {500, 100}}, nullptr, Color{1, 0, 1}, 1);
    }
};

class PaintingTest : public test::UiTest {
protected:
    /// The colours of the quads in the order they are painted, each once for a run of quads alike.
    std::vector<Color> colors()
    {
        std::vector<Color> seen;
        for (const DrawList::Corner& corner : paint().corners()) {
            if (seen.empty() || !(seen.back() == corner.color))
                seen.push_back(corner.color);
        }
        return seen;
    }

    /// The box around the painted corners.
    ui::Box extent()
    {
        // The box starts inside out, so the first corner sets both ends; with nothing painted it
        // stays infinite and inverted.
        ui::Box box{Vec2(Infinity), Vec2(-Infinity)};
        for (const DrawList::Corner& corner : paint().corners())
            box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
        return box;
    }
};

TEST_F(PaintingTest, CanvasesPaintByOrderChildrenAfterParentsAndGroupsMultiplyTheirAlpha)
{
    add(R"(
Top:
  Canvas: {Order: 5}
  children:
    Red: {Rect: {Size: [10, 10]}, Image: {Color: red}}
Bottom:
  Canvas: {}
  CanvasGroup: {Alpha: 0.5}
  children:
    Green:
      Rect: {Size: [10, 10]}
      Image: {Color: green}
      CanvasGroup: {Alpha: 0.5}
      children:
        Blue: {Rect: {Size: [10, 10]}, Image: {Color: "#0000ff"}}
    Hidden: {Rect: {Size: [10, 10]}, Image: {Color: white}, CanvasGroup: {Alpha: 0}}
)");
    // Bottom gives no Order and comes before Top with 5. Green gets 0.5 * 0.5 = 0.25 and Blue
    // inherits it, while Hidden at alpha 0 leaves no corners.
    EXPECT_THAT(colors(), testing::ElementsAre(Color{0, 1, 0, 0.25f}, Color{0, 0, 1, 0.25f}, Color{1, 0, 0, 1}));
    find<ui::Canvas>("Top")->setOrder(-1);
    find<ui::CanvasGroup>("Green")->setAlpha(1);
    EXPECT_THAT(colors(), testing::ElementsAre(Color{1, 0, 0, 1}, Color{0, 1, 0, 0.5f}, Color{0, 0, 1, 0.5f}));
}

TEST_F(PaintingTest, WhatLiesUnderAClipIsPaintedOnlyInsideIt)
{
    add(R"(
Screen:
  Canvas: {}
  children:
    Window:
      Rect: {Anchor: TopLeft, Position: [10, -10], Size: [100, 50]}
      Clip: {}
      children:
        Wide: {Rect: {Size: [400, 400]}, Image: {}}
    Outside: {Rect: {Anchor: BottomRight, Size: [10, 10]}, Image: {}}
)");
    const DrawList& list = paint();
    ASSERT_EQ(list.batches().size(), 2);
    // Window spans y 660 to 710 counted upwards, which is 10 to 60 from the top.
    EXPECT_EQ(list.batches()[0].clip, DrawList::Box({{10, 10}, {110, 60}}));
    EXPECT_EQ(list.batches()[1].clip, std::nullopt);
    find<ui::Clip>("Window")->setEnabled(false);
    EXPECT_EQ(paint().batches().size(), 1);
}

TEST_F(PaintingTest, ImageFillCoversItsShareFromItsSide)
{
    add("Screen: {Canvas: {}, children: {Bar: {Rect: {Anchor: BottomLeft, Size: [200, 100]}, Image: {}}}}");
    ui::Image& image = *find<ui::Image>("Bar");
    image.setFill(0.25f);
    // A quarter of 200 is 50 wide; 0 to 100 counted upwards is 620 to 720 here.
    EXPECT_EQ(extent(), ui::Box({{0, 620}, {50, 720}}));
    // A radial fill sweeps clockwise from the top: a quarter stays in the right upper quarter of the box.
    add("Dial: {Canvas: {}, children: {Clock: {Rect: {Anchor: BottomLeft, Size: [200, 100]}, Image: {FillFrom: Radial, "
        "Fill: 0.25}}}}");
    // Bar has to be out of the way, since extent() spans whatever is painted. The centre of the
    // clock is (100, 670).
    find("Screen")->setActive(false);
    const ui::Box quarter = extent();
    EXPECT_GE(quarter.min.x, 100 - 0.01f);
    EXPECT_LE(quarter.max.y, 670 + 0.01f);
    image.setFill(0);
    find("Screen")->setActive(true);
    find("Dial")->setActive(false);
    EXPECT_TRUE(paint().corners().empty());
}

TEST_F(PaintingTest, ImmediateModeLabelsPicturesAndTheMonitorLastForTheirFrame)
{
    const Ref<Caption> caption = add("Hud: {}")->add<Caption>();
    frames();
    const std::vector<Color> drawn = colors();
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0], Color(0, 0, 1));
    EXPECT_EQ(drawn[1], Color(1, 0, 1));
    // The box is 200 by 100 and the aspect is 1, so the picture becomes 100 wide and sits centred
    // from 350 to 450.
    EXPECT_EQ(extent().max.x, 450) << "the picture keeps its aspect";

    caption->setEnabled(false);
    frames();
    // With the component disabled nothing asks for them again, and one frame later both drawings
    // are gone.
    EXPECT_TRUE(paint().corners().empty());

    ui::performanceMonitor().toggle();
    frames(3);
    EXPECT_TRUE(ui::performanceMonitor().isShown());
    EXPECT_GT(paint().corners().size(), 100);
    ui::performanceMonitor().toggle();
    frames();
    EXPECT_TRUE(paint().corners().empty());
}

}
