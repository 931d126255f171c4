/*
 * Reads and writes bindings as text and describes the fields of the InputBindings resource. The
 * text splits into an optional minus sign, a device and a control name; the device decides which
 * enumeration the name is looked up in. Unknown names and a dead zone out of range end in fail on
 * the node they came from.
 */
#include "engine/input/input_bindings.hpp"

#include <fmt/format.h>

namespace engine {

namespace {

// The order must match the alternatives of Binding::control, as text() indexes this with the
// variant's index.
constexpr std::array<std::string_view, 3> DeviceNames{"Key", "Mouse", "Pad"};

template <class Control>
Control readControl(const Node& node, std::string_view name)
{
    if (const std::optional<Control> control = enumFromName<Control>(name))
        return *control;
    std::vector<std::string> names;
    for (const Control control : enumValues<Control>())
        names.push_back(enumName(control));
    node.fail(fmt::format("unknown control \"{}\"; expected one of {}", name, fmt::join(names, ", ")));
}

}

Binding Notation<Binding>::read(const Node& node)
{
    std::string_view text = node.text();
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const float sign = negative ? -1 : 1;

    // "-Pad.LeftStickX" gives the sign -1, the device "Pad" and the name "LeftStickX".
    const std::size_t dot = text.find('.');
    const std::string_view device = text.substr(0, dot);
    // With no dot, npos + 1 would wrap to 0 and make the whole text the name, hence the empty one.
    const std::string_view name = dot == text.npos ? "" : text.substr(dot + 1);
    if (device == DeviceNames[0])
        return {readControl<Key>(node, name), sign};
    if (device == DeviceNames[1])
        return {readControl<MouseControl>(node, name), sign};
    if (device == DeviceNames[2])
        return {readControl<PadControl>(node, name), sign};
    node.fail(fmt::format("unknown device \"{}\"; expected one of {}", device, fmt::join(DeviceNames, ", ")));
}

std::string Notation<Binding>::text(const Binding& value)
{
    return fmt::format("{}{}.{}", value.sign < 0 ? "-" : "", DeviceNames[value.control.index()],
        std::visit([](auto control) { return enumName(control); }, value.control));
}

void InputBindings::describe(Type<InputBindings>& type)
{
    type.field("Actions", &InputBindings::Actions);
    type.field("DeadZone", &InputBindings::DeadZone);
    type.field("MouseSpeed", &InputBindings::MouseSpeed);
}

void InputBindings::onLoaded(const Node& source)
{
    // Written as a negation so that NaN fails too. At 1, no travel would be left to scale.
    if (!(DeadZone >= 0 && DeadZone < 1))
        source.nearest("DeadZone").fail("expected a dead zone from 0 to below 1");
}

}
