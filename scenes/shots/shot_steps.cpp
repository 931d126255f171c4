/*
 * Gives the shots small steps for posing objects, reaching the player's parts and switching his
 * flashlight, lens and camera rig. They keep no state of their own and look the player up afresh
 * at each call. placeAt and detach work as a pair: between the two calls the object follows its
 * mark.
 */
#include "scenes/shots/shot_steps.hpp"

#include "core/common.hpp"
#include "engine/audio/audio.hpp"
#include "engine/render/camera.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"

namespace Tarsel::SceneShots {

void placeAt(const engine::Ref<engine::Object>& object, const engine::Ref<engine::Object>& mark)
{
    if (!object || !mark)
        return;
    // The parent comes first, since the zero position and identity rotation are read relative to
    // it: under a mark at (2, 0, 1) the object lands at (2, 0, 1).
    object->setParent(mark);
    object->setLocalPosition({});
    object->setLocalRotation(engine::Quat(1, 0, 0, 0));
}

void detach(const engine::Ref<engine::Object>& object)
{
    if (object)
        object->setParent(nullptr, engine::Keep::WorldPose);
}

engine::Ref<engine::Object> playerRoot()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    return player ? player->PComponents.PTransform : nullptr;
}

engine::Ref<engine::Object> playerCameraObject()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    const auto camera = player ? player->PComponents.Camera : nullptr;
    return camera ? engine::Ref<engine::Object>(camera->object()) : nullptr;
}

void postOnPlayerCamera(std::string_view event)
{
    if (const auto camera = playerCameraObject())
        engine::audio().post(event, camera);
}

void resetCameraLens()
{
    const auto& camera = Player::Tarsel_PlayerCamera::Instance;
    if (const auto lens = camera ? camera->CameraObject() : nullptr)
        lens->fieldOfView = playLensDegrees;
}

void storeFlashlight()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    // Restoring makes the same test, so a player without a flashlight in use is left alone both
    // times.
    if (!player || !player->PStates.IsUsingFlashLight || !player->PFlashLight)
        return;
    player->PFlashLight->StoreFlashLight();
    player->PFlashLight->TurnOffFlashlight();
}

void restoreFlashlight()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    if (!player || !player->PStates.IsUsingFlashLight || !player->PFlashLight)
        return;
    // Taken in hand first, then lit.
    player->PFlashLight->GetFlashLight();
    player->PFlashLight->TurnOnFlashLight();
}

void switchRig(const engine::Ref<engine::Component>& brain, const engine::Ref<engine::Component>& postFx, bool on)
{
    // Sets a state rather than toggling, so repeating a call with the same value changes nothing.
    setEnabled(brain, on);
    setEnabled(postFx, on);
}

}
