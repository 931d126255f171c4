/*
 * Carries interface signals to the components of one object, and gives the rest of the engine
 * plain functions for selection and hit tests. `send` walks an object's components and hands the
 * signal to the enabled ones that listen, by way of `tell`. The selection itself lives in the
 * EventRouter and hit tests are left to the Screens, so nothing is stored here. An EventSystem
 * reaches the router when it is enabled.
 */
#include "engine/ui/events.hpp"

#include "engine/content/type.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_router.hpp"
#include "engine/ui/performance_monitor.hpp"
#include "engine/ui/screens.hpp"

namespace engine::ui {

namespace {

// Select, Deselect and Submit carry no pointer, so for these the argument is ignored.
void tell(Listener& listener, Signal signal, const PointerEvent& pointer)
{
    switch (signal) {
    case Signal::PointerEnter:
        return listener.onPointerEnter(pointer);
    case Signal::PointerExit:
        return listener.onPointerExit(pointer);
    case Signal::PointerDown:
        return listener.onPointerDown(pointer);
    case Signal::PointerUp:
        return listener.onPointerUp(pointer);
    case Signal::PointerClick:
        return listener.onPointerClick(pointer);
    case Signal::Drag:
        return listener.onDrag(pointer);
    case Signal::Select:
        return listener.onSelect();
    case Signal::Deselect:
        return listener.onDeselect();
    case Signal::Submit:
        return listener.onSubmit();
    }
}

}

void send(const Ref<Object>& object, Signal signal, const PointerEvent& pointer)
{
    const Ref<Object> target = object; // a listener may change what the caller's reference points at
    const bool ending = signal == Signal::PointerExit || signal == Signal::PointerUp || signal == Signal::Deselect;
    if (!target || !(ending || target->activeInHierarchy()))
        return;
    // Goes by index and reads the size anew each round, because a listener may add or remove
    // components, which could invalidate an iterator.
    for (std::size_t i = 0; i < target->components().size(); ++i) {
        Component& component = *target->components()[i];
        // Listener is no Component, so the cast goes across to the other base and gives null for
        // components that do not listen. Being enabled is checked just before each call, so one
        // that an earlier listener disabled is passed over.
        if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.enabled())
            guarded(&component, "an interface event", [&] { tell(*listener, signal, pointer); });
    }
}

Ref<Object> selected()
{
    return service<EventRouter>().selected();
}

void select(const Ref<Object>& object)
{
    service<EventRouter>().select(object);
}

Ref<Object> objectAt(Vec2 screenPoint)
{
    return service<Screens>().objectAt(screenPoint);
}

void EventSystem::describe(Type<EventSystem>& type)
{
    type.field("HorizontalAction", &EventSystem::horizontalAction);
    type.field("VerticalAction", &EventSystem::verticalAction);
    type.field("SubmitAction", &EventSystem::submitAction);
    type.field("RepeatDelay", &EventSystem::repeatDelay);
    type.field("RepeatInterval", &EventSystem::repeatInterval);
    type.field("CaptureMouse", &EventSystem::captureMouse);
    type.readable("Selected", [](EventSystem&) { return selected() ? selected()->name() : "none"; });
    type.readable("MonitorShown", [](EventSystem&) { return performanceMonitor().isShown(); });
    type.readable("MouseCaptured", [](EventSystem&) { return input().mouseCaptured(); });
    type.method("ToggleMonitor", &EventSystem::toggleMonitor);
}

void EventSystem::toggleMonitor()
{
    performanceMonitor().toggle();
}

void EventSystem::onEnable()
{
    // The router follows one system at a time: the one enabled last replaces the one before.
    service<EventRouter>().follow(*this);
}

}
