/*
 * Switches off the active terrain's collecting of detail patches on the first frame, if a terrain
 * is active.
 */
#include "core/mobile/mobile_adaptations.hpp"

#include "engine/render/terrain.hpp"

void CollectDetailPatches_Disable::onFirstFrame()
{
    if (const auto terrain = engine::Terrain::active())
        terrain->collectDetailPatches = false;
}
