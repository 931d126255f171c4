/*
 * Checks the options screen: how its buttons step the stored settings, how it shows and picks
 * resolutions, and how it reports back when closed. The caller hands over a component and a method
 * name, and the screen calls that method after closing, later when a setting was changed. Settings
 * are read straight from the live settings object, which the buttons write to at once.
 */
#include "engine/render/display.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "interface/options/game_options.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using Menu::Tarsel_GameOptions;
using Type = Tarsel_GameOptions::OptionButtonType;

namespace {

// Stands in for the menu that opened the options and counts the calls back. Back has to be
// registered under its name, because the options screen is given only the string.
class Caller : public engine::Component {
public:
    int backs = 0;
    static void describe(engine::Type<Caller>& type) { type.method("Back", &Caller::Back); }
    void Back() { ++backs; }
};

class Options : public test::CoreTest {
protected:
    Options()
    {
        // The type must be known before the scene below names Caller.
        types.add<Caller>();
        startGame();
        add(R"(
Options:
  Canvas: {}
  CanvasGroup: {Alpha: 0}
  Tarsel_GameOptions: {ResolutionText: ./Chosen}
  children:
    Chosen: {Text: {}}
    Yes: {Text: {}}
)");
        add("Caller: {Caller: {}}");
        frames();
    }

    Tarsel_GameOptions& options() { return *Tarsel_GameOptions::Instance; }
    Caller& caller() { return *find<Caller>("Caller"); }
    System::Tarsel_ProfileCfg& settings() { return *liveSettings(); }
};

TEST_F(Options, ClosingUntouchedCallsBackAtOnceAndAChangeIsAppliedAndWrittenFirst)
{
    options().ShowTheOptions(find<Caller>("Caller"), "Back");
    EXPECT_EQ(find<engine::ui::Text>("Options/Yes")->text(), texts().Game_Options.Yes) << "renamed on opening";
    play(0.6f);
    // With nothing changed there is nothing to apply, so the call back arrives within the next
    // frames.
    options().HideTheOptions();
    frames();
    EXPECT_EQ(caller().backs, 1);

    options().ShowTheOptions(find<Caller>("Caller"), "Back");
    play(0.6f);
    EXPECT_EQ(options().ChangeOptionFromButton(Type::VSync), texts().Game_Options.Off);
    options().HideTheOptions();
    // The setting itself changes with the button press; only the call back waits, coming between
    // 1.4 s and 1.6 s after closing.
    EXPECT_FALSE(settings().VSync);
    play(1.4f);
    EXPECT_EQ(caller().backs, 1);
    play(0.2f);
    EXPECT_EQ(caller().backs, 2);
    EXPECT_FALSE(engine::display().verticalSync) << "applied";
}

TEST_F(Options, EachButtonStepsItsOwnFieldThroughItsCycle)
{
    struct Case {
        Type type;
        std::function<int()> field;
        std::vector<int> after;
    };
    auto& s = settings();
    // The expected sequences hold only from these starting values. SubtitleSize starts at 1, so
    // three presses give 2, 0 and 1 again.
    s.TextureQuality = 0;
    s.ShadowsResolution = 0;
    s.Antialiasing = 0;
    s.SubtitleSize = 1;
    // Each list runs until the field is back where it began, which proves the length of the cycle.
    // Button and field do not always share a name: ChromaticAberration steps Bloom, and Bloom
    // steps Fog.
    const std::vector<Case> cases{
        {Type::TextureResolution, [&] { return s.TextureQuality; }, {1, 2, 0}},
        {Type::ShadowResolution, [&] { return s.ShadowsResolution; }, {1, 2, 3, 0}},
        {Type::Antialiasing, [&] { return s.Antialiasing; }, {1, 2, 3, 4, 0}},
        {Type::SubtitleSize, [&] { return s.SubtitleSize; }, {2, 0, 1}},
        {Type::ChromaticAberration, [&] { return int(s.Bloom); }, {0, 1}},
        {Type::Bloom, [&] { return int(s.Fog); }, {0, 1}},
        {Type::InvertCameraY, [&] { return int(s.InvertCameraY); }, {1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            options().ChangeOptionFromButton(c.type);
            seen.push_back(c.field());
        }
        EXPECT_EQ(seen, c.after) << int(c.type);
    }
    // The cycle covers 0 to 4, so 9 has no next value; the button returns an empty text.
    s.Antialiasing = 9;
    EXPECT_EQ(options().ChangeOptionFromButton(Type::Antialiasing), "") << "a value outside its cycle stays";
    EXPECT_EQ(s.Antialiasing, 9);
}

TEST_F(Options, ShowingTheResolutionKeepsThePlayersChoiceAndChoosingOneStoresIt)
{
    auto& s = settings();
    s.ResolutionWidth = 1920;
    s.ResolutionHeight = 1080;
    // Asking for the text must not write to the settings, so the stored width is checked after
    // each call.
    EXPECT_EQ(options().GetOptionButtonValue(Type::ScreenResolution), "1920x1080 60hz");
    EXPECT_EQ(s.ResolutionWidth, 1920);
    s.ResolutionWidth = 1000;
    s.ResolutionHeight = 500;
    EXPECT_EQ(options().GetOptionButtonValue(Type::ScreenResolution), "1280x720 60hz") << "the screen's own";
    EXPECT_EQ(s.ResolutionWidth, 1000) << "the stored value stays when no entry matches";
    // The step counts from the entry shown, 1280x720, not from the stored 1000x500, and leads to
    // 1600x900.
    EXPECT_EQ(options().ChangeResolution(1), "1600x900 60hz");
    EXPECT_EQ(s.ResolutionWidth, 1600);
    EXPECT_EQ(find<engine::ui::Text>("Options/Chosen")->text(), "1600x900 60hz");
}

TEST_F(Options, TheSubtitleLanguageGoesRoundToEnglishAfterTheLast)
{
    auto& s = settings();
    // ZHSI is the last language, so one step wraps to EN. The manager's current text language has
    // to follow the setting.
    s.SubtitleLanguage = Language::ZHSI;
    options().ChangeOptionFromButton(Type::SubtitleLanguage);
    EXPECT_EQ(s.SubtitleLanguage, Language::EN);
    EXPECT_EQ(manager().CurrentTextLanguage, Language::EN);
}

}
