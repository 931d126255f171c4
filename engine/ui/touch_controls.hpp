#pragma once

#include "engine/ui/events.hpp"
#include "engine/ui/rect.hpp"

// On-screen controls that feed named actions. Each follows its own finger, and needs an Image to be hit by.
namespace engine::ui {

/// Holds an action while it is touched.
class TouchButton : public Component, public Listener {
public:
    static void describe(Type<TouchButton>& type);

private:
    void onDisable() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

    std::string action_;
    int fingers_ = 0;
};

/// Two axes, at their ends when the finger is at the rim of its rectangle. It follows the first finger that lands on
/// it until that one lifts.
class TouchStick : public Component, public Listener {
public:
    static void describe(Type<TouchStick>& type);

private:
    void onDisable() override;
    void onPointerDown(const PointerEvent& pointer) override;
    void onPointerUp(const PointerEvent& pointer) override;
    bool takesDrag() const override { return true; }
    void onDrag(const PointerEvent& pointer) override;
    void tilt(Vec2 axes);

    std::string horizontalAction_;
    std::string verticalAction_;
    float deadZone_ = 0.15f;
    Ref<Rect> knob_;
    Vec2 axes_;
    std::optional<int> finger_; ///< the pointer that holds it
};

/// Feeds the distance that a finger is dragged across it to two axes.
class TouchLook : public Component, public Listener {
public:
    static void describe(Type<TouchLook>& type);

private:
    bool takesDrag() const override { return true; }
    void onDrag(const PointerEvent& pointer) override;

    std::string horizontalAction_;
    std::string verticalAction_;
    float sensitivity_ = 0.1f; ///< for each unit of the canvas
};

/// Keeps another object active only while the touch screen was the last thing used.
class TouchOnly : public Component {
public:
    static void describe(Type<TouchOnly>& type);

private:
    void onEnable() override { onFrame(); }
    void onFrame() override;

    Ref<Object> controls_;
};

}
