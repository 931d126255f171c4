#pragma once

// What the world's objects share: the player as they see him, the camera's sounds, remarks and glows.

#include "engine/engine.hpp"

namespace engine {
class Material;
class Curve;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::Interaction {

/// The scene's player hub, or null.
Player::Tarsel_PlayerControl* playerHub();
/// The hub of the player whose collider this is, or null.
Player::Tarsel_PlayerControl* hubOf(const engine::Collider& collider);
/// Whether the player's forward is within the angle of his way to the point, height included; false without him.
bool playerFaces(engine::Vec3 point, float degrees);
/// On the player camera's object, where music cues and reward sounds go; nothing without a camera.
void postOnCamera(std::string_view event);
/// On the player's own object, where his voice goes.
void postOnPlayer(std::string_view event);
/// The player's thought line, for that long; nothing for an empty text.
void remark(const std::string& text, float seconds);
/// A remark shows for the short time up to 20 characters, and the long one beyond.
float remarkSeconds(const std::string& text, float shortSeconds, float longSeconds);

/// The colour times the intensity taken from linear to gamma, into a material's colour property.
void setEmissionColor(engine::Material& material, std::string_view property, engine::Color color, float intensity);

}
