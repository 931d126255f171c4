#pragma once

#include <glm/glm.hpp>

namespace engine {

// X points right, Y up and Z forward. Vectors start as zero. GLM's == is exact: game rules use nearlyEqual.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};

using glm::cross;
using glm::distance;
using glm::dot;
using glm::length;

bool nearlyEqual(Vec2 a, Vec2 b);
bool nearlyEqual(Vec3 a, Vec3 b);

/// The direction of a vector; zero for one too short to have any.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);

/// The vector with its height set to 0.
inline Vec3 flattened(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

/// Degrees, 0 to 180; 0 when either vector is zero.
float angle(Vec3 from, Vec3 to);
/// Degrees, -180 to 180, positive when the turn is positive about the axis.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 project(Vec3 vector, Vec3 onto);
Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
Vec3 clampLength(Vec3 vector, float longest);
Vec3 moveTowards(Vec3 from, Vec3 to, float longestStep);

// The blends clamp t to 0..1.
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
/// Blends direction along the arc and length along the line.
Vec3 slerp(Vec3 from, Vec3 to, float t);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

}
