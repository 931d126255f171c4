#include "engine/render/volumetric_light.hpp"

#include "engine/render/scenery.hpp"

namespace engine {

void VolumetricLight::describe(Type<VolumetricLight>& type)
{
    type.field("Density", &VolumetricLight::density);
    type.field("Reach", &VolumetricLight::reach);
}

void VolumetricLight::onEnable()
{
    scenery().beams.add(*this);
}

void VolumetricLight::onDisable()
{
    scenery().beams.remove(*this);
}

}
