#pragma once

#include <string>

namespace Tarsel::IGUI {

/// Takes every hint, the thought line and the tip off the screen, as a menu does when it covers the game.
void killAllHints();

}

namespace Tarsel::IGUI {

/// One of the hint screen's timed panels, named by its method, such as "ShowFlashLight", for that many seconds.
void showHint(const char* method, float seconds);
/// The player's thought line.
void showThought(const std::string& text, float seconds);

}
