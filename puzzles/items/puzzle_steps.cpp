/*
 * Short wrappers through which puzzles reach the inventory, the player camera and the hint line.
 * Each looks up the shared instance at the moment of the call and does nothing when it is null.
 */
#include "puzzles/items/puzzle_steps.hpp"

#include "core/common.hpp"

#include "interface/hints/helper_message.hpp"
#include "interface/inventory/inventory.hpp"
#include "player/camera/player_camera.hpp"

namespace Tarsel::Puzzles {

void openInventory()
{
    if (const auto& inventory = IGUI::Tarsel_Inventory::Instance; inventory && !inventory->IsVisible)
        inventory->ShowInventory();
}

void glideCamera(const engine::Ref<engine::Object>& point)
{
    // The explicit 0 is all that sets this call apart from the one in jumpCamera; without it the
    // glide becomes a jump.
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance; camera && point)
        camera->GoToPosition(point, 0);
}

void jumpCamera(const engine::Ref<engine::Object>& point)
{
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance; camera && point)
        camera->GoToPosition(point);
}

void setDepthOfField(float distance, float aperture)
{
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->SetDOFSettings(distance, aperture);
}

void think(const std::string& text, float seconds)
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance)
        hints->ShowSubtitle(text, seconds);
}

}
