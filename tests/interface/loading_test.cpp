/*
 * Checks the loading screen's looks: tips, black and icon only, with the percentage text and the
 * fade that hides them. The fixture builds one screen with its parts as children, and the tests
 * reach it through the static Instance. Sounds are compared as whole lists, so the record has to
 * be emptied before each step that is checked.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/loading/loading.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using testing::ElementsAre;

namespace {

class Loading : public test::CoreTest {
protected:
    void SetUp() override
    {
        listen();
        add(R"(
Loading:
  CanvasGroup: {}
  Tarsel_Loading: {Group: ., TipsGroup: ./Tips, BlackGroup: ./Black, PercentageText: ./Percent, LoadingIcon: ./Icon}
  children: {Tips: {}, Black: {}, Percent: {Text: {}}, Icon: {}}
)");
        frames();
        // Drops what was recorded while the scene came up; the exact lists below would otherwise
        // hold extra entries.
        heard();
    }

    Menu::Tarsel_Loading& loading() { return *Menu::Tarsel_Loading::Instance; }
    bool shown(std::string_view part) { return find(std::string("Loading/") + std::string(part))->activeInHierarchy(); }
};

TEST_F(Loading, ThePercentageShowsFromNinetyOn)
{
    const auto percent = [&](int progress) {
        loading().SetProgress(progress);
        return find<engine::ui::Text>("Loading/Percent")->text();
    };
    EXPECT_EQ(percent(89), "");
    EXPECT_EQ(percent(90), "90%");
    // The text still holds "90%" here, so the icon-only look has to blank it itself.
    loading().HideLoading(0.1f);
    loading().ShowLoadingIconOnly();
    EXPECT_EQ(find<engine::ui::Text>("Loading/Percent")->text(), "") << "a save shows only the icon, not the last load";
}

TEST_F(Loading, TheBlackLookAfterTheIconKeepsTheIconSpinningAndHidingFadesOut)
{
    loading().ShowLoadingIconOnly();
    loading().ShowBlackLoading();
    frames();
    EXPECT_TRUE(shown("Black"));
    EXPECT_TRUE(shown("Icon"));
    // The icon spins about z, so two readings five frames apart must differ.
    const float turned = find("Loading/Icon")->localEuler().z;
    frames(5);
    EXPECT_NE(find("Loading/Icon")->localEuler().z, turned);

    // The black part goes at once, while the whole screen fades over 0.5 s: at 0.3 s it is active
    // and partly clear, at 0.6 s inactive.
    loading().HideLoading(0.5f);
    EXPECT_THAT(heard(), ElementsAre("stop_sx_amb_loading_screen on Loading"));
    EXPECT_FALSE(shown("Black"));
    play(0.3f);
    EXPECT_TRUE(find("Loading")->activeSelf());
    EXPECT_LT(find<engine::ui::CanvasGroup>("Loading")->alpha(), 1);
    play(0.3f);
    EXPECT_FALSE(find("Loading")->activeSelf());
    loading().HideLoading(0.5f);
    EXPECT_THAT(heard(), ElementsAre("stop_sx_amb_loading_screen on Loading")) << "also when hidden already";
}

TEST_F(Loading, TheTipsLookLoadsTheGameAndALaterScreenTakesOver)
{
    loading().ShowLoadingTips();
    EXPECT_TRUE(shown("Tips"));
    EXPECT_THAT(heard(), ElementsAre("play_sx_amb_loading_screen on Loading"));
    // A Ref turns false once its object is destroyed, which shows that the newer screen removed
    // the older one and took over Instance.
    const engine::Ref<engine::Object> first = find("Loading");
    add("Second: {Tarsel_Loading: {}}");
    frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(&loading().object(), find("Second").get());
}

}
