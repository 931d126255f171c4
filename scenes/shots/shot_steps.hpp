#pragma once

#include "engine/engine.hpp"

namespace Tarsel::SceneShots {

// The steps that the story shots share. Each passes over what is absent.

/// Puts the object under the mark, at the mark's own pose.
void placeAt(const engine::Ref<engine::Object>& object, const engine::Ref<engine::Object>& mark);
/// Makes the object a root again; it keeps its world pose.
void detach(const engine::Ref<engine::Object>& object);
/// The player's root; absent without a player.
engine::Ref<engine::Object> playerRoot();
/// The scene object of the player's camera, where the shots post their music.
engine::Ref<engine::Object> playerCameraObject();
void postOnPlayerCamera(std::string_view event);
/// The camera's field of view back to that of play.
void resetCameraLens();
/// Only while the player uses the flashlight; the flag itself stays set, so that the restore finds it.
void storeFlashlight();
void restoreFlashlight();
/// The camera rig of a shot: its brain, and the post-processing when the shot has one.
void switchRig(const engine::Ref<engine::Component>& brain, const engine::Ref<engine::Component>& postFx, bool on);

constexpr float playLensDegrees = 45;

}
