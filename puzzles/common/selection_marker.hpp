#pragma once

#include "engine/engine.hpp"

#include <span>

namespace engine::ui {
class Rect;
}

namespace Tarsel::Puzzles {

/// A controls panel's selection marker raised or lowered to the height of the selected entry; nothing without a
/// marker or a height for it.
void placeSelectionMarker(const engine::Ref<engine::ui::Rect>& marker, std::span<const float> heights, int index);

}
