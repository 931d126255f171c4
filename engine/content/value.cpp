/*
 * Converts YAML nodes to C++ values and values to text, with one Notation for each type. Readers
 * check the shape of a node and report a mistake through fail on the node concerned, which does
 * not return, so the code after a check may rely on it. The text cannot always be read back: a
 * curve gives only its number of keys, and a layer mask its bits as a number.
 */
#include "engine/content/value.hpp"

#include "engine/content/content.hpp"

namespace engine {
namespace {

template <class Vector>
Vector readVector(const Node& node)
{
    // A single number fills every component: 2 read as a Vec3 gives [2, 2, 2].
    if (node.isScalar())
        return Vector(node.toFloat());
    if (std::ssize(node.items()) != Vector::length())
        node.fail(fmt::format("expected a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = node.items()[i].toFloat();
    return vector;
}

template <class Vector>
std::string vectorText(const Vector& vector)
{
    // This relies on the components lying next to each other in memory, starting at x.
    return fmt::format("[{:g}]", fmt::join(&vector.x, &vector.x + Vector::length(), ", "));
}

}

float* detail::vectorPart(float* first, std::size_t count, std::string_view names, char name)
{
    // For a Vec2 the count is 2, so 'z' at index 2 gives null. An unknown letter does too, since
    // npos is never below the count.
    return names.find(name) < count ? first + names.find(name) : nullptr;
}

int detail::readEnum(const EnumInfo& info, const Node& node)
{
    if (const std::optional<int> value = info.value(node.text()))
        return *value;
    const auto names = info.members() | std::views::transform(&EnumInfo::Member::name);
    node.fail(fmt::format("unknown member \"{}\"; expected one of {}", node.text(), fmt::join(names, ", ")));
}

// The two expressions are pasted into the bodies, so they have to use the parameter names `node`
// and `value`.
#define DEFINE_NOTATION(T, reading, writing)                                                                           \
    T Notation<T>::read(const Node& node)                                                                              \
    {                                                                                                                  \
        return reading;                                                                                                \
    }                                                                                                                  \
    std::string Notation<T>::text(const T& value)                                                                      \
    {                                                                                                                  \
        return writing;                                                                                                \
    }

DEFINE_NOTATION(bool, node.toBool(), fmt::to_string(value))
DEFINE_NOTATION(int, node.toInt(), fmt::to_string(value))
DEFINE_NOTATION(float, node.toFloat(), fmt::to_string(value))
DEFINE_NOTATION(double, node.toFloat(), fmt::to_string(value))
DEFINE_NOTATION(std::string, node.isNull() ? std::string() : node.text(), value)
DEFINE_NOTATION(Vec2, readVector<Vec2>(node), vectorText(value))
DEFINE_NOTATION(Vec3, readVector<Vec3>(node), vectorText(value))
DEFINE_NOTATION(Vec4, readVector<Vec4>(node), vectorText(value))
DEFINE_NOTATION(Quat, fromEuler(readVector<Vec3>(node)), vectorText(toEuler(value)))

Color Notation<Color>::read(const Node& node)
{
    if (node.isList()) {
        // Three channels get an alpha of 1, so [1, 0.5, 0] is opaque. A list of any other length
        // goes to the Vec4 reader, which rejects all but four.
        const Vec4 channels = node.items().size() == 3 ? Vec4(readVector<Vec3>(node), 1) : readVector<Vec4>(node);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    const std::optional<Color> color = node.isScalar() ? Color::parse(node.text()) : std::nullopt;
    // The message asks for quotes because YAML takes an unquoted # after a space as the start of a
    // comment.
    if (!color)
        node.fail("expected a colour: \"#rrggbb\" in quotes, a name or [r, g, b, a]");
    return *color;
}

std::string Notation<Color>::text(const Color& value)
{
    return vectorText(Vec4(value.r, value.g, value.b, value.a));
}

Curve Notation<Curve>::read(const Node& node)
{
    const std::span<const Node> items = node.items();
    std::vector<Curve::Key> keys;
    for (const Node& item : items) {
        const Vec4 key = item.items().size() == 4 ? readVector<Vec4>(item) : Vec4(readVector<Vec2>(item), 0, 0);
        // Times have to rise strictly, which also keeps the division by their difference below
        // from being one by zero.
        if (!keys.empty() && key.x <= keys.back().time)
            item.fail("expected a time later than that of the key before");
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    // Each pair of neighbours gives the slope of the line between them: [0, 0] and [2, 4] give 2,
    // as the slope out of the first and into the second. A key written with four numbers keeps its
    // own slopes, even next to one with two. The outer sides of the first and last keys have no
    // neighbour, so there a key of two numbers keeps 0.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (items[i - 1].items().size() == 2)
            keys[i - 1].slopeOut = slope;
        if (items[i].items().size() == 2)
            keys[i].slopeIn = slope;
    }
    return Curve(std::move(keys));
}

std::string Notation<Curve>::text(const Curve& value)
{
    return fmt::format("{} keys", value.keys().size());
}

LayerMask Notation<LayerMask>::read(const Node& node)
{
    // The word only works on its own; within a list it is looked up as the name of a layer.
    if (node.isScalar() && node.text() == "all")
        return LayerMask::all();
    LayerMask mask;
    // A lone name is treated as a list of one. Layers 0 and 3 give the bits 1 | 8 = 9, and a
    // repeated name changes nothing.
    for (const Node& name : node.isScalar() ? std::span(&node, 1) : node.items())
        mask.bits |= 1u << content().manifest().layer(name);
    return mask;
}

std::string Notation<LayerMask>::text(const LayerMask& value)
{
    return fmt::to_string(value.bits);
}

Argument Notation<Argument>::read(const Node& node)
{
    if (node.isNull())
        return {};
    const std::string& text = node.text();
    // Quotes are checked before the content, so "5" in quotes stays a text while a bare 5 becomes
    // an int.
    if (node.isQuoted())
        return text;
    if (text == "true" || text == "false")
        return node.toBool();
    if (!node.isNumber())
        return text;
    // 2 becomes an int, 2.0 and 2e3 become floats. This decides which methods accept the argument:
    // an int also fits a float or enumeration parameter, but a float does not fit an int one.
    return text.find_first_of(".eE") == text.npos ? Argument(node.toInt()) : Argument(node.toFloat());
}

std::string Notation<Argument>::text(const Argument& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // The empty argument is handled apart because std::monostate has no Notation.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else
                return Notation<T>::text(held);
        },
        value);
}

}
