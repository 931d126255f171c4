/*
 * Takes only the marker's y from the table and keeps its x, so the panel's layout still decides
 * the column.
 */
#include "puzzles/common/selection_marker.hpp"

#include "core/common.hpp"
#include "engine/ui/rect.hpp"

namespace Tarsel::Puzzles {

void placeSelectionMarker(const engine::Ref<engine::ui::Rect>& marker, std::span<const float> heights, int index)
{
    const float* height = entryAt(heights, index);
    if (marker && height)
        marker->setAnchoredPosition({marker->anchoredPosition().x, *height});
}

}
