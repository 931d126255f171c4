/*
 * Keeps a light in the scenery's list exactly while it is enabled; onEnable and onDisable must
 * stay a pair, or the list would keep a disabled light.
 */
#include "engine/render/light.hpp"

#include "engine/render/scenery.hpp"

namespace engine {

void Light::describe(Type<Light>& type)
{
    type.field("Kind", &Light::kind);
    type.field("Color", &Light::color);
    type.field("Intensity", &Light::intensity);
    type.field("Range", &Light::range);
    type.field("SpotAngle", &Light::spotAngle);
    type.field("Shadows", &Light::shadows);
    type.field("Layers", &Light::layers);
}

void Light::onEnable()
{
    scenery().lights.add(*this);
}

void Light::onDisable()
{
    scenery().lights.remove(*this);
}

}
