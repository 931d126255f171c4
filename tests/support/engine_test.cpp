/*
 * Gives each test an engine over scratch folders, built on first need and stepped by hand. Helpers
 * that need the engine go through running(), which boots one when there is none, so the manifest,
 * the types and the environment have to be ready before the first such call. Time passes only
 * through frames(), which play() and playUntil() both use. Log errors gather in errors_ until
 * takeErrors() empties it or the destructor finds them.
 */
#include "tests/support/engine_test.hpp"

#include <fstream>

namespace test {

std::filesystem::path sourceFolder()
{
    return TARSEL_SOURCE_DIR;
}

EngineTest::EngineTest()
{
    environment.contentFolder = scratch_.path() / "content";
    environment.dataFolder = scratch_.path() / "data";
    environment.log = [this](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Info)
            (level == engine::LogLevel::Error ? errors_ : warnings).emplace_back(message);
    };
    std::filesystem::create_directories(environment.dataFolder);
    write("manifest.yaml", "layers: [Default, Ground, Player, Enemy]\ntags: [Player, Enemy]");
}

EngineTest::~EngineTest()
{
    // The engine goes before the check, so that errors logged while it is torn down count too.
    shutDown();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::write(const std::string& path, std::string_view text)
{
    const std::filesystem::path file = scratch_.path() / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::copyShipped(const std::string& path)
{
    const std::filesystem::path shipped = sourceFolder() / "content";
    const std::filesystem::path target = scratch_.path() / "content" / path;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy(shipped / path, target,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

void EngineTest::useShippedContent()
{
    environment.contentFolder = sourceFolder() / "content";
}

void EngineTest::boot()
{
    // The old engine ends first; assigning over it alone would build the new one while the old
    // still lived.
    shutDown();
    engine_ = std::make_unique<engine::Engine>(environment, types);
}

void EngineTest::shutDown()
{
    engine_.reset();
}

engine::Engine& EngineTest::running()
{
    if (!engine_)
        boot();
    return *engine_;
}

engine::Ref<engine::Object> EngineTest::add(const std::string& yaml)
{
    const auto objects = running().scenes().addObjects(engine::Node::parse(yaml, "test"));
    return objects.empty() ? nullptr : objects.front();
}

engine::Ref<engine::Object> EngineTest::find(std::string_view path)
{
    running();
    return engine::findObject(path, engine::Inactive::Include);
}

void EngineTest::frames(int count)
{
    for (int i = 0; i < count; ++i)
        running().runFrame(1.0 / framesPerSecond);
}

void EngineTest::play(float seconds)
{
    // Rounded to the nearest frame: 0.33 s at 60 a second is 19.8, so 20 run.
    frames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool EngineTest::playUntil(const std::function<bool()>& condition, float mostSeconds)
{
    // The condition is tested before each frame and again on return, so it should change nothing
    // itself. The time is cut to whole frames: 10 s at 60 a second allows 600.
    for (int left = static_cast<int>(mostSeconds * framesPerSecond); left > 0 && !condition(); --left)
        frames();
    return condition();
}

std::vector<std::string> EngineTest::takeErrors()
{
    return std::exchange(errors_, {});
}

}
