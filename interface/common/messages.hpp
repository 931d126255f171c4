#pragma once

namespace Tarsel::IGUI {

/// Takes every hint, the thought line and the tip off the screen, as a menu does when it covers the game.
void killAllHints();

}
