#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Puzzles {

/// The player camera takes the place at the end of the frame, with that depth of field; only outside Playing and
/// Action. Nothing without a camera; without a place only the depth of field changes.
void cameraJumpTo(const engine::Ref<engine::Object>& place, float focusDistance, float aperture);
/// The same by the camera's glide, without a hold once there.
void cameraGlideTo(const engine::Ref<engine::Object>& place, float focusDistance, float aperture);

}
