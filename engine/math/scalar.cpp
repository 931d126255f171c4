/*
 * Blends, steps and wraps single numbers and angles. wrap carries the periodic functions:
 * deltaAngle and pingPong build on it, and lerpAngle builds on deltaAngle.
 */
#include "engine/math/scalar.hpp"

namespace engine {

bool nearlyEqual(float a, float b)
{
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

float lerp(float from, float to, float t)
{
    return std::lerp(from, to, clamp01(t));
}

float smoothStep(float from, float to, float t)
{
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

float lerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + deltaAngle(from, to) * clamp01(t);
}

float inverseLerp(float from, float to, float value)
{
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

float moveTowards(float from, float to, float longestStep)
{
    return std::abs(to - from) <= longestStep ? to : from + (to > from ? longestStep : -longestStep);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float offset = from - to;
    const float drift = velocity + stiffness * offset;
    const float decay = std::exp(-stiffness * deltaTime);
    const float next = (offset + drift * deltaTime) * decay;
    // The offset changed sign, so the step passed the target: stop there with no velocity. The
    // caller keeps velocity between calls.
    if (next * offset < 0) {
        velocity = 0;
        return to;
    }
    velocity = (velocity - stiffness * drift * deltaTime) * decay;
    return to + next;
}

float wrap(float value, float period)
{
    if (period <= 0)
        return 0;
    const float wrapped = value - std::floor(value / period) * period;
    // Rounding can turn a tiny negative value into the period itself, which is read as 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float pingPong(float value, float peak)
{
    // With a peak of 5, 7 gives 5 - |7 - 5| = 3.
    return peak - std::abs(wrap(value, 2 * peak) - peak);
}

float deltaAngle(float from, float to)
{
    const float turn = wrap(to - from, 360);
    // From 10 to 350 wraps to 340 and becomes -20; an exact half turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

}
