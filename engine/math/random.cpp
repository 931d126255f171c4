#include "engine/math/random.hpp"

#include <array>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <random>

namespace engine {

// The standard fixes the generator's numbers but not those of its distributions, so the ranges are mapped here.
struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed)
    : generator_(std::make_unique<Generator>(seed))
{
}

Random::~Random() = default;

int Random::range(int from, int below)
{
    if (below <= from)
        return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t(below) - from);
    return static_cast<int>(from + static_cast<std::int64_t>((*generator_)() % span));
}

float Random::range(float from, float to)
{
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return std::lerp(from, to, static_cast<float>((*generator_)() & Steps) / Steps);
}

Vec2 Random::insideUnitCircle()
{
    for (;;) {
        const Vec2 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (length(point) <= 1)
            return point;
    }
}

Vec3 Random::insideUnitSphere()
{
    for (;;) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (length(point) <= 1)
            return point;
    }
}

float noise(Vec2 point)
{
    return glm::perlin(point);
}

namespace {

// Gradient noise over a lattice, worked out one corner at a time: the same sums in the same order as the vector
// form of it in the maths library, so that both give the same bits. What depends on the lattice alone (a wrapped
// coordinate, the hash of a corner, its gradient) is looked up in tables made by those same sums.

float wrap289(float x)
{
    return x - std::floor(x * (1.0f / 289.0f)) * 289.0f;
}

float permute(float x)
{
    return wrap289((x * 34.0f + 1.0f) * x);
}

struct Gradient {
    float x, y, z;
};

Gradient gradientOf(float hash)
{
    constexpr auto Seventh = static_cast<float>(1.0 / 7.0);
    float gx = hash * Seventh;
    float gy = (std::floor(gx) * Seventh - std::floor(std::floor(gx) * Seventh)) - 0.5f;
    gx = gx - std::floor(gx);
    const float gz = 0.5f - std::abs(gx) - std::abs(gy);
    const float folded = 0.0f < gz ? 0.0f : 1.0f;
    gx -= folded * ((gx < 0.0f ? 0.0f : 1.0f) - 0.5f);
    gy -= folded * ((gy < 0.0f ? 0.0f : 1.0f) - 0.5f);
    const float scale =
        static_cast<float>(1.79284291400159) - static_cast<float>(0.85373472095314) * (gx * gx + gy * gy + gz * gz);
    return {gx * scale, gy * scale, gz * scale};
}

/// A hash is a whole number below this, and so is a wrapped lattice coordinate.
constexpr int Wrap = 289;
/// Lattice coordinates from minus this to below it are wrapped by table; others take the long way.
constexpr int Reach = 4096;

struct LatticeTables {
    std::array<int, 2 * Wrap> permuted{}; ///< of each sum of two wrapped numbers
    std::array<Gradient, Wrap> gradients{}; ///< of each hash
    std::array<int, 2 * Reach + 1> wrapped{}; ///< of each coordinate, from -Reach
    bool whole = true; ///< every sum gave a whole number below Wrap, as it should

    LatticeTables()
    {
        const auto keep = [&](float value) {
            whole = whole && value >= 0 && value < static_cast<float>(Wrap) && value == std::floor(value);
            return whole ? static_cast<int>(value) : 0;
        };
        for (int i = 0; i < 2 * Wrap; ++i)
            permuted[static_cast<std::size_t>(i)] = keep(permute(static_cast<float>(i)));
        for (int i = 0; i < Wrap; ++i)
            gradients[static_cast<std::size_t>(i)] = gradientOf(static_cast<float>(i));
        for (int i = 0; i <= 2 * Reach; ++i)
            wrapped[static_cast<std::size_t>(i)] = keep(wrap289(static_cast<float>(i - Reach)));
    }
};

const LatticeTables& lattice()
{
    static const LatticeTables tables;
    return tables;
}

float blend(float a, float b, float share)
{
    return a * (1.0f - share) + b * share;
}

float fade(float t)
{
    return (t * t * t) * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}

float noise(Vec3 point)
{
    const LatticeTables& tables = lattice();
    const Vec3 low = glm::floor(point);
    const bool near = std::abs(low.x) < Reach && std::abs(low.y) < Reach && std::abs(low.z) < Reach;
    if (!near || !tables.whole)
        return glm::perlin(point);
    const auto wrap = [&](float x, int step) {
        return tables.wrapped[static_cast<std::size_t>(static_cast<int>(x) + step + Reach)];
    };
    const auto hash = [&](int sum) { return tables.permuted[static_cast<std::size_t>(sum)]; };
    const int x0 = wrap(low.x, 0), y0 = wrap(low.y, 0), z0 = wrap(low.z, 0);
    const int x1 = wrap(low.x, 1), y1 = wrap(low.y, 1), z1 = wrap(low.z, 1);
    const float fx0 = point.x - low.x, fy0 = point.y - low.y, fz0 = point.z - low.z;
    const float fx1 = fx0 - 1.0f, fy1 = fy0 - 1.0f, fz1 = fz0 - 1.0f;

    const int px0 = hash(x0), px1 = hash(x1);
    const int h00 = hash(px0 + y0), h10 = hash(px1 + y0), h01 = hash(px0 + y1), h11 = hash(px1 + y1);
    const auto wave = [&](int corner, float dx, float dy, float dz) {
        const Gradient& g = tables.gradients[static_cast<std::size_t>(hash(corner))];
        return g.x * dx + g.y * dy + g.z * dz;
    };
    const float n000 = wave(h00 + z0, fx0, fy0, fz0);
    const float n100 = wave(h10 + z0, fx1, fy0, fz0);
    const float n010 = wave(h01 + z0, fx0, fy1, fz0);
    const float n110 = wave(h11 + z0, fx1, fy1, fz0);
    const float n001 = wave(h00 + z1, fx0, fy0, fz1);
    const float n101 = wave(h10 + z1, fx1, fy0, fz1);
    const float n011 = wave(h01 + z1, fx0, fy1, fz1);
    const float n111 = wave(h11 + z1, fx1, fy1, fz1);

    const float fadeX = fade(fx0), fadeY = fade(fy0), fadeZ = fade(fz0);
    const float near0 = blend(n000, n001, fadeZ), near1 = blend(n100, n101, fadeZ);
    const float far0 = blend(n010, n011, fadeZ), far1 = blend(n110, n111, fadeZ);
    return 2.2f * blend(blend(near0, far0, fadeY), blend(near1, far1, fadeY), fadeX);
}

}
