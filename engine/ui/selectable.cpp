/*
 * Moves the selection between widgets, tints them by their state and turns submits into wired
 * calls. A direction goes to the wired neighbour first and otherwise to the cheapest candidate on
 * the same canvas, as priced by effort(). Pointer handlers just record state, which showState()
 * reads later to choose a tint. isUsable() is worked out anew at each call and gates the search,
 * the tint and Button::onSubmit().
 */
#include "engine/ui/selectable.hpp"

#include "engine/content/type.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine::ui {

namespace {

/// How far it is from one widget to another in a direction; infinite for one that does not lie that way. One in the
/// same row or column goes before any that is off to the side.
float effort(const Box& from, const Box& to, Vec2 direction)
{
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    // For 100 by 40 widgets, one 60 straight below has a gap of 20 along and costs 20. One at 150
    // to the side of that has a gap of 50 across and costs 20 + 9.375 + 10000 + 100.
    const Vec2 offset = to.center() - from.center();
    const Vec2 gap = glm::abs(offset) - (from.size() + to.size()) * 0.5f;
    const float shorter = std::min(from.size()[along], to.size()[along]);
    // Overlap along the direction is allowed up to half the shorter widget. The widget itself has
    // an offset of zero, so it is infinitely far and cannot be chosen.
    if (dot(offset, direction) <= 0 || gap[along] < -shorter / 2)
        return Infinity;
    constexpr float Aside = 1e4f;
    return gap[along] + std::abs(offset[across]) / 16 + (gap[across] >= 0 ? Aside + 2 * gap[across] : 0);
}

}

void ColorScheme::describe(Type<ColorScheme>& type)
{
    type.field("Normal", &ColorScheme::normal);
    type.field("Highlighted", &ColorScheme::highlighted);
    type.field("Pressed", &ColorScheme::pressed);
    type.field("Disabled", &ColorScheme::disabled);
    type.field("Multiplier", &ColorScheme::multiplier);
}

void Selectable::describe(Type<Selectable>& type)
{
    type.field("Interactable", &Selectable::interactable_);
    type.field("Navigates", &Selectable::navigates_);
    type.field("Colors", &Selectable::colors_);
    type.field("Graphic", &Selectable::graphic_);
    type.field("Target", &Selectable::target_);
    type.field("Up", &Selectable::up_);
    type.field("Down", &Selectable::down_);
    type.field("Left", &Selectable::left_);
    type.field("Right", &Selectable::right_);
    type.readable("Usable", &Selectable::isUsable);
    type.readable("Selected", &Selectable::isSelected);
    type.method("Select", &Selectable::select);
}

bool Selectable::isUsable() const
{
    return interactable_ && isLive() && isShown(object()) && groupEffect(object()).interactable;
}

bool Selectable::isSelected() const
{
    return selected().get() == &object();
}

void Selectable::onMove(Vec2 direction)
{
    Ref<Selectable> next = direction.x > 0 ? right_ : direction.x < 0 ? left_ : direction.y > 0 ? up_ : down_;
    // A wired neighbour that is locked or hidden does not block the way: the search takes over.
    if (!next || !next->isUsable())
        next = nearestToward(direction);
    if (!next)
        return;
    next->select();
    // The view is the neighbour's, so moving into another list scrolls that list.
    if (const Ref<ScrollView> view = next->object().getInParent<ScrollView>())
        view->reveal(next->object());
}

Ref<Selectable> Selectable::nearestToward(Vec2 direction)
{
    const Ref<Canvas> canvas = canvasOf(object());
    const Ref<ScrollView> view = object().getInParent<ScrollView>();
    const Box from = screenBox(object());
    Ref<Selectable> best;
    // Rows scrolled out of sight lie behind the widgets around their view, and still come first.
    std::pair<bool, float> least(true, Infinity);
    canvas->object().search(Inactive::Skip, [&](Object& candidate) {
        const Ref<Selectable> other = candidate.get<Selectable>();
        if (!other || !other->navigates_ || !other->isUsable() || canvasOf(candidate) != canvas
            || opacity(candidate) <= 0)
            return false;
        // Pairs compare their first part first, and false sorts before true: a candidate in the
        // same view beats a nearer one outside. Without a view the first part is false for
        // everyone.
        const std::pair cost(
            candidate.getInParent<ScrollView>() != view && view, effort(from, screenBox(candidate), direction));
        // The test for Infinity is needed because (false, Infinity) is less than the starting
        // (true, Infinity).
        if (cost.second < Infinity && cost < least) {
            least = cost;
            best = other;
        }
        return false;
    });
    return best;
}

void Selectable::showState()
{
    const Ref<Graphic> graphic = graphic_ ? graphic_ : get<Graphic>();
    if (!graphic)
        return;
    Color tint = colors_.normal;
    if (!isUsable())
        tint = colors_.disabled;
    else if (pressed_)
        tint = colors_.pressed;
    else if (pointersOver_ > 0 || isSelected())
        tint = colors_.highlighted;
    // The multiplier is kept off the alpha: at 2, a red of 0.17 becomes 0.34 while an alpha of
    // 0.92 stays.
    graphic->setTint((tint * colors_.multiplier).withAlpha(tint.a));
}

void Selectable::onDisable()
{
    // Otherwise a widget disabled under a pointer could come back still highlighted or pressed.
    pointersOver_ = 0;
    pressed_ = false;
}

void Selectable::onPointerEnter(const PointerEvent&)
{
    ++pointersOver_;
}

void Selectable::onPointerExit(const PointerEvent&)
{
    // An exit may follow the reset in onDisable(). At -1, the next enter would reach just 0 and
    // not highlight.
    pointersOver_ = std::max(pointersOver_ - 1, 0);
}

void Selectable::onPointerDown(const PointerEvent&)
{
    pressed_ = true;
}

void Selectable::onPointerUp(const PointerEvent&)
{
    pressed_ = false;
}

void Button::describe(Type<Button>& type)
{
    type.base<Selectable>();
    type.field("OnClick", &Button::onClick_);
}

void Button::check(const Node& source) const
{
    onClick_.check(callTarget(), source.nearest("OnClick"));
}

void Button::onSubmit()
{
    // Clicks and submits both come through here, so a locked button ignores either. Wired calls
    // run before listeners.
    if (!isUsable())
        return;
    onClick_.make(callTarget());
    clicked();
}

}
