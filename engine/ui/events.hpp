#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

/// In pixels from the screen's bottom left corner.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    int pointer = Pointer::MouseId; ///< the mouse, or the finger that keeps this id from landing to lifting
};

/// A component derives from this as well to hear the interface's events on its object, while it is live. Entering
/// and leaving are told to all objects above what is hit, the other pointer events to the nearest that listens.
/// Exit, up and deselect still come after the object was deactivated, so that no highlight is left behind.
class Listener {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// After onPointerUp, when the pointer is still over the object.
    virtual void onPointerClick(const PointerEvent&) {}
    /// A drag goes to the nearest object that takes it; if that is not the pressed one, the press ends unclicked.
    virtual bool takesDrag() const { return false; }
    virtual void onDrag(const PointerEvent&) {}
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual void onSubmit() {}

protected:
    ~Listener() = default;
};

enum class Signal { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Select, Deselect, Submit };

/// Tells the listeners of this one object, as if it had happened.
void send(const Ref<Object>& object, Signal signal, const PointerEvent& pointer = {});

/// The one object that navigation and submit act on. It is let go in the next frame once it is no longer shown.
Ref<Object> selected();
/// Tells the old one and then the new one, unless they are the same. Absent clears the selection.
void select(const Ref<Object>& object);

/// The frontmost object whose graphic stops a pointer there.
Ref<Object> objectAt(Vec2 screenPoint);

/// How keys and gamepads work the interface. The events need none: without a live one these defaults hold.
class EventSystem : public Component {
public:
    std::string horizontalAction = "UI-HORIZONTAL";
    std::string verticalAction = "UI-VERTICAL";
    std::string submitAction = "UI-ACCEPT";
    float repeatDelay = 0.4f; ///< real seconds until a held direction repeats
    float repeatInterval = 0.12f;
    /// The mouse is captured for the view while no shown screen offers a widget to use, as in play, and free in a
    /// menu.
    bool captureMouse = false;

    static void describe(Type<EventSystem>& type);

    /// Shows or hides the performance monitor; for a screen's button.
    void toggleMonitor();

private:
    void onEnable() override;
};

}
