#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

constexpr int LayerCount = 32;

/// The number of a layer that the manifest names, or -1.
int layerNumber(std::string_view name);

/// A set of layers. Content writes it as a list of names, or as "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static LayerMask of(std::initializer_list<std::string_view> names);

    bool contains(int layer) const { return layer >= 0 && layer < LayerCount && (bits >> layer & 1u); }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}
