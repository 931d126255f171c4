// What hunting creatures add to a frame: the workshop cellar with 1, 10 and 100 skitters, each with its own brain,
// fan of sight and movement. The cost should grow no faster than their number.
#include "app/components.hpp"
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/registry.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/measure.hpp"

namespace {

using namespace engine;

constexpr int WarmFrames = 120;
constexpr int MeasuredFrames = 600;
constexpr int Counts[] = {1, 10, 100};

/// Spread over the far half of the cellar, a metre apart.
Vec3 placeOf(int index)
{
    return {-6.0f + static_cast<float>(index % 13), 0, 10.0f - static_cast<float>(index / 13)};
}

}

int main()
{
    const TemporaryFolder data;
    Environment environment{std::filesystem::path(TARSEL_SOURCE_DIR) / "content", data.path()};
    environment.log = [](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}\n", line);
    };
    const Registry types = Tarsel::registeredTypes();
    Engine game(environment, types);
    scenes().load("workshop_creatures");
    tools::FrameMeter settle;
    for (int frame = 0; frame < WarmFrames; ++frame)
        settle.runFrame(game, 1.0 / 60);

    const Ref<Object> original = findObject("Skitter");
    if (!original) {
        fmt::print(stderr, "the workshop has no skitter\n");
        return 1;
    }
    int present = 1;
    double single = 0;
    for (const int count : Counts) {
        for (; present < count; ++present)
            duplicate(original)->setPosition(placeOf(present));
        for (int frame = 0; frame < WarmFrames; ++frame)
            settle.runFrame(game, 1.0 / 60);
        tools::FrameMeter meter;
        for (int frame = 0; frame < MeasuredFrames; ++frame)
            meter.runFrame(game, 1.0 / 60);
        const double median = meter.milliseconds(0.5);
        if (count == 1)
            single = median;
        fmt::print("frame_ms_p50 with {} creatures: {:.4f} (p99 {:.4f}); beyond one: {:.4f} ms a creature\n", count,
            median, meter.milliseconds(0.99), count > 1 ? (median - single) / (count - 1) : 0.0);
    }
    fmt::print("peak_rss_mb: {:.1f}\n", tools::peakMemoryMegabytes());
    return 0;
}
