/*
 * Works on directions, lengths and blends of vectors, mostly by way of the 3D normalized and the
 * scalar functions. A vector no longer than Negligible counts as having no direction, and
 * normalized then gives zero, which the callers build on.
 */
#include "engine/math/vector.hpp"

#include "engine/math/rotation.hpp"
#include "engine/math/scalar.hpp"

namespace engine {
namespace {

constexpr float Negligible = 1e-5f;

}

bool nearlyEqual(Vec2 a, Vec2 b)
{
    return distance(a, b) < Negligible;
}

bool nearlyEqual(Vec3 a, Vec3 b)
{
    return distance(a, b) < Negligible;
}

Vec2 normalized(Vec2 vector)
{
    return Vec2(normalized(Vec3(vector, 0)));
}

Vec3 normalized(Vec3 vector)
{
    const float size = length(vector);
    return size > Negligible ? vector / size : Vec3();
}

float angle(Vec3 from, Vec3 to)
{
    const float sine = length(cross(from, to));
    const float cosine = dot(from, to);
    // Both parts scale with the two lengths, so the inputs need not be unit vectors.
    return sine == 0 && cosine == 0 ? 0 : toDegrees(std::atan2(sine, cosine));
}

float signedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return dot(cross(from, to), axis) < 0 ? -angle(from, to) : angle(from, to);
}

Vec3 project(Vec3 vector, Vec3 onto)
{
    const Vec3 direction = normalized(onto);
    // With a zero onto this is zero, so projectOnPlane then returns its vector unchanged.
    return direction * dot(vector, direction);
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal)
{
    return vector - project(vector, normal);
}

Vec3 clampLength(Vec3 vector, float longest)
{
    return length(vector) > longest ? normalized(vector) * longest : vector;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float longestStep)
{
    const float way = distance(from, to);
    // The zero check avoids dividing by 0 when the step is negative; such a step otherwise leads
    // away from the target.
    return way <= longestStep || way == 0 ? to : from + (to - from) * (longestStep / way);
}

Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return Vec2(lerp(Vec3(from, 0), Vec3(to, 0), t));
}

Vec3 lerp(Vec3 from, Vec3 to, float t)
{
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)};
}

Vec3 slerp(Vec3 from, Vec3 to, float t)
{
    if (length(from) <= Negligible || length(to) <= Negligible)
        return lerp(from, to, t);
    // Turns the starting direction part of the way, then sets the length: halfway from length 1 to
    // length 3 it is 2.
    return slerp(Quat(), fromToRotation(from, to), t) * normalized(from) * lerp(length(from), length(to), t);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime)
{
    // Each axis is its own spring and stops at its target by itself.
    for (int axis = 0; axis < 3; ++axis)
        from[axis] = smoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    return from;
}

}
