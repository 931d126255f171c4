/*
 * Turns layer names into their index in the manifest's list, and groups of names into one bit each
 * of a mask.
 */
#include "engine/scene/layers.hpp"

#include "engine/content/content.hpp"

namespace engine {

int layerNumber(std::string_view name)
{
    const std::vector<std::string>& layers = content().manifest().layers;
    const auto place = std::ranges::find(layers, name);
    return place == layers.end() ? -1 : static_cast<int>(place - layers.begin());
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (std::string_view name : names) {
        // Unknown names add nothing; layers 0 and 2 give bits 5.
        if (const int layer = layerNumber(name); layer >= 0)
            mask.bits |= 1u << layer;
    }
    return mask;
}

}
