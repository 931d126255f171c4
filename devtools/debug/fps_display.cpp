#include "devtools/debug/fps_display.hpp"

#include "engine/ui/overlay.hpp"

namespace Tarsel {
namespace {

constexpr float Smoothing = 0.1f; ///< of the difference, taken each frame
constexpr int HeightPercent = 2; ///< of the screen's height, the label's
constexpr engine::Color Yellow{1, 0.92f, 0.016f, 1};

}

void FPSDisplay::describe(engine::Type<FPSDisplay>& type)
{
    type.readable("deltaTime", &FPSDisplay::deltaTime);
    type.readable("Label", &FPSDisplay::Label);
}

void FPSDisplay::onFrame()
{
    deltaTime += (engine::deltaTime() - deltaTime) * Smoothing;
}

std::string FPSDisplay::Label() const
{
    const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, rate);
}

void FPSDisplay::onOverlay()
{
    const engine::ui::Box screen = engine::ui::wholeScreen();
    const int height = static_cast<int>(screen.size().y) * HeightPercent / 100;
    // From the top left corner; the overlay's boxes count from the bottom.
    const engine::ui::Box line{{screen.min.x, screen.max.y - height}, screen.max};
    engine::ui::drawLabel(line, Label(), static_cast<float>(height), Yellow, engine::ui::Align::TopLeft);
}

}
