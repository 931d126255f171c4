#pragma once

// The camera and screen steps of the item puzzles that the framework leaves to each kind. Each passes over a missing
// screen or camera.

#include "engine/engine.hpp"

namespace Tarsel::Puzzles {

/// Opens the inventory screen unless it is open already.
void openInventory();
/// The camera eases there; it refuses while the game is in Playing or Action.
void glideCamera(const engine::Ref<engine::Object>& point);
/// The camera takes the point's pose at the end of the frame; refused as the glide is.
void jumpCamera(const engine::Ref<engine::Object>& point);
void setDepthOfField(float distance, float aperture);
/// The player's thought line.
void think(const std::string& text, float seconds);

}
