/*
 * Queues immediate-mode labels and pictures and later replays them in the order they were asked
 * for, through one brush that works in screen pixels. The free functions feed the queue, and
 * Screens paints it after the canvases.
 */
#include "engine/render/display.hpp"
#include "engine/scene/scheduler.hpp"
#include "engine/ui/brush.hpp"
#include "engine/ui/overlay_list.hpp"
#include "engine/ui/screens.hpp"

namespace engine::ui {

OverlayList::OverlayList()
{
    // Screens is what calls paint, so it has to exist once there is a list.
    service<Screens>();
    Engine::current().on(Stage::Drawing, [this] {
        items_.clear();
        texts_.clear();
    });
}

void OverlayList::addLabel(const Box& box, std::string_view text, float size, Color color, Align align)
{
    // Keeps an offset and not a view, since appending may move the shared buffer. The offset must
    // be read before the text is appended.
    items_.push_back({box, color, nullptr, TextStyle{.size = size, .align = align}, texts_.size(), text.size()});
    texts_ += text;
}

void OverlayList::addPicture(const Box& box, const Ref<Texture>& picture, Color color)
{
    items_.push_back({box, color, picture});
}

void OverlayList::paint(DrawList& list)
{
    Brush brush(list, {}, 1, wholeScreen(), Color::White);
    for (const Item& item : items_) {
        if (item.style) {
            const auto text = std::string_view(texts_).substr(item.textStart, item.textLength);
            layOutText(text, *item.style, item.box, 1, quads_);
            brush.write(quads_, item.color);
        } else {
            brush.fill(item.box, item.color, item.picture);
        }
    }
}

Box wholeScreen()
{
    return {{}, display().size()};
}

void drawLabel(const Box& box, std::string_view text, float size, Color color, Align align)
{
    // Requests outside the scheduler's painting call are dropped.
    if (Engine::current().scheduler().overlayPainting())
        service<OverlayList>().addLabel(box, text, size, color, align);
}

void drawPicture(const Box& box, const Ref<Texture>& picture, Color color, float aspect)
{
    if (Engine::current().scheduler().overlayPainting())
        service<OverlayList>().addPicture(aspect > 0 ? fitted(box, aspect) : box, picture, color);
}

}
