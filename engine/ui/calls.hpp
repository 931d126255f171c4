#pragma once

#include "engine/content/value.hpp"
#include "engine/ui/events.hpp"

#include <map>
#include <vector>

namespace engine::ui {

/// Methods that content wires to an event: `Name`, `{Name: argument}`, or a list of either. Each is called on the
/// nearest object that has it, from a given one upward.
struct Calls {
    struct Call {
        std::string method;
        Argument argument;
    };

    std::vector<Call> list;

    /// A call without an argument of its own carries the event's value.
    void make(Object& from, const Argument& value = {}) const;
    /// Reports each method that nothing would receive.
    void check(Object& from, const Node& source, const Argument& value = {}) const;
};

/// Wires any of the interface's events on its object to methods.
class EventRelay : public Component, public Listener {
public:
    static void describe(Type<EventRelay>& type);
    void check(const Node& source) const override;

private:
    void onPointerEnter(const PointerEvent&) override { relay(Signal::PointerEnter); }
    void onPointerExit(const PointerEvent&) override { relay(Signal::PointerExit); }
    void onPointerDown(const PointerEvent&) override { relay(Signal::PointerDown); }
    void onPointerUp(const PointerEvent&) override { relay(Signal::PointerUp); }
    void onPointerClick(const PointerEvent&) override { relay(Signal::PointerClick); }
    bool takesDrag() const override { return on_.contains("Drag"); }
    void onDrag(const PointerEvent&) override { relay(Signal::Drag); }
    void onSelect() override { relay(Signal::Select); }
    void onDeselect() override { relay(Signal::Deselect); }
    void onSubmit() override { relay(Signal::Submit); }
    void relay(Signal signal);

    Ref<Object> target_;
    std::map<std::string, Calls> on_; ///< by the signal's name
};

}

namespace engine {
ENGINE_NOTATION(ui::Calls);
}
