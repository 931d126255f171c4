#include "engine/content/registry.hpp"
#include "engine/content/template.hpp"

// Physics and navigation

// Animation and timelines

// Drawing

// Widgets

// Input and sound

namespace engine {

Registry engineTypes()
{
    Registry types;
    types.add<Template>();

    // Physics and navigation

    // Animation and timelines

    // Drawing

    // Widgets

    // Input and sound

    return types;
}

}
