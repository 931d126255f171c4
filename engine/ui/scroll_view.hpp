#pragma once

#include "engine/scene/event.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

/// An upright bar whose handle is dragged: 1 is the top, 0 the bottom.
class ScrollBar : public Component, public Listener {
public:
    Event<float> changed;

    static void describe(Type<ScrollBar>& type);

    float value() const { return value_; }
    /// Clamped to 0..1. Tells its listeners only when the value then differs.
    void setValue(float value);
    /// Follows a view, telling no one. The handle is as long as the share that is seen, and hidden when all is.
    void show(float value, float shareSeen);

private:
    void onEnable() override { show(value_, shareSeen_); }
    void onPointerDown(const PointerEvent& pointer) override;
    bool takesDrag() const override { return true; }
    void onDrag(const PointerEvent& pointer) override;
    Box handleSpan() const;
    float shareAt(const PointerEvent& pointer) const;

    float value_ = 1;
    float shareSeen_ = 0.2f;
    Ref<Rect> handle_; ///< its parent is the track
    float grip_ = 0; ///< where the handle was taken hold of, as a share of the track from its lower end
};

/// Moves a content rectangle within that one's parent, by dragging, the wheel, a bar or the selection.
class ScrollView : public Component, public Listener {
public:
    static void describe(Type<ScrollView>& type);

    const Ref<Rect>& content() const { return content_; }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits reads (0, 1).
    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 position);
    /// Several views may share a bar, as long as only one is live.
    void setScrollBar(const Ref<ScrollBar>& bar);

    void turnWheel(float notches);
    /// Scrolls just far enough to show an object of its content, unless the content has switched that off.
    void reveal(Object& object);
    /// After a layout: keeps the content within its ends and the bar in step.
    void settle();

private:
    void onEnable() override;
    bool takesDrag() const override;
    void onDrag(const PointerEvent& pointer) override;
    /// The least and the greatest local position of the content: where it shows its top right, and its bottom left.
    Box travel() const;
    void moveTo(Vec2 position);

    Ref<Rect> content_;
    Ref<ScrollBar> bar_;
    bool followsSelection_ = true;
};

}
