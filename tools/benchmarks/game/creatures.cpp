// What hunting creatures add to a frame: 1, 10 and 100 of a kind, each with its own brain, sensor and movement. The
// workshop cellar's skitters look by a fan of rays and slide; the crypt's moonchildren and fire hounds walk on the
// navigation mesh by root motion, see through their volumes, and the moonchildren's floor shares its sight. The
// cost should grow no faster than their number.
#include "app/components.hpp"
#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/content.hpp"
#include "engine/content/registry.hpp"
#include "engine/content/template.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/scenes.hpp"
#include "tools/measure.hpp"

#include <functional>

namespace {

using namespace engine;

constexpr int WarmFrames = 120;
constexpr int MeasuredFrames = 600;
constexpr int Counts[] = {1, 10, 100};

struct Kind {
    const char* name; ///< as printed
    const char* scene;
    /// The first of the kind, made ready in the loaded scene.
    std::function<Ref<Object>()> first;
    /// Where the index-th stands: a metre apart on the far half of the room.
    std::function<Vec3(int)> place;
    /// Copied while switched off and switched on at its place, as a floor of moonchildren is started.
    bool wakes = false;
    bool field = false; ///< on the field south of the crypt
};

Vec3 cellarPlace(int index)
{
    return {-6.0f + static_cast<float>(index % 13), 0, 10.0f - static_cast<float>(index / 13)};
}

/// Farther apart than they see, on a field laid south of the crypt: a crowd packed within each other's views would
/// measure the contacts of a crowd, which grow with its square, and not the creatures.
constexpr float FieldSpacing = 16; ///< metres
constexpr int FieldColumns = 10;

Vec3 fieldPlace(int index)
{
    return {-72.0f + FieldSpacing * static_cast<float>(index % FieldColumns), 0,
        -30.0f - FieldSpacing * static_cast<float>(index / FieldColumns)};
}

void layField()
{
    const Ref<Object> field = createObject("Field");
    field->setLayer(1);
    field->setPosition({0, -0.1f, -110});
    field->add<BoxCollider>()->setSize({200, 0.2f, 180});
}

bool measure(Engine& game, const Kind& kind)
{
    scenes().load(kind.scene);
    if (kind.field)
        layField();
    tools::FrameMeter settle;
    for (int frame = 0; frame < WarmFrames; ++frame)
        settle.runFrame(game, 1.0 / 60);
    const Ref<Object> original = kind.first();
    if (!original) {
        fmt::print(stderr, "{} has no {} to copy\n", kind.scene, kind.name);
        return false;
    }
    original->setPosition(kind.place(0));
    const Ref<Object> first = kind.wakes ? duplicate(original) : original;
    if (kind.wakes) {
        first->setPosition(kind.place(0));
        first->setActive(true);
    }
    int present = 1;
    double single = 0;
    for (const int count : Counts) {
        for (; present < count; ++present) {
            const Ref<Object> copy = duplicate(original);
            copy->setPosition(kind.place(present));
            copy->setActive(true);
        }
        for (int frame = 0; frame < WarmFrames; ++frame)
            settle.runFrame(game, 1.0 / 60);
        tools::FrameMeter meter;
        for (int frame = 0; frame < MeasuredFrames; ++frame)
            meter.runFrame(game, 1.0 / 60);
        const double median = meter.milliseconds(0.5);
        if (count == 1)
            single = median;
        fmt::print("frame_ms_p50 with {} {}: {:.4f} (p99 {:.4f}); beyond one: {:.4f} ms each\n", count, kind.name,
            median, meter.milliseconds(0.99), count > 1 ? (median - single) / (count - 1) : 0.0);
    }
    return true;
}

}

int main(int argc, char** argv)
{
    // A kind's name, as printed, measures that kind alone.
    const std::string_view only = argc > 1 ? argv[1] : "";
    const TemporaryFolder data;
    Environment environment{std::filesystem::path(TARSEL_SOURCE_DIR) / "content", data.path()};
    environment.log = [](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}\n", line);
    };
    const Registry types = Tarsel::registeredTypes();
    Engine game(environment, types);

    const Kind kinds[] = {
        {"skitters", "workshop_creatures", [] { return findObject("Skitter"); }, cellarPlace},
        {"moonchildren", "workshop_creatures_crypt", [] { return findObject("Nave left", Inactive::Include); },
            fieldPlace, true, true},
        {"fire hounds", "workshop_creatures_crypt",
            [] { return instantiate(engine::content().load<Template>("creatures/fire_hound/fire_hound.yaml")); },
            fieldPlace, false, true},
    };
    for (const Kind& kind : kinds) {
        if (!only.empty() && kind.name != only)
            continue;
        if (!measure(game, kind))
            return 1;
    }
    fmt::print("peak_rss_mb: {:.1f}\n", tools::peakMemoryMegabytes());
    return 0;
}
