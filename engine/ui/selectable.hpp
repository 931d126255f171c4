#pragma once

#include "engine/scene/event.hpp"
#include "engine/ui/calls.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

/// The tints of a widget's states. A widget is highlighted while it is selected or pointed at.
struct ColorScheme {
    Color normal{0.17f, 0.18f, 0.21f, 0.92f};
    Color highlighted{0.55f, 0.40f, 0.16f, 1};
    Color pressed{0.72f, 0.54f, 0.24f, 1};
    Color disabled{0.12f, 0.12f, 0.13f, 0.5f};
    float multiplier = 1;

    static void describe(Type<ColorScheme>& type);
};

/// A widget that can be selected, by a press or by moving to it from another on the same canvas.
class Selectable : public Component, public Listener {
public:
    static void describe(Type<Selectable>& type);

    /// Its own switch.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Live, shown, and locked neither by its own switch nor by a group.
    bool isUsable() const;
    bool navigates() const { return navigates_; }
    const ColorScheme& colors() const { return colors_; }

    void select() { ui::select(object()); }
    bool isSelected() const;

    /// A direction along one axis was pressed while it is selected: it selects its neighbour.
    virtual void onMove(Vec2 direction);
    /// Gives the tint of its state to its graphic, before that is drawn.
    void showState();

protected:
    void onDisable() override;
    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

    /// Where the search for its wired methods begins.
    Object& callTarget() const { return target_ ? *target_ : object(); }

private:
    Ref<Selectable> nearestToward(Vec2 direction);

    bool interactable_ = true;
    bool navigates_ = true; ///< when false, neither a direction nor a press selects it
    ColorScheme colors_;
    Ref<Graphic> graphic_; ///< that of its own object when left out
    Ref<Object> target_;
    Ref<Selectable> up_, down_, left_, right_; ///< in place of the nearest
    int pointersOver_ = 0;
    bool pressed_ = false;
};

class Button : public Selectable {
public:
    Event<> clicked; ///< or submitted

    static void describe(Type<Button>& type);
    void check(const Node& source) const override;

private:
    void onPointerClick(const PointerEvent&) override { onSubmit(); }
    void onSubmit() override;

    Calls onClick_;
};

}
