#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/box.hpp"

namespace engine::ui {

/// The root of a screen. It covers the display wherever its object stands, also under another canvas. Disabled, it
/// hides its widgets, which run on.
class Canvas : public Component {
public:
    static void describe(Type<Canvas>& type);

    /// Higher is in front; of two equals, the one created later.
    int order() const { return order_; }
    void setOrder(int order);

private:
    friend class Layout;
    friend class Screens;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    int order_ = 0;
    int serial_ = 0;
    bool stale_ = true;
    Vec2 screenSize_; ///< that it was laid out for
    float scale_ = 1; ///< pixels to a unit
};

/// Scales its canvas so that the reference size just fits the screen. Without a live one a unit is a pixel.
class CanvasScaler : public Component {
public:
    static void describe(Type<CanvasScaler>& type);

    float scaleFor(Vec2 screenSize) const;

private:
    void onEnable() override;
    void onDisable() override;

    Vec2 reference_{1280, 720};
};

/// Lets pointers reach the widgets of its canvas.
class Raycaster : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

/// Fades and locks all widgets on and under its object. Nested groups multiply.
class CanvasGroup : public Component {
public:
    static void describe(Type<CanvasGroup>& type);

    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    /// While false, pointers pass through.
    bool blocksRays() const { return blocksRays_; }
    void setBlocksRays(bool blocks);
    /// Both interactable and ray-blocking, or neither.
    void setResponsive(bool responsive);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRays_ = true;
};

/// What the groups on and above an object come to, up to its canvas.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRays = true;

    void include(const Object& object);
};

GroupEffect groupEffect(const Object& object);
/// The nearest canvas on or above the object, live or not.
Ref<Canvas> canvasOf(const Object& object);
/// Active and on a live canvas, whatever its alpha.
bool isShown(const Object& object);
/// The product of its groups' alphas; 0 when it is not shown.
float opacity(const Object& object);

}
