/*
 * Small components that fit sound, fog and optional objects to a mobile device, the last two by
 * asking MobileMemoryHelper once, at creation.
 */
#include "core/mobile/mobile_adaptations.hpp"

#include "core/mobile/mobile_memory_helper.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/atmosphere.hpp"

void EzPauseOnAndroid::onPauseChanged(bool paused)
{
    // A change of focus arrives here too, negated, so losing the focus suspends the sound as a
    // pause does.
    if (paused)
        engine::audio().suspend();
    else
        engine::audio().wake();
}

void FogHandler::describe(engine::Type<FogHandler>& type)
{
    type.field("m_LowMemoryFogDensity", &FogHandler::m_LowMemoryFogDensity);
    type.field("m_HighMemoryFogDensity", &FogHandler::m_HighMemoryFogDensity);
}

void FogHandler::onCreate()
{
    if (const auto atmosphere = engine::Atmosphere::current())
        atmosphere->fogDensity =
            MobileMemoryHelper::IsLowMemoryDevice() ? m_LowMemoryFogDensity : m_HighMemoryFogDensity;
}

void EnableBasedOnMemory::onCreate()
{
    // A low-memory device leaves the object's active state as it was.
    if (!MobileMemoryHelper::IsLowMemoryDevice())
        object().setActive(true);
}
