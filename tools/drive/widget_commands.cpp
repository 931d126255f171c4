/*
 * Clicks and taps a widget named by a script line by feeding mouse or finger events at its screen
 * centre, once the widget is found, shown and not covered there.
 */
#include "tools/drive/widget_commands.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/ui.hpp"
#include "tools/drive/input_commands.hpp"
#include "tools/drive/paths.hpp"

namespace drive {

namespace {

/// The centre of a shown widget that nothing hides there.
engine::Vec2 reachableCenter(const Line& line)
{
    const engine::Ref<engine::Object> widget = findAnyObject(line[0]);
    if (!widget)
        throw Failure(fmt::format("there is no \"{}\"", line[0]));
    if (!engine::ui::isShown(*widget))
        throw Failure(fmt::format("\"{}\" is not shown", line[0]));
    const engine::Vec2 center = engine::ui::screenBox(*widget).center();
    const engine::Ref<engine::Object> hit = engine::ui::objectAt(center);
    // A hit on something under the widget counts as reaching it, such as a label inside a button.
    if (!hit || !hit->isUnder(*widget))
        throw Failure(fmt::format("\"{}\" is hidden there by {}", line[0], hit ? '"' + hit->path() + '"' : "nothing"));
    return center;
}

}

void click(Session& session, const Line& line)
{
    using engine::input;

    if (input().mouseCaptured())
        throw Failure("the mouse is captured");
    const engine::Vec2 center = reachableCenter(line);

    input().feedMousePosition(center);
    input().feedMouse(engine::MouseControl::Left, 1);
    // Press and release go out in one delivery, with no frame run in between.
    input().feedMouse(engine::MouseControl::Left, 0);
    deliverInput(session);
}

void tap(Session& session, const Line& line)
{
    constexpr int Finger = 0;
    const engine::Vec2 center = reachableCenter(line);
    engine::input().feedFinger(Finger, center, true);
    deliverInput(session);
    // A frame runs with the finger down, so the landing and the lift fall in different frames.
    session.frame();
    engine::input().feedFinger(Finger, center, false);
    deliverInput(session);
    session.frame();
}

}
