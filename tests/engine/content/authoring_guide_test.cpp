#include "engine/audio/audio.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"

#include <fstream>
#include <map>
#include <sstream>

using namespace engine;

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The guide's example files: each is introduced by a line that begins with its path in backticks, and quoted whole
/// in the yaml block that follows.
std::map<std::string, std::string> quotedFiles(const std::string& guide)
{
    std::map<std::string, std::string> files;
    std::istringstream lines(guide);
    std::string line;
    std::string path;
    while (std::getline(lines, line)) {
        if (line.starts_with("`workshop/example/")) {
            path = line.substr(1, line.find('`', 1) - 1);
        } else if (line == "```yaml" && !path.empty()) {
            std::string block;
            while (std::getline(lines, line) && line != "```")
                block += line + "\n";
            files[path] = block;
            path.clear();
        }
    }
    return files;
}

class AuthoringGuideTest : public test::EngineTest {};

TEST_F(AuthoringGuideTest, TheFirstSceneQuotesItsFilesAsTheyAreAndPlays)
{
    const auto files = quotedFiles(readFile(test::sourceFolder() / "docs" / "content.md"));
    ASSERT_EQ(files.size(), 5u);
    for (const auto& [path, text] : files)
        EXPECT_EQ(text, readFile(test::sourceFolder() / "content" / path)) << path << " differs from its quote";

    copyShipped("workshop/example");
    copyShipped("sounds.yaml");
    write("manifest.yaml", R"(
scenes: {workshop_example: workshop/example/porch.yaml}
resources: {soundbank_porch: workshop/example/porch_bank.yaml}
)");
    running();
    ASSERT_TRUE(audio().loadBank("soundbank_porch"));
    running().scenes().load("workshop_example");
    frames();
    const Ref<Object> bulb = find("Porch lamp/Post/Bulb");
    ASSERT_TRUE(bulb);
    EXPECT_FALSE(bulb->activeSelf());

    // The evening lights the bulb a second in, which chimes, and the post leans as it sways.
    ASSERT_TRUE(playUntil([&] { return bulb->activeSelf(); }, 2));
    EXPECT_TRUE(audio().isPlaying("play_sx_porch_chime", bulb));
    EXPECT_TRUE(playUntil([&] { return find("Porch lamp/Post")->localEuler().z > 2; }, 3));
    EXPECT_TRUE(playUntil([&] { return !bulb->activeSelf(); }, 5));
}

}
