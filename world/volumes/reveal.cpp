/*
 * Shows hidden writing and pictures according to the player's amulet. The writing switches its
 * renderer on and off and hands the spot light's position and direction to the material on each
 * visible frame, while the picture fades its material's alpha. Both ask amuletInUse, which answers
 * yes when there is no player.
 */
#include "world/volumes/reveal.hpp"

#include "core/common.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "player/control/player_control.hpp"
#include "world/common/world_common.hpp"

namespace Tarsel::Interaction {
namespace {

constexpr float FadeOutSpeed = 5; ///< of the alpha, a second
constexpr float FadeInSpeed = 2.2f;

/// The amulet is in use, or there is no player to ask.
bool amuletInUse()
{
    const Player::Tarsel_PlayerControl* player = playerHub();
    return !player || player->PStates.IsUsingAmulet;
}

/// The same for the same place in the same scene, in every run: the object's path, hashed.
int stableId(const engine::Object& object)
{
    // 32-bit FNV-1a. The mask at the end clears the sign bit, so the id is never negative. A
    // changed object path gives a different hash, and the profile's old entry then no longer
    // matches.
    std::uint32_t hash = 2166136261u;
    for (const char c : object.path())
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash & 0x7fffffff);
}

}

void RevealText::describe(engine::Type<RevealText>& type)
{
    type.field("PlayerSpotLight", &RevealText::PlayerSpotLight);
    type.readable("IsVisible", &RevealText::IsVisible);
}

void RevealText::onFirstFrame()
{
    if (PlayerSpotLight)
        lightTransform = PlayerSpotLight->object();
    rend = get<engine::Renderer>();
}

void RevealText::onFrame()
{
    if (!rend)
        return;
    IsVisible = amuletInUse();
    if (!IsVisible) {
        rend->setEnabled(false);
        return;
    }
    if (!rend->enabled())
        rend->setEnabled(true);
    if (lightTransform) {
        rend->material()->setVector("_LightPos", lightTransform->position());
        rend->material()->setVector("_LightDir", lightTransform->forward());
    }
}

void Tarsel_HiddenImage::describe(engine::Type<Tarsel_HiddenImage>& type)
{
    type.field("IsVisible", &Tarsel_HiddenImage::IsVisible);
    type.readable("_id", &Tarsel_HiddenImage::_id);
    type.method("Show", &Tarsel_HiddenImage::Show);
    type.method("Hide", &Tarsel_HiddenImage::Hide);
}

void Tarsel_HiddenImage::onFirstFrame()
{
    if (const engine::Ref<engine::Renderer> renderer = get<engine::Renderer>())
        _material = renderer->material();
    _id = stableId(object());
    if (System::Tarsel_ProfileManager::Instance)
        alreadyVisualized = profiles().VisualizedHiddenImage(_id);
}

void Tarsel_HiddenImage::onFrame()
{
    // Letting go of the amulet clears the flag itself, so using it again shows nothing until Show
    // or another writer sets IsVisible.
    if (playerHub() && !amuletInUse() && IsVisible)
        IsVisible = false;
    if (!_material)
        return;
    engine::Color color = _material->color;
    if (!IsVisible) {
        // From full alpha the picture is gone in 0.2 seconds: with frames of 0.1 seconds, 1, 0.5,
        // 0.
        color.a = std::max(color.a - FadeOutSpeed * engine::deltaTime(), 0.0f);
        _material->color = color;
        return;
    }
    color.a = std::min(color.a + FadeInSpeed * engine::deltaTime(), 1.0f);
    _material->color = color;
    // The clamp above yields exactly 1, so the equality holds once the fade ends, about 0.45
    // seconds from alpha 0.
    if (color.a == 1 && !alreadyVisualized) {
        alreadyVisualized = true;
        profiles().VisualizeHiddenImage(_id);
        postSound("play_sx_int_text_reveal");
    }
}

}
