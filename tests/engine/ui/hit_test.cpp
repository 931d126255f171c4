/*
 * Asks which object lies under a point while canvases, groups, clips and graphics are switched
 * about. The screen is 1280 by 720 with y going up, so Window, at the top left, covers x from 0 to
 * 100 and y from 620 to 720. Front is drawn over Back until the orders are changed.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;

namespace {

class HitTest : public test::UiTest {
protected:
    HitTest()
    {
        add(R"(
Back:
  Canvas: {}
  Raycaster: {}
  children:
    Panel: {Rect: {Size: [400, 400]}, Image: {}}
Front:
  Canvas: {Order: 1}
  Raycaster: {}
  children:
    Glass: {Rect: {Size: [200, 200]}, CanvasGroup: {BlocksRays: false}, Image: {}}
    Caption: {Rect: {Anchor: Right, Size: [200, 50]}, Text: {Text: not hit}}
    Window:
      Rect: {Anchor: TopLeft, Size: [100, 100]}
      Clip: {}
      children:
        Inside: {Rect: {Anchor: TopLeft, Size: [300, 100]}, Image: {}}
        Over: {Rect: {Anchor: TopLeft, Size: [50, 50]}, Image: {}}
)");
    }

    std::string hit(Vec2 point)
    {
        const Ref<Object> object = ui::objectAt(point);
        return object ? object->name() : "none";
    }
};

TEST_F(HitTest, FrontmostGraphicThatStopsRaysIsHit)
{
    // At x = 75 the point is past Over, which is 50 wide, but within Inside. At 150 it is still
    // within Inside, which is 300 wide, but beyond the Clip of Window.
    const Vec2 middle(640, 360), inWindow(75, 700), rightOfWindow(150, 700), onCaption(1200, 360);
    // The changes add up from row to row, so the order matters: Back is still disabled when Front
    // loses its Raycaster, which is why nothing at all is hit there.
    const std::vector<std::tuple<std::string, std::function<void()>, Vec2, std::string>> steps{
        {"glass lets rays through", [] {}, middle, "Panel"},
        {"text lets rays through", [] {}, onCaption, "none"},
        {"later sibling is in front", [] {}, {25, 700}, "Over"},
        {"inside the clip", [] {}, inWindow, "Inside"},
        {"outside the clip", [] {}, rightOfWindow, "none"},
        {"glass blocks", [&] { find<ui::CanvasGroup>("Glass")->setBlocksRays(true); }, middle, "Glass"},
        {"higher order in front", [&] { find<ui::Canvas>("Back")->setOrder(2); }, middle, "Panel"},
        {"hidden canvas", [&] { find<ui::Canvas>("Back")->setEnabled(false); }, middle, "Glass"},
        {"no raycaster", [&] { find<ui::Raycaster>("Front")->setEnabled(false); }, middle, "none"},
        {"switched on again", [&] { find<ui::Raycaster>("Front")->setEnabled(true); }, inWindow, "Inside"},
        {"graphic off", [&] { find<ui::Image>("Inside")->setEnabled(false); }, inWindow, "none"},
    };
    for (const auto& [what, change, point, expected] : steps) {
        change();
        EXPECT_EQ(hit(point), expected) << what;
    }
}

TEST_F(HitTest, DisabledCanvasHidesItsWidgetsWhichRunOn)
{
    struct Counter : Component {
        int frames = 0;
        void onFrame() override { ++frames; }
    };
    const Ref<Counter> counter = find("Glass")->add<Counter>();
    find<ui::Canvas>("Front")->setEnabled(false);
    frames(3);
    EXPECT_EQ(counter->frames, 3);
    EXPECT_EQ(ui::opacity(*find("Glass")), 0);
    EXPECT_EQ(hit({75, 700}), "none");
    const DrawList& painted = paint();
    // Without this check an empty list would pass the loop below unnoticed.
    EXPECT_FALSE(painted.corners().empty());
    // Panel is 400 wide and centred, so its right edge is at 640 + 200 = 840, while Caption would
    // begin at 1280 - 200 = 1080.
    for (const DrawList::Corner& corner : painted.corners())
        EXPECT_LE(corner.position.x, 840) << "only the back panel is painted";
}

}
