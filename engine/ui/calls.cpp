/*
 * Reads wired method calls from content, checks them and makes them. For each call a search climbs
 * from the starting object to the first one that understands the method with its argument, and
 * check() and make() share that search. EventRelay picks the list of calls by the signal's name
 * and starts at its target, or at its own object when it has none.
 */
#include "engine/ui/calls.hpp"

#include "engine/content/type.hpp"

namespace engine {

ui::Calls Notation<ui::Calls>::read(const Node& node)
{
    ui::Calls calls;
    // Anything but a list or null is wrapped as a span of one, so a lone name or map takes the
    // same path.
    for (const Node& item : node.isList() || node.isNull() ? node.items() : std::span(&node, 1)) {
        if (!item.isMap()) {
            calls.list.push_back({item.text()});
            continue;
        }
        // A map gives one call per entry: {Show: 1, Play: 2} makes two.
        for (const Node& entry : item.entries())
            calls.list.push_back({entry.key(), Notation<Argument>::read(entry)});
    }
    return calls;
}

std::string Notation<ui::Calls>::text(const ui::Calls& calls)
{
    std::string text;
    for (const ui::Calls::Call& call : calls.list)
        text += (text.empty() ? "" : ", ") + call.method;
    return text;
}

}

namespace engine::ui {

namespace {

const Argument& argumentOf(const Calls::Call& call, const Argument& value)
{
    return std::holds_alternative<std::monostate>(call.argument) ? value : call.argument;
}

Ref<Object> receiverOf(const Calls::Call& call, Ref<Object> object, const Argument& value)
{
    // Ends at null when no object up to the root takes the call.
    while (object && !object->understands(call.method, argumentOf(call, value)))
        object = object->parent();
    return object;
}

}

void Calls::make(Object& from, const Argument& value) const
{
    // Not sent as messages: an earlier call may have deactivated the screen that a later one is for.
    for (const Call& call : list) {
        // Looked up just before each call, so it follows what earlier calls did to the hierarchy.
        const Ref<Object> receiver = receiverOf(call, from, value);
        // Each component of the receiver gets the call, and the size is read again each turn
        // because a call may change the list.
        for (std::size_t i = 0; receiver && i < receiver->components().size(); ++i)
            receiver->components()[i]->call(call.method, argumentOf(call, value));
    }
}

void Calls::check(Object& from, const Node& source, const Argument& value) const
{
    for (const Call& call : list) {
        if (!receiverOf(call, from, value)) {
            source.report(fmt::format(
                "nothing on or above \"{}\" has a method \"{}\" that takes this argument", from.name(), call.method));
        }
    }
}

void EventRelay::describe(Type<EventRelay>& type)
{
    type.field("Target", &EventRelay::target_);
    type.field("On", &EventRelay::on_);
}

void EventRelay::check(const Node& source) const
{
    for (const auto& [name, calls] : on_) {
        const Node& place = source.nearest("On").nearest(name);
        if (!enumFromName<Signal>(name))
            place.report(fmt::format("\"{}\" is no event of the interface, such as PointerEnter or Select", name));
        // Checked without an event value, which is also how relay() makes the calls.
        calls.check(target_ ? *target_ : object(), place);
    }
}

void EventRelay::relay(Signal signal)
{
    if (const auto wired = on_.find(enumName(signal)); wired != on_.end())
        wired->second.make(target_ ? *target_ : object());
}

}
