#pragma once

#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/ui.hpp"
#include "tests/support/engine_test.hpp"

namespace test {

/// Hears what the interface tells its object, and takes calls by name, each as one line.
class Recorder : public engine::Component, public engine::ui::Listener {
public:
    std::vector<std::string> heard;

    static void describe(engine::Type<Recorder>& type);

    void onPointerEnter(const engine::ui::PointerEvent&) override { note("enter"); }
    void onPointerExit(const engine::ui::PointerEvent&) override { note("exit"); }
    void onPointerDown(const engine::ui::PointerEvent&) override { note("down"); }
    void onPointerUp(const engine::ui::PointerEvent&) override { note("up"); }
    void onPointerClick(const engine::ui::PointerEvent&) override { note("click"); }
    void onSelect() override { note("select"); }
    void onDeselect() override { note("deselect"); }
    void onSubmit() override { note("submit"); }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

private:
    void note(const std::string& line) { heard.push_back(line); }
    void hearNothing() { note("call"); }
    void hearNumber(int number) { note(fmt::format("call {}", number)); }
    void hearValue(float value) { note(fmt::format("call {}", value)); }
    void hearText(std::string text) { note("call " + text); }
    void hearTruth(bool truth) { note(fmt::format("call {}", truth)); }
};

/// A 1280 by 720 screen without a window, worked by a mouse.
class UiTest : public EngineTest {
protected:
    UiTest() { types.add<Recorder>(); }

    /// The centre of an object's box on the screen.
    engine::Vec2 centerOf(std::string_view path);
    engine::ui::Box boxOf(std::string_view path);

    void pointAt(engine::Vec2 point);
    void press(engine::Vec2 point);
    void release(engine::Vec2 point);
    void click(engine::Vec2 point);
    void click(std::string_view path) { click(centerOf(path)); }
    /// A press of an action, and the frames that show it.
    void pressAction(std::string_view action);

    /// The methods that were called by name on the recorder there, without the events that it heard.
    std::vector<std::string> calls(std::string_view path);

    /// What the canvases would paint now.
    const engine::DrawList& paint();
};

}
