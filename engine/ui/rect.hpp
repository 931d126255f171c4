#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/box.hpp"

#include <optional>

namespace engine::ui {

/// An object's rectangle, anchored in its parent's and measured in the canvas's units. An object without one fills
/// its parent. The object's local position is where the pivot is, so the object may be moved, scaled and turned about
/// z like any other; but that position is only right once the object has been active, while these accessors always are.
class Rect : public Component {
public:
    static void describe(Type<Rect>& type);

    /// Of the pivot, from the anchor.
    Vec2 anchoredPosition();
    void setAnchoredPosition(Vec2 position);
    /// Of the pivot, from the parent's pivot.
    Vec2 localPosition();
    void setLocalPosition(Vec2 position);

    /// As laid out.
    Vec2 size();
    float width() { return size().x; }
    float height() { return size().y; }
    // 0 stretches it across the parent.
    void setWidth(float width);
    void setHeight(float height);
    /// The part of the parent to anchor in, as shares of it.
    void setSpan(const Box& span);

private:
    friend class Layout;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onHierarchyChanged() override;

    Align anchor_ = Align::Center;
    std::optional<Align> pivot_; ///< as the anchor when left out
    Vec2 position_;
    Vec2 wantedSize_;
    Vec4 margin_; ///< left, top, right, bottom
    Vec4 span_{0, 0, 1, 1}; ///< left, bottom, right, top
    bool fitHeight_ = false; ///< to its text or its list

    bool placed_ = false;
    Vec2 origin_; ///< the anchor, from the parent's pivot
    Box box_; ///< from its own pivot
};

/// Lines up the active children that have a Rect, and anchors each in its own cell.
class ListLayout : public Component {
public:
    enum class Direction { Down, Right };

    static void describe(Type<ListLayout>& type);

private:
    friend class Layout;

    void onEnable() override;
    void onDisable() override;

    Direction direction_ = Direction::Down;
    int columns_ = 1; ///< of a list that runs down
    float spacing_ = 8;
    Vec4 padding_; ///< left, top, right, bottom
    Align align_ = Align::TopLeft; ///< of the whole run, where there is room to spare
};

/// What lies under this object is neither drawn nor hit outside its rectangle.
class Clip : public Component {};

/// The rectangle that an object has or fills, from its pivot.
Box localBox(Object& object);
/// The upright box around it, in pixels from the screen's bottom left corner.
Box screenBox(Object& object);
/// A point of the screen, from the object's pivot and in its units.
Vec2 toLocal(Object& object, Vec2 screenPoint);

}
