/*
 * Builds, measures and blends rotations, and turns them to and from Euler degrees. Directions are
 * normalized first, and those too short to have one lead to no rotation. The blends rely on the
 * sign of the dot product, because a quaternion and its negative are the same rotation.
 */
#include "engine/math/rotation.hpp"

#include "engine/math/scalar.hpp"

namespace engine {
namespace {

/// What a 32-bit rotation can tell apart, in degrees: less of yaw and roll the nearer it looks straight up or down.
constexpr double Noise = 5e-4;
constexpr double QuaternionPrecision = 1.2e-7;

/// In [0, 360), with what lies within the noise of 0 read as 0.
float readableDegrees(double radians, double noise = Noise)
{
    // Rounds to four decimals first. A negative result that remains is at least 0.0005 below 0, so
    // adding 360 cannot round up to 360 itself; -90 becomes 270.
    const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
    if (std::abs(degrees) < noise)
        return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

Vec3 anyPerpendicular(Vec3 direction)
{
    // Up has almost no part across a nearly vertical direction, so Right stands in for it there.
    return normalized(std::abs(direction.y) < 0.99f ? projectOnPlane(Up, direction) : projectOnPlane(Right, direction));
}

}

Quat fromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0))
        * glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    // The horizontal length of forward, which is the cosine of the pitch. It is never negative, so
    // pitch stays within a quarter turn of level.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = readableDegrees(std::atan2(-forward.y, level));

    // Straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4)
        return {pitch, readableDegrees(std::atan2(-right.z, right.x)), 0};
    // Yaw and roll are read from parts that shrink with level, so errors grow: at a level of 0.001
    // the noise is about 0.007 degrees.
    const double noise = std::max(Noise, glm::degrees(QuaternionPrecision / level));
    return {pitch, readableDegrees(std::atan2(forward.x, forward.z), noise),
        readableDegrees(std::atan2(right.y, up.y), noise)};
}

Quat angleAxis(float degrees, Vec3 axis)
{
    axis = normalized(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(toRadians(degrees), axis);
}

Quat lookRotation(Vec3 forward, Vec3 up)
{
    forward = normalized(forward);
    if (forward == Vec3())
        return {};
    const Vec3 right = normalized(cross(up, forward));
    // Up runs along forward and cannot settle the roll, so the direct turn from Forward is taken.
    if (right == Vec3())
        return fromToRotation(Forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, cross(forward, right), forward)));
}

Quat fromToRotation(Vec3 from, Vec3 to)
{
    from = normalized(from);
    to = normalized(to);
    const Vec3 axis = normalized(cross(from, to));
    if (axis != Vec3())
        return angleAxis(angle(from, to), axis);
    // Parallel directions give no axis. Opposite ones take a half turn about some perpendicular,
    // equal ones none.
    return dot(from, to) < 0 ? angleAxis(180, anyPerpendicular(from)) : Quat();
}

bool nearlyEqual(Quat a, Quat b)
{
    // For unit quaternions this accepts turns of up to about 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}

float angle(Quat from, Quat to)
{
    if (nearlyEqual(from, to))
        return 0;
    const Quat turn = glm::conjugate(from) * to;
    return toDegrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lerp(Quat from, Quat to, float t)
{
    t = clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Quat rotateTowards(Quat from, Quat to, float mostDegrees)
{
    const float way = angle(from, to);
    // The zero check keeps the division sound. With 90 degrees to go and 30 allowed, a third of
    // the way is taken.
    return way <= mostDegrees || way == 0 ? to : slerp(from, to, mostDegrees / way);
}

}
