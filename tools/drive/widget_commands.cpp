#include "tools/drive/widget_commands.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/ui.hpp"
#include "tools/drive/input_commands.hpp"
#include "tools/drive/paths.hpp"

namespace drive {

void click(Session& session, const Line& line)
{
    using engine::input;

    const engine::Ref<engine::Object> widget = findAnyObject(line[0]);
    if (!widget)
        throw Failure(fmt::format("there is no \"{}\"", line[0]));
    if (!engine::ui::isShown(*widget))
        throw Failure(fmt::format("\"{}\" is not shown", line[0]));
    if (input().mouseCaptured())
        throw Failure("the mouse is captured");

    const engine::Vec2 center = engine::ui::screenBox(*widget).center();
    const engine::Ref<engine::Object> hit = engine::ui::objectAt(center);
    if (!hit || !hit->isUnder(*widget))
        throw Failure(fmt::format("\"{}\" is hidden there by {}", line[0], hit ? '"' + hit->path() + '"' : "nothing"));

    input().feedMousePosition(center);
    input().feedMouse(engine::MouseControl::Left, 1);
    input().feedMouse(engine::MouseControl::Left, 0);
    deliverInput(session);
}

}
