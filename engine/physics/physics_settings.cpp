/*
 * Names the fields that hold the layer rules, each rule a pair of masks in the Apart list.
 */
#include "engine/physics/physics_settings.hpp"

namespace engine {

void PhysicsSettings::Separation::describe(Type<PhysicsSettings::Separation>& type)
{
    type.field("Layers", &PhysicsSettings::Separation::Layers);
    type.field("From", &PhysicsSettings::Separation::From);
}

void PhysicsSettings::describe(Type<PhysicsSettings>& type)
{
    type.field("Apart", &PhysicsSettings::Apart);
}

}
