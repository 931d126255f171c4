#include "engine/content/enumeration.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

EnumInfo::EnumInfo(std::string_view signature)
{
    // GCC writes "... = {(Door::State)-1, Door::State::Open, (Door::State)1]", Clang the like in angle brackets.
    // Read from the end, what stands before each comma is a member's name or a number.
    std::size_t end = signature.find_last_not_of("]}>") + 1;
    for (int value = Highest; value >= Lowest; --value) {
        std::size_t begin = end;
        while (std::isalnum(static_cast<unsigned char>(signature[begin - 1])) || signature[begin - 1] == '_')
            --begin;
        if (!std::isdigit(static_cast<unsigned char>(signature[begin])))
            members_.push_back({value, std::string(signature.substr(begin, end - begin))});
        end = signature.rfind(',', begin);
    }
    std::ranges::reverse(members_);
}

std::string EnumInfo::name(int value) const
{
    const auto member = std::ranges::find(members_, value, &Member::value);
    return member == members_.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumInfo::value(std::string_view name) const
{
    const auto member = std::ranges::find(members_, name, &Member::name);
    return member == members_.end() ? std::nullopt : std::optional(member->value);
}

}
