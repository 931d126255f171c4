/*
 * Tells which ambient light and fog are in force. Enabling an atmosphere adds it to the scenery's
 * list and disabling removes it; current() reads that list first and searches the components only
 * when it is empty.
 */
#include "engine/render/atmosphere.hpp"

#include "engine/render/scenery.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {

void Atmosphere::describe(Type<Atmosphere>& type)
{
    type.field("Ambient", &Atmosphere::ambient);
    type.field("FogColor", &Atmosphere::fogColor);
    type.field("FogDensity", &Atmosphere::fogDensity);
}

Ref<Atmosphere> Atmosphere::current()
{
    Ref<Atmosphere> latest;
    // Overwritten at each visit, so the last one visited stays.
    scenery().atmospheres.forEach([&](Atmosphere& atmosphere) { latest = atmosphere; });
    if (latest)
        return latest;
    // While a scene's components are still being made, its atmosphere may not have been enabled yet.
    for (const Ref<Atmosphere>& waiting : findComponents<Atmosphere>()) {
        if (waiting->enabled())
            return waiting;
    }
    return nullptr;
}

void Atmosphere::onEnable()
{
    scenery().atmospheres.add(*this);
}

void Atmosphere::onDisable()
{
    scenery().atmospheres.remove(*this);
}

}
