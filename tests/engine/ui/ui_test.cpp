/*
 * Carries out the shared steps of the interface tests: it finds objects by path, feeds mouse and
 * action input, and reads back boxes, recorded calls and the draw list. The input helpers run two
 * frames, so a test can check the result right after them.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;

namespace test {

void Recorder::describe(Type<Recorder>& type)
{
    type.method("HearNothing", &Recorder::hearNothing);
    type.method("HearNumber", &Recorder::hearNumber);
    type.method("HearValue", &Recorder::hearValue);
    type.method("HearText", &Recorder::hearText);
    type.method("HearTruth", &Recorder::hearTruth);
}

Vec2 UiTest::centerOf(std::string_view path)
{
    return boxOf(path).center();
}

ui::Box UiTest::boxOf(std::string_view path)
{
    return ui::screenBox(*find(path));
}

void UiTest::pointAt(Vec2 point)
{
    input().feedMousePosition(point);
    frames(2);
}

void UiTest::press(Vec2 point)
{
    input().feedMousePosition(point);
    input().feedMouse(MouseControl::Left, 1);
    frames(2);
}

void UiTest::release(Vec2 point)
{
    input().feedMousePosition(point);
    input().feedMouse(MouseControl::Left, 0);
    frames(2);
}

void UiTest::click(Vec2 point)
{
    press(point);
    release(point);
}

void UiTest::pressAction(std::string_view action)
{
    input().feedPress(action);
    frames(2);
}

std::vector<std::string> UiTest::calls(std::string_view path)
{
    // take() empties the recorder, so the events dropped here can't be asked for later, and the
    // next call sees what came after this one.
    std::vector<std::string> heard = find<Recorder>(path)->take();
    std::erase_if(heard, [](const std::string& line) { return !line.starts_with("call"); });
    return heard;
}

const DrawList& UiTest::paint()
{
    DrawList& list = service<DrawList>();
    // The caller gets the shared list itself, so the next paint() changes it.
    list.refill();
    return list;
}

}
