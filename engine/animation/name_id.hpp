#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The hash by which an animator knows a tag, or the path of a state or machine.
enum class NameId : std::uint32_t { None };

constexpr NameId nameId(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return name.empty() ? NameId::None : NameId{hash};
}

}
