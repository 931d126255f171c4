/*
 * Keeps the live canvases sorted and walks their object trees for painting, for finding the object
 * under a point and for finding usable widgets. One walk serves all three: it hands placement,
 * box, clip and group effects down from parent to child, and the visitor decides whether to go
 * deeper. Painting goes back to front and hit testing takes canvases front to back. Painting and
 * hit testing refresh the layout first, while offersWidget uses what was last laid out.
 */
#include "engine/ui/screens.hpp"

#include "engine/ui/brush.hpp"
#include "engine/ui/overlay_list.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

namespace {

/// What an object hands down to its children.
struct Setting {
    Placement placement;
    Box box;
    // In screen pixels and upright, unlike the box, which is in the object's own units.
    Box clip;
    GroupEffect groups;
};

/// Visits in drawing order, and leaves out the children of an object for which the visit returns false.
template <class Visit>
void walk(Object& object, Setting setting, Visit& visit)
{
    // Applied before the visit, so an object is subject to its own group and clip as well as those
    // above it. The setting is a copy, which keeps siblings from affecting each other.
    setting.groups.include(object);
    if (const Ref<Clip> clip = object.get<Clip>(); clip && clip->enabled())
        setting.clip = setting.clip.overlap(setting.placement.toScreen(setting.box));
    if (!visit(object, setting))
        return;
    for (int i = 0; i < object.childCount(); ++i) {
        Object& child = *object.child(i);
        // A nested canvas is in the list of canvases itself, and walking it here would visit it
        // twice.
        if (!child.activeSelf() || child.get<Canvas>())
            continue;
        const Ref<Rect> rect = child.get<Rect>();
        const Box& box = rect ? Layout::box(*rect) : setting.box;
        walk(child, {setting.placement.of(child), box, setting.clip, setting.groups}, visit);
    }
}

template <class Visit>
void walk(Canvas& canvas, Visit visit)
{
    Object& root = canvas.object();
    walk(root, {Layout::placement(root), Layout::box(root), wholeScreen()}, visit);
}

template <class Visit>
void forEachGraphic(const Object& object, Visit visit)
{
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isLive())
            visit(*graphic);
    }
}

}

Screens::Screens()
{
    // Laid out whether or not a picture follows, so that a game plays the same without a window.
    Engine::current().on(Stage::Overlay, [this] { refresh(); });
    service<DrawList>().painting.connect([this](DrawList& list) { paint(list); });
}

void Screens::add(Canvas& canvas)
{
    // Sorted by order and then serial: with (0, 1), (0, 3) and (1, 2) present, a canvas of (0, 4)
    // goes in before (1, 2).
    const auto depth = [](const Ref<Canvas>& other) { return std::pair(other->order_, other->serial_); };
    canvases_.insert(std::ranges::upper_bound(canvases_, depth(canvas), {}, depth), canvas);
    noteChange();
}

void Screens::remove(Canvas& canvas)
{
    std::erase(canvases_, Ref<Canvas>(canvas));
    noteChange();
}

void Screens::refresh()
{
    for (std::size_t i = 0; i < canvases_.size(); ++i)
        Layout::refresh(*canvases_[i]);
}

Ref<Object> Screens::objectAt(Vec2 point)
{
    refresh();
    Ref<Object> hit;
    // The front canvas with a hit wins. Within a canvas a later hit replaces an earlier one,
    // because what is visited later is drawn on top.
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend() && !hit; ++canvas) {
        const Ref<Raycaster> raycaster = (*canvas)->get<Raycaster>();
        if (!raycaster || !raycaster->isLive())
            continue;
        walk(**canvas, [&](Object& object, const Setting& setting) {
            // Leaves out the children too, so nothing below is tested.
            if (!setting.groups.blocksRays || !setting.clip.contains(point))
                return false;
            forEachGraphic(object, [&](const Graphic& graphic) {
                // The point is taken into the object's own space, so a turned rectangle is tested
                // by its real outline and not the upright box around it.
                if (graphic.blocksRays() && setting.box.contains(setting.placement.toLocal(point)))
                    hit = object;
            });
            return true;
        });
    }
    return hit;
}

bool Screens::offersWidget()
{
    for (const Ref<Canvas>& canvas : canvases_) {
        const Ref<Raycaster> raycaster = canvas->get<Raycaster>();
        if (!raycaster || !raycaster->isLive())
            continue;
        bool offered = false;
        walk(*canvas, [&](Object& object, const Setting& setting) {
            // Once one is found, the siblings still to come return here at once.
            if (offered || setting.groups.alpha <= 0 || !setting.groups.blocksRays)
                return false;
            const Ref<Selectable> selectable = object.get<Selectable>();
            offered = selectable && selectable->isUsable();
            return !offered;
        });
        if (offered)
            return true;
    }
    return false;
}

void Screens::paint(DrawList& list)
{
    refresh();
    for (const Ref<Canvas>& canvas : canvases_) {
        walk(*canvas, [&](Object& object, const Setting& setting) {
            if (setting.groups.alpha <= 0 || setting.clip.isEmpty())
                return false;
            // Comes before the object's graphics are painted, so that a state put on them shows in
            // the same picture.
            if (const Ref<Selectable> selectable = object.get<Selectable>())
                selectable->showState();
            forEachGraphic(object, [&](Graphic& graphic) {
                // Group alpha multiplies the graphic's own: 0.5 in a group of 0.5 is painted at
                // 0.25.
                const Color tint = graphic.tint();
                Brush brush(list, setting.placement, Layout::scale(*canvas), setting.clip,
                    tint.withAlpha(tint.a * setting.groups.alpha));
                graphic.paint(brush, setting.box);
            });
            return true;
        });
    }
    // The check avoids creating the overlay list where nobody has used it.
    if (Engine::current().hasService<OverlayList>())
        service<OverlayList>().paint(list);
    // Otherwise the last clip would also cut whatever is drawn afterwards.
    list.setClip(std::nullopt);
}

}
