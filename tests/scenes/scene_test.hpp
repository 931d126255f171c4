#pragma once

#include "core/profile/profile_manager.hpp"
#include "tests/support/game/core_test.hpp"

namespace test {

/// The game's managers with the prompt and the message panel, started to the menu with a fresh live profile.
class SceneTest : public CoreTest {
protected:
    SceneTest()
    {
        writeFirstScene("    Tarsel_VoiceOverManager: {}\n", R"(      Prompt:
        Tarsel_YesOrNoPrompt: {Question: ./Question, SkipBtn: ./Skip}
        children: {Question: {Text: {}}, Skip: {}}
      Helper:
        Tarsel_HelperMessage: {SubtitleText: ./Subtitle, TipText: ./Tip}
        children: {Subtitle: {Text: {}}, Tip: {Text: {}}}
)");
    }

    /// At the menu, with a live profile and the game in Playing.
    void startPlaying()
    {
        startGame();
        profiles().ClearProfile();
        states().SetPlayingState();
        heard();
    }

    Tarsel::System::Tarsel_Profile& profile() { return *profiles().CurrentProfile; }
    std::vector<int> cutScenes() { return profile().CutScenes; }
};

}
