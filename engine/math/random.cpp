#include "engine/math/random.hpp"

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

float noise(Vec3 point)
{
    return glm::perlin(point);
}

}
