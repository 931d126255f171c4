/*
 * Moves a content rectangle within its parent's box and keeps a scroll bar in step with it. Wheel,
 * drag, selection and bar all end in moveTo, which clamps the position and updates the bar through
 * show. Show raises no event, while setValue does, and that is what keeps view and bar from
 * calling each other endlessly. The layout settles the view after each pass, so content that has
 * changed size is clamped again.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/content/type.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/screens.hpp"

namespace engine::ui {

namespace {

constexpr float WheelStep = 60; ///< units for a notch
constexpr float ShortestHandle = 0.08f; ///< of its track

}

void ScrollBar::describe(Type<ScrollBar>& type)
{
    type.field("Value", &ScrollBar::value_);
    type.field("Handle", &ScrollBar::handle_);
}

void ScrollBar::setValue(float value)
{
    value = clamp01(value);
    if (value != value_) {
        // The new value is stored before listeners hear of it, since the view answers by calling
        // show on this bar.
        show(value, shareSeen_);
        changed(value);
    }
}

void ScrollBar::show(float value, float shareSeen)
{
    value_ = value;
    shareSeen_ = shareSeen;
    if (!handle_)
        return;
    handle_->setSpan(handleSpan());
    // With everything in view there is nothing to scroll, and the handle disappears.
    if (const Ref<Graphic> graphic = handle_->get<Graphic>())
        graphic->setEnabled(shareSeen < 1);
}

Box ScrollBar::handleSpan() const
{
    const float length = std::clamp(shareSeen_, ShortestHandle, 1.0f);
    // The handle travels over what its length leaves free: seeing 0.25 at value 1, it spans 0.75
    // to 1.
    const float lowerEnd = value_ * (1 - length);
    return {{0, lowerEnd}, {1, lowerEnd + length}};
}

float ScrollBar::shareAt(const PointerEvent& pointer) const
{
    // Shares are measured along the handle's parent, or along the bar itself when there is no
    // handle.
    Object& track = handle_ && handle_->object().parent() ? *handle_->object().parent() : object();
    const Box box = localBox(track);
    return inverseLerp(box.min.y, box.max.y, toLocal(track, pointer.position).y);
}

void ScrollBar::onPointerDown(const PointerEvent& pointer)
{
    const Box span = handleSpan();
    const float share = shareAt(pointer);
    // A press on the handle holds it at that point. A press elsewhere on the track brings the
    // handle's middle to the pointer.
    grip_ = span.contains({0, share}) ? share - span.min.y : span.size().y / 2;
    onDrag(pointer);
}

void ScrollBar::onDrag(const PointerEvent& pointer)
{
    // Undoes handleSpan: with length 0.25, the pointer at 0.5 and a grip of 0.125, the value is
    // 0.375 / 0.75 = 0.5. A share seen below 1 also keeps the divisor above 0.
    if (shareSeen_ < 1 && groupEffect(object()).interactable)
        setValue((shareAt(pointer) - grip_) / (1 - handleSpan().size().y));
}

void ScrollView::describe(Type<ScrollView>& type)
{
    type.field("Content", &ScrollView::content_);
    type.field("Bar", &ScrollView::bar_);
    type.field("FollowsSelection", &ScrollView::followsSelection_);
    type.readable("NormalizedPosition", &ScrollView::normalizedPosition);
}

Box ScrollView::travel() const
{
    // The range of local positions for the content, from its top right corners meeting to its
    // bottom left ones meeting. A window from -100 to 100 and content from -500 to 0 give 100 to
    // 400 upwards, where 100 shows the top.
    const Box content = Layout::box(*content_);
    const Box window = Layout::box(content_->object().parent() ? *content_->object().parent() : object());
    const Vec2 topRight = window.max - content.max, bottomLeft = window.min - content.min;
    // Content that fits hangs from the top, and keeps its place sideways.
    Box range{topRight, {bottomLeft.x, std::max(bottomLeft.y, topRight.y)}};
    if (range.size().x < 0.5f)
        range.min.x = range.max.x = content_->object().localPosition().x;
    return range;
}

Vec2 ScrollView::normalizedPosition()
{
    if (!content_)
        return {0, 1};
    // Settles the layout, so it must precede travel, which reads the boxes as they are. The
    // vertical share is turned round because the lowest position shows the top, which counts as 1.
    const Vec2 position = content_->localPosition();
    const Box range = travel();
    return {inverseLerp(range.max.x, range.min.x, position.x), 1 - inverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::setNormalizedPosition(Vec2 position)
{
    Layout::settle(object());
    if (content_)
        moveTo(travel().at(1.0f - position));
}

void ScrollView::moveTo(Vec2 position)
{
    // Expects a settled layout and writes to the object directly, as it also runs inside a
    // refresh.
    const Box range = travel();
    position = glm::clamp(position, range.min, range.max);
    if (position != Vec2(content_->object().localPosition())) {
        content_->object().setLocalPosition({position, 0});
        service<Screens>().noteChange();
    }
    if (bar_ && isLive()) {
        const float height = Layout::box(*content_).size().y;
        const float hidden = range.size().y;
        // The part in view follows from the part hidden: 300 of 500 hidden leaves 0.4.
        bar_->show(1 - inverseLerp(range.min.y, range.max.y, position.y), hidden > 0 ? 1 - hidden / height : 1);
    }
}

void ScrollView::settle()
{
    if (content_)
        moveTo(Vec2(content_->object().localPosition()));
}

void ScrollView::setScrollBar(const Ref<ScrollBar>& bar)
{
    // Enabling passes the same bar again, and disconnecting first keeps it to one connection.
    if (bar_)
        bar_->changed.disconnect(*this);
    bar_ = bar;
    if (!bar_)
        return;
    bar_->changed.connect(*this, [this](float value) {
        if (isLive())
            setNormalizedPosition({normalizedPosition().x, value});
    });
    // The first call does nothing on a canvas that is up to date, so the view is settled
    // explicitly to show the bar's state.
    Layout::settle(object());
    settle();
}

void ScrollView::onEnable()
{
    setScrollBar(bar_);
}

void ScrollView::turnWheel(float notches)
{
    // Positive notches lower the content, towards its top.
    if (takesDrag())
        moveTo(content_->localPosition() - Vec2(0, notches * WheelStep));
}

void ScrollView::reveal(Object& shown)
{
    if (!followsSelection_ || !takesDrag() || !shown.isUnder(content_->object()))
        return;
    Object& window = *content_->object().parent();
    const Box target = screenBox(shown), seen = localBox(window);
    // How far the target sticks out on each side, or 0. In a window from -100 to 100, a target
    // from -130 to -90 is 30 below, so the content rises by 30.
    const Vec2 below = glm::max(seen.min - toLocal(window, target.min), 0.0f);
    const Vec2 above = glm::max(toLocal(window, target.max) - seen.max, 0.0f);
    moveTo(content_->localPosition() + below - above);
}

bool ScrollView::takesDrag() const
{
    // Callers rely on this check before they follow the content's parent.
    return content_ && content_->object().parent() && isLive() && groupEffect(object()).interactable;
}

void ScrollView::onDrag(const PointerEvent& pointer)
{
    if (!takesDrag())
        return;
    Object& window = *content_->object().parent();
    // Converting both ends turns pixels into the window's units: at a canvas scale of 2, 20 pixels
    // move the content by 10.
    const Vec2 offset = toLocal(window, pointer.position) - toLocal(window, pointer.position - pointer.delta);
    moveTo(content_->localPosition() + offset);
}

}
