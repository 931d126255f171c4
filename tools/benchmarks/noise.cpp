// What a call of deep noise costs, against the vector form of the same noise in the maths library, over the points
// of a crawling surface such as a pool of blood moves each frame.
#include "engine/math/random.hpp"

#include <chrono>
#include <fmt/format.h>
#include <glm/gtc/noise.hpp>

namespace {

using namespace engine;

constexpr int Points = 121;
constexpr int Frames = 20'000;

template <typename Noise>
double nanosecondsPerCall(Noise&& sample, float& sink)
{
    const auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) {
        const float t = static_cast<float>(frame) / 60;
        for (int i = 0; i < Points; ++i) {
            const Vec3 v{static_cast<float>(i % 11) * 0.05f, 0, static_cast<float>(i / 11) * 0.05f};
            sink += sample(Vec3{t + v.x, t + v.y, t + v.z});
        }
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - began;
    return took.count() / (static_cast<double>(Frames) * Points);
}

}

int main()
{
    float sink = 0;
    const double ours = nanosecondsPerCall([](Vec3 point) { return noise(point); }, sink);
    const double library = nanosecondsPerCall([](Vec3 point) { return glm::perlin(point); }, sink);
    fmt::print("noise_ns_per_call: {:.1f}\nlibrary_ns_per_call: {:.1f}\n(sum {})\n", ours, library, sink);
    return 0;
}
