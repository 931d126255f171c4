#pragma once

#include "engine/math/vector.hpp"

#include <cstdint>
#include <memory>

namespace engine {

/// The same seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// Excludes the upper bound; gives the lower one when the range is empty.
    int range(int from, int below);
    /// Includes both bounds.
    float range(float from, float to);
    float value() { return range(0.0f, 1.0f); }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

/// The running game's numbers. Whatever is only drawn or heard keeps a generator of its own, so that a run does not
/// depend on having a window.
Random& random();

// Smooth gradient noise, from about -1 to 1 and 0 at whole coordinates.
float noise(Vec2 point);
float noise(Vec3 point);

}
