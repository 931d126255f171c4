#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The names of an enumeration's members, which the compiler tells us: a plain `enum class` needs no second list.
class EnumInfo {
public:
    static constexpr int Lowest = -1;
    static constexpr int Highest = 190;

    struct Member {
        int value;
        std::string name;
    };

    /// From the signature of a function whose template arguments are all the values from Lowest to Highest.
    explicit EnumInfo(std::string_view signature);

    const std::vector<Member>& members() const { return members_; }
    /// The number in decimal for a value that no member has.
    std::string name(int value) const;
    std::optional<int> value(std::string_view name) const;

private:
    std::vector<Member> members_;
};

namespace detail {
template <auto... Values>
const char* signatureWith()
{
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* enumSignature(std::integer_sequence<int, Offsets...>)
{
    return signatureWith<static_cast<E>(EnumInfo::Lowest + Offsets)...>();
}
}

template <class E>
const EnumInfo& enumInfo()
{
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>, "use a plain enum class");
    static const EnumInfo info(
        detail::enumSignature<E>(std::make_integer_sequence<int, EnumInfo::Highest - EnumInfo::Lowest + 1>()));
    return info;
}

template <class E>
std::string enumName(E value)
{
    return enumInfo<E>().name(static_cast<int>(value));
}

template <class E>
std::optional<E> enumFromName(std::string_view name)
{
    const std::optional<int> value = enumInfo<E>().value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> enumValues()
{
    std::vector<E> values;
    for (const EnumInfo::Member& member : enumInfo<E>().members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

}
