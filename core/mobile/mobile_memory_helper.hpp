/*
 * Holds the one threshold by which a device counts as short of memory.
 */
#pragma once

#include "engine/app/application.hpp"

struct MobileMemoryHelper {
    static constexpr int LOW_MEMORY_VALUE = 2000; ///< megabytes

    // The limit itself is not low: 1999 is, 2000 is not.
    static bool IsLowMemoryDevice() { return engine::application().memoryMegabytes() < LOW_MEMORY_VALUE; }
};
