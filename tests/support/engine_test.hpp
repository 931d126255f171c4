#pragma once

#include "engine/app/engine.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/content/registry.hpp"
#include "engine/engine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {

/// The repository's root.
std::filesystem::path sourceFolder();

/// Runs an engine on a fixed clock, with a content folder and a data folder of its own. It boots when first needed.
/// An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Writes a file into the test's own content folder. "manifest.yaml" is read at boot.
    void write(const std::string& path, std::string_view text);
    /// Copies a file or a whole folder of the repository's content into the test's own, under the same path.
    void copyShipped(const std::string& path);
    /// Before booting: use the repository's content in place of the test's own.
    void useShippedContent();

    /// Ends the running engine, if any, and starts another.
    void boot();
    void shutDown();
    engine::Engine& running();

    /// Adds objects written as under a scene's "objects", and gives the first.
    engine::Ref<engine::Object> add(const std::string& yaml);
    /// By name or path, active or not; absent when there is none.
    engine::Ref<engine::Object> find(std::string_view path);

    template <class T>
    engine::Ref<T> find(std::string_view path)
    {
        return find(path)->get<T>();
    }

    void frames(int count = 1);
    void play(float seconds);
    /// Runs frames until the condition holds; false when the time runs out first.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    /// The errors logged since the last call.
    std::vector<std::string> takeErrors();

    engine::Registry types = engine::engineTypes(); ///< add the test's own classes
    engine::Environment environment;
    int framesPerSecond = 60;
    std::vector<std::string> warnings;

private:
    engine::TemporaryFolder scratch_;
    std::vector<std::string> errors_;
    std::unique_ptr<engine::Engine> engine_;
};

}
