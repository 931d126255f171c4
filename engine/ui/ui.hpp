#pragma once

// All that a screen needs. The widgets are in the namespace engine::ui.

#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_line.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/unicode.hpp"
