#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float toRadians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float toDegrees(float radians)
{
    return radians * (180 / Pi);
}

constexpr float clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

bool nearlyEqual(float a, float b);

// The blends clamp t to 0..1.
float lerp(float from, float to, float t);
float smoothStep(float from, float to, float t);
/// Blends degrees the short way round.
float lerpAngle(float from, float to, float t);
/// Where the value lies between the ends, 0 to 1; 0 when they are equal.
float inverseLerp(float from, float to, float value);

float moveTowards(float from, float to, float longestStep);
/// A critically damped spring that arrives in about smoothTime seconds and never overshoots.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// The value brought into [0, period).
float wrap(float value, float period);
/// The value bounced back and forth between 0 and the peak.
float pingPong(float value, float peak);
/// The shortest turn between two headings, in degrees, -180 to 180.
float deltaAngle(float from, float to);

}
