#pragma once

#include "engine/engine.hpp"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class CanvasScaler;
}

namespace Tarsel::IGUI {

/// The middle of every screen's fade: from the start alpha, once per end of frame, linearly to the end alpha over
/// the length in scaled seconds. It always begins at the start alpha, and a step that lands exactly on the end
/// waits once more. The screen's own first and last steps stand around it.
engine::Routine fadeAlpha(engine::Ref<engine::ui::CanvasGroup> group, float start, float end, float length);

/// Activates the group's object when it is inactive or the group is not interactable; `responsive` makes the group
/// interactable and ray-blocking as well.
void wakeGroup(engine::ui::CanvasGroup& group, bool responsive = true);

/// A screen's canvas and scaler, which are on only while the screen is up.
void enableCanvas(engine::Object& screen, bool enabled);

/// Clears the interface's selection.
void clearFocus();

}

namespace Tarsel::IGUI {

/// The player hub's flags that close a screen at once. False without a player.
bool playerIsDead();
bool playerIsDeadOrHurt();

}
