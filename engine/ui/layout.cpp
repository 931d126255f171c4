/*
 * Turns the anchors, spans, margins and lists of a canvas into boxes and local positions. A change
 * merely marks the canvas stale; the next refresh walks down from the canvas, so a parent's box is
 * final before its children are placed in it. Heights that depend on content run the other way:
 * wantedSize and runDown call each other to measure nested lists before anything in them is
 * placed. The readers placement and box give the last results without refreshing, so callers that
 * need current ones settle the canvas first.
 */
#include "engine/ui/layout.hpp"

#include "engine/render/display.hpp"
#include "engine/ui/screens.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

namespace {

/// The child's rectangle if it takes a cell of its parent's list.
Ref<Rect> listed(const Object& parent, int index)
{
    // An inactive child leaves no gap in the list, and a nested canvas is laid out by its own
    // refresh. A null result also covers a child without a Rect, which then fills the parent.
    const Ref<Object> child = parent.child(index);
    return child->activeSelf() && !child->get<Canvas>() ? child->get<Rect>() : nullptr;
}

Ref<ListLayout> listOf(const Object& object)
{
    // A disabled list counts as none, so its children fall back to their own anchors.
    const Ref<ListLayout> list = object.get<ListLayout>();
    return list && list->enabled() ? list : nullptr;
}

}

Box Placement::toScreen(const Box& box) const
{
    // Summing the absolute half axes bounds the box however it is turned: a 4 by 2 box turned by
    // 90 degrees reaches 1 sideways and 2 up.
    const Vec2 center = toScreen(box.center());
    const Vec2 reach = (glm::abs(xAxis * box.size().x) + glm::abs(yAxis * box.size().y)) * 0.5f;
    return {center - reach, center + reach};
}

Vec2 Placement::toLocal(Vec2 point) const
{
    const glm::mat2 axes(xAxis, yAxis);
    // Axes that have collapsed cannot be inverted; the far point then misses ordinary boxes in hit
    // tests.
    return glm::determinant(axes) == 0 ? Vec2(1e9f) : glm::inverse(axes) * (point - origin);
}

Placement Placement::of(const Object& child) const
{
    // The child's turned and scaled axes go through the parent's axes, so scale and rotation
    // accumulate down the tree.
    const glm::mat2 axes(xAxis, yAxis);
    return {axes * Vec2(child.localRotation() * Right) * child.localScale().x,
        axes * Vec2(child.localRotation() * Up) * child.localScale().y, toScreen(Vec2(child.localPosition()))};
}

void Layout::invalidate(const Object& object)
{
    // Just a flag, so many changes in one frame cost a single layout.
    if (const Ref<Canvas> canvas = canvasOf(object))
        canvas->stale_ = true;
}

void Layout::settle(const Object& object)
{
    if (const Ref<Canvas> canvas = canvasOf(object))
        refresh(*canvas);
}

void Layout::refresh(Canvas& canvas)
{
    // A scroll view that settles moves its bar's handle, which takes a second pass.
    for (int pass = 0; pass < 2 && (canvas.stale_ || canvas.screenSize_ != display().size()); ++pass) {
        // The flag is cleared before the work, so that an invalidation made during it, as by a
        // scroll bar's handle, is seen by the loop. What is still stale after the second pass
        // waits for the next refresh. The scale must be set before box is called, which divides by
        // it: 1920 by 1080 pixels at scale 2 give a box from (-480, -270) to (480, 270).
        const Ref<CanvasScaler> scaler = canvas.get<CanvasScaler>();
        canvas.stale_ = false;
        canvas.screenSize_ = display().size();
        canvas.scale_ = scaler && scaler->enabled() ? scaler->scaleFor(canvas.screenSize_) : 1;
        arrangeChildren(canvas.object(), box(canvas.object()));
        service<Screens>().noteChange();

        canvas.object().search(Inactive::Skip, [&](Object& object) {
            // Views under a nested canvas are left to that canvas, whose boxes may not be laid out
            // yet.
            if (const Ref<ScrollView> view = object.get<ScrollView>(); view && canvasOf(object).get() == &canvas)
                view->settle();
            return false;
        });
    }
}

Placement Layout::placement(const Object& object)
{
    // The climb ends at the nearest canvas, whose origin is the middle of the screen; the canvas
    // object's own position plays no part.
    if (const Ref<Canvas> canvas = object.get<Canvas>())
        return {{canvas->scale_, 0}, {0, canvas->scale_}, canvas->screenSize_ * 0.5f};
    return object.parent() ? placement(*object.parent()).of(object) : Placement();
}

Box Layout::box(const Object& object)
{
    if (const Ref<Canvas> canvas = object.get<Canvas>()) {
        const Vec2 reach = canvas->screenSize_ / canvas->scale_ * 0.5f;
        return {-reach, reach};
    }
    // An object without a Rect takes the box of the nearest ancestor that has one, or of the
    // canvas.
    if (const Ref<Rect> rect = object.get<Rect>())
        return rect->box_;
    return object.parent() ? box(*object.parent()) : Box();
}

void Layout::arrangeChildren(Object& parent, const Box& box)
{
    // Children that take no cell are placed first, against the whole box and not the padded one.
    // That includes inactive ones with a Rect.
    const Ref<ListLayout> list = listOf(parent);
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = *parent.child(i);
        if (child.get<Canvas>() || (list && listed(parent, i)))
            continue;
        if (const Ref<Rect> rect = child.get<Rect>())
            place(*rect, box);
        else
            arrangeChildren(child, box);
    }
    if (!list)
        return;

    const Box inner = box.shrunk(list->padding_);
    if (list->direction_ == ListLayout::Direction::Right) {
        runRight(*list, inner);
    } else {
        // The first run measures and the second places. With 300 units of room, a run of 200 and a
        // vertical share of 0.5, the run starts 50 below the top.
        const float spare = inner.size().y - runDown(*list, inner.size().x, std::nullopt);
        runDown(*list, inner.size().x, Vec2(inner.min.x, inner.max.y - spare * (1 - share(list->align_).y)));
    }
}

Vec2 Layout::wantedSize(Rect& rect, float cellWidth)
{
    if (!rect.fitHeight_)
        return rect.wantedSize_;

    // Text and lists need a width before they can tell their height. One that stretches gets its
    // part of the cell less its margins: a cell of 400, a span from 0.5 to 1 and side margins of
    // 10 leave 180.
    const float stretched = cellWidth * (rect.span_.z - rect.span_.x) - rect.margin_.x - rect.margin_.z;
    const float width = rect.wantedSize_.x > 0 ? rect.wantedSize_.x : stretched;
    float height = 0;
    if (const Ref<ListLayout> list = listOf(rect.object())) {
        const Vec4 padding = list->padding_;
        height = runDown(*list, width - padding.x - padding.z, std::nullopt) + padding.y + padding.w;
    } else if (const Ref<Text> text = rect.get<Text>()) {
        height = text->heightAt(width);
    }
    constexpr float Sliver = 1e-3f; ///< keeps an empty one from stretching
    // The width is passed on unresolved, so that 0 still means stretching to place. The height set
    // on the Rect acts as a minimum.
    return {rect.wantedSize_.x, std::max({height, rect.wantedSize_.y, Sliver})};
}

void Layout::place(Rect& rect, const Box& cell)
{
    const Vec4 span = rect.span_;
    const Box room = Box{cell.at({span.x, span.y}), cell.at({span.z, span.w})}.shrunk(rect.margin_);
    const Vec2 wanted = wantedSize(rect, cell.size().x);
    const Vec2 pivot = share(rect.pivot_.value_or(rect.anchor_));
    Vec2 anchor = share(rect.anchor_);
    Vec2 size = wanted;
    // On an axis that stretches, the anchor moves to the pivot, which makes the box cover the room
    // exactly: for room from 100 to 300 and a pivot share of 0.25, the origin is 150 and the box
    // runs from -50 to 150. Margins wider than the cell give size 0, not a negative one.
    for (const int axis : {0, 1}) {
        if (wanted[axis] <= 0) {
            size[axis] = std::max(room.size()[axis], 0.0f);
            anchor[axis] = pivot[axis];
        }
    }
    rect.box_ = {-size * pivot, size * (1.0f - pivot)};

    Object& object = rect.object();
    // Later placements keep the distance the object has moved from its old origin: at 120 with the
    // origin going from 100 to 150, it lands on 170. The first one has no such distance and takes
    // the set position.
    if (const Vec2 origin = room.at(anchor); !rect.placed_ || origin != rect.origin_) {
        const Vec2 offset = rect.placed_ ? Vec2(object.localPosition()) - rect.origin_ : rect.position_;
        object.setLocalPosition({origin + offset, 0});
        rect.origin_ = origin;
        rect.placed_ = true;
    }
    arrangeChildren(object, rect.box_);
}

float Layout::runDown(ListLayout& list, float width, std::optional<Vec2> topLeft)
{
    const Object& parent = list.object();
    const int columns = std::max(list.columns_, 1);
    // The gaps lie between columns only: 320 units, 3 columns and a spacing of 10 give cells of
    // 100.
    const float cellWidth = (width - list.spacing_ * (columns - 1)) / columns;
    float depth = 0;
    // Each round takes children until the row is full and makes the row as high as its tallest
    // cell with margins. Unlisted children are stepped over, and a last round that finds no cells
    // adds no depth.
    for (int first = 0, end = 0; first < parent.childCount(); first = end) {
        int cells = 0;
        float height = 0;
        for (; end < parent.childCount() && cells < columns; ++end) {
            if (const Ref<Rect> rect = listed(parent, end)) {
                height = std::max(height, wantedSize(*rect, cellWidth).y + rect->margin_.y + rect->margin_.w);
                ++cells;
            }
        }
        for (int i = first, column = 0; topLeft && i < end; ++i) {
            if (const Ref<Rect> rect = listed(parent, i)) {
                // Up is positive, so the lower left corner of a cell lies the depth so far and the
                // row's height below the start.
                const Vec2 corner = *topLeft + Vec2((cellWidth + list.spacing_) * column++, -depth - height);
                place(*rect, {corner, corner + Vec2(cellWidth, height)});
            }
        }
        if (cells > 0)
            depth += height + list.spacing_;
    }
    // Takes off the gap after the last row; an empty list would otherwise come out negative.
    return std::max(depth - list.spacing_, 0.0f);
}

void Layout::runRight(ListLayout& list, const Box& box)
{
    const Object& parent = list.object();
    const auto fixedWidth = [](const Rect& rect) { return rect.wantedSize_.x + rect.margin_.x + rect.margin_.z; };
    // One spacing too many at the start makes up for the one taken with each child: 300 wide,
    // spacing 10 and two children of 100 leave 310 - 110 - 110 = 90.
    float spare = box.size().x + list.spacing_;
    int stretching = 0;
    for (int i = 0; i < parent.childCount(); ++i) {
        if (const Ref<Rect> rect = listed(parent, i)) {
            spare -= fixedWidth(*rect) + list.spacing_;
            stretching += rect->wantedSize_.x <= 0;
        }
    }

    // Stretching children use up the spare width, so alignment matters only when there are none.
    float left = box.min.x + (stretching > 0 ? 0 : spare * share(list.align_).x);
    for (int i = 0; i < parent.childCount(); ++i) {
        if (const Ref<Rect> rect = listed(parent, i)) {
            // The division is reached only for a stretching child, so the divisor is at least 1.
            const float width = fixedWidth(*rect) + (rect->wantedSize_.x <= 0 ? spare / stretching : 0);
            place(*rect, {{left, box.min.y}, {left + width, box.max.y}});
            left += width + list.spacing_;
        }
    }
}

}
