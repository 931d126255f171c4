/*
 * Moves the player camera to a close-up and sets its focus; the two functions differ only in the
 * GoToPosition form they call.
 */
#include "puzzles/common/close_up_camera.hpp"

#include "player/camera/player_camera.hpp"

namespace Tarsel::Puzzles {

void cameraJumpTo(const engine::Ref<engine::Object>& place, float focusDistance, float aperture)
{
    const auto& camera = Player::Tarsel_PlayerCamera::Instance;
    if (!camera)
        return;
    if (place)
        camera->GoToPosition(place);
    camera->SetDOFSettings(focusDistance, aperture);
}

void cameraGlideTo(const engine::Ref<engine::Object>& place, float focusDistance, float aperture)
{
    const auto& camera = Player::Tarsel_PlayerCamera::Instance;
    if (!camera)
        return;
    // The 0 is the hold on arrival; the form without it jumps.
    if (place)
        camera->GoToPosition(place, 0);
    camera->SetDOFSettings(focusDistance, aperture);
}

}
