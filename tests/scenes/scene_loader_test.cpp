#include "core/sound/sonq_bank_loader.hpp"
#include "engine/ui/text.hpp"
#include "interface/loading/loading.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class SceneLoader : public test::CoreTest {
protected:
    void SetUp() override
    {
        writeFirstScene("", test::LoadingScreenInterface);
        // Tree is listed twice around Stump, which the manifest does not have among its resources,
        // so the second Tree shows that the loader goes on after an unknown name.
        write("forest.yaml", R"(
objects:
  Late: {DelaySceneContentLoader: {m_ListToLoad: [Tree, Stump, Tree], m_DelayBetweenLoading: 0.5}}
)");
        write("tree.yaml", "name: Tree");
        write("manifest.yaml", R"(
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, F_Forest: forest.yaml, G_Subterrain: menu.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml, Tree: tree.yaml}
)");
        startGame();
        // Reading the sounds once empties the list, so the tests don't see those of the game's
        // start.
        heard();
    }

    Scene::Tarsel_SceneLoader& loader() { return *Scene::Tarsel_SceneLoader::Instance; }
    Menu::Tarsel_Loading& loading() { return *Menu::Tarsel_Loading::Instance; }
};

TEST_F(SceneLoader, AChangeRecordsBothScenesAtOnceShowsTipsAndLoadsTheTargetsBanksAfterASecond)
{
    // The scene and state are set by hand, so that the change has a known scene to record as the
    // last one.
    states().CurrentScene = Scenes::G_Subterrain;
    states().CurrentState = GameState::Playing;
    loader().LoadScene(Scenes::F_Forest, nullptr, "");
    EXPECT_EQ(states().LastScene, Scenes::G_Subterrain);
    EXPECT_EQ(states().CurrentScene, Scenes::F_Forest);
    EXPECT_EQ(states().CurrentState, GameState::Loading) << "the tips screen";
    EXPECT_THAT(heard(), Contains("stop_all_sound on Game"));
    // The banks are due after a second, and 0.9 s is just short of it.
    play(0.9f);
    EXPECT_FALSE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::forest));
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "F_Forest"; }));
    EXPECT_TRUE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::forest));
    EXPECT_TRUE(System::Tarsel_SonqBankLoader::Instance->IsBankLoaded(Banks::mainmenu)) << "kept across scenes";
    EXPECT_THAT(running().scenes().history(), Contains("Empty"));
}

TEST_F(SceneLoader, TheScenesDelayedContentComesOneTemplateAPause)
{
    loader().LoadScene(Scenes::F_Forest, nullptr, "");
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "F_Forest"; }));
    const auto trees = [&] { return engine::findObject("Tree") ? 1 : 0; };
    EXPECT_EQ(trees(), 0);
    ASSERT_TRUE(playUntil([&] { return trees() == 1; }, 1));
    // The list has three entries 0.5 s apart, so 1.6 s is enough for the whole of it.
    play(1.6f);
    int count = 0;
    // findObject can only tell whether a Tree exists, so the two are counted by a full search;
    // returning false keeps it going past each match.
    engine::scenes().search(engine::Inactive::Include, [&](engine::Object& object) {
        count += object.name() == "Tree";
        return false;
    });
    EXPECT_EQ(count, 2) << "a name that is no template is passed over";
    EXPECT_THAT(warnings, Contains(testing::HasSubstr("no template is named Stump")));
}

TEST_F(SceneLoader, TheBarFillsByStagesThroughTheBlankSceneAndNeverReachesTheEnd)
{
    loader().LoadScene(Scenes::F_Forest, nullptr, "");
    std::vector<std::string> shown;
    const auto& percent = *find<engine::ui::Text>("_UI/Loading/Percent");
    bool throughEmpty = false;
    while (running().scenes().currentName() != "F_Forest") {
        throughEmpty = throughEmpty || running().scenes().currentName() == "Empty";
        // Notes a text only when it differs from the last one, so the list holds the changes and
        // not one entry a frame.
        if (shown.empty() || shown.back() != percent.text())
            shown.push_back(percent.text());
        ASSERT_LT(shown.size(), 10u);
        frames();
    }
    play(2);
    if (shown.back() != percent.text())
        shown.push_back(percent.text());
    EXPECT_TRUE(throughEmpty);
    // Only the last stretch of the bar is written out; the target's load at 0.9 shows 40 + 60 x 0.9.
    EXPECT_THAT(shown, ElementsAre("", "94%"));
}

TEST_F(SceneLoader, TheMenuAndTheCinematicScenesLoadBehindTheBlackScreen)
{
    // The pause state is set first because a change that shows the tips would replace it with
    // Loading; here it has to survive the call.
    states().CurrentState = GameState::PauseMenu;
    loader().MainMenu(nullptr, "");
    EXPECT_EQ(states().CurrentState, GameState::PauseMenu);
    EXPECT_TRUE(find("_UI/Loading/Black")->activeSelf());
    EXPECT_FALSE(find("_UI/Loading/Tips")->activeSelf());
}

}
