/*
 * Stores the chosen screen mode and quality level; sizes not above zero are ignored, and levels
 * are clamped to 0 through 5.
 */
#include "engine/render/display.hpp"

namespace engine {

void Display::setResolution(Resolution resolution, bool fullScreen)
{
    if (resolution.width <= 0 || resolution.height <= 0)
        return;
    current_ = resolution;
    fullScreen_ = fullScreen;
    modeChanged_ = true;
}

void Display::setQualityLevel(int level)
{
    qualityLevel_ = std::clamp(level, 0, QualityLevels - 1);
}

Display& display()
{
    return service<Display>();
}

}
