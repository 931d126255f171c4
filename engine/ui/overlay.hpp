#pragma once

#include "engine/ui/font.hpp"

namespace engine {
class Texture;
}

// Immediate mode, for Component::onOverlay: what is asked for in its second call is drawn over all canvases, in that
// frame only. Boxes are in pixels from the screen's bottom left corner.
namespace engine::ui {

Box wholeScreen();

void drawLabel(const Box& box, std::string_view text, float size, Color color, Align align = Align::TopLeft);

/// Without a picture, a plain box. With an aspect (width over height) it takes the largest such part of the box.
void drawPicture(const Box& box, const Ref<Texture>& picture, Color color = Color::White, float aspect = 0);

}
