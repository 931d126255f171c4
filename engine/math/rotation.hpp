#pragma once

#include "engine/math/vector.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Starts as no rotation. Positive yaw turns right, positive pitch looks down.
using Quat = glm::quat;

/// Degrees, applied about Z, then X, then Y.
Quat fromEuler(Vec3 degrees);
inline Quat fromEuler(float x, float y, float z)
{
    return fromEuler(Vec3(x, y, z));
}
/// Degrees in [0, 360), with x within 0..90 or 270..360.
Vec3 toEuler(Quat rotation);

Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is the given one; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = Up);
Quat fromToRotation(Vec3 from, Vec3 to);

bool nearlyEqual(Quat a, Quat b);
/// Degrees, 0 to 180; exactly 0 for nearly equal rotations.
float angle(Quat from, Quat to);

// The blends clamp t to 0..1 and go the short way round.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float mostDegrees);

}
