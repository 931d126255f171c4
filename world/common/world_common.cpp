/*
 * Lets the world's objects reach the player, the camera and the subtitles through their
 * singletons, looked up at each call, so that a missing one turns a sound or remark into nothing
 * and a facing test into false.
 */
#include "world/common/world_common.hpp"

#include "core/common.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "interface/hints/helper_message.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::Interaction {

Player::Tarsel_PlayerControl* playerHub()
{
    return Player::Tarsel_PlayerControl::Instance.get();
}

Player::Tarsel_PlayerControl* hubOf(const engine::Collider& collider)
{
    // The collider may sit on a child of the player, so the hub is sought up its parents.
    return collider.object().getInParent<Player::Tarsel_PlayerControl>().get();
}

bool playerFaces(engine::Vec3 point, float degrees)
{
    const Player::Tarsel_PlayerControl* player = playerHub();
    return player && player->PComponents.PTransform && isFacing(*player->PComponents.PTransform, point, degrees);
}

void postOnCamera(std::string_view event)
{
    if (const auto& camera = Player::Tarsel_PlayerCamera::Instance)
        camera->postSound(event);
}

void postOnPlayer(std::string_view event)
{
    if (const Player::Tarsel_PlayerControl* player = playerHub())
        player->postSound(event);
}

void remark(const std::string& text, float seconds)
{
    if (const auto& hints = IGUI::Tarsel_HelperMessage::Instance; hints && !text.empty())
        hints->ShowSubtitle(text, seconds);
}

float remarkSeconds(const std::string& text, float shortSeconds, float longSeconds)
{
    constexpr std::ptrdiff_t ShortLength = 20; ///< characters, not bytes
    // UTF-8 continuation bytes, 10xxxxxx, are skipped, so a letter of two bytes counts once.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return characters > ShortLength ? longSeconds : shortSeconds;
}

void setEmissionColor(engine::Material& material, std::string_view property, engine::Color color, float intensity)
{
    // An intensity of 1 leaves the colour as it is and 0 makes it black.
    material.setColor(property, color * engine::linearToGamma(intensity));
}

}
