#pragma once

#include "app/components.hpp"
#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "tests/support/engine_test.hpp"

namespace test {

/// A first scene with the game's managers, the blank scene, a menu scene, and small language records.
class CoreTest : public EngineTest {
protected:
    CoreTest();
    /// The game ends before what it reports to goes.
    ~CoreTest() override { shutDown(); }

    /// Writes the first scene: the managers that start-up needs, then `managers` (lines under "Game", indented four
    /// spaces) and `interface` (the children of "_UI", indented six).
    void writeFirstScene(std::string_view managers = "", std::string_view interface = "");

    /// Boots, loads the first scene and lets the start-up run until the menu is reached.
    void startGame();
    /// Boots and loads the first scene, and no more.
    void bootFirstScene();

    Tarsel::System::Tarsel_SystemManager& manager();
    Tarsel::System::Tarsel_ProfileManager& profiles();
    Tarsel::System::Tarsel_SystemStates& states();

    std::filesystem::path dataFile(const std::string& name) const { return environment.dataFolder / name; }
    void putInData(const std::string& name, std::string_view bytes);
    /// The names of the files in the data folder, sorted.
    std::vector<std::string> dataFiles() const;

    /// From now on, the sound calls are kept for `heard`. Booting the first scene does this.
    void listen();
    /// The sound calls made since the last call, as "name on object".
    std::vector<std::string> heard();

private:
    std::vector<std::string> heard_;
};

std::string fixture(const std::string& name);

/// The loading screen as a child of "_UI", for writeFirstScene.
inline constexpr std::string_view LoadingScreenInterface = R"(      Loading:
        CanvasGroup: {}
        Tarsel_Loading: {Group: ., TipsGroup: ./Tips, BlackGroup: ./Black, PercentageText: ./Percent}
        children: {Tips: {}, Black: {}, Percent: {Text: {}}}
)";

}
