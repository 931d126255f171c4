/*
 * Checks text layout through the glyph quads it yields, along with upper-casing and the handling
 * of bad fonts. The layout tests pass a string and a style to layOut() and look at the number,
 * place and colour of the quads; spaces yield none, so counts cover inked characters. Boxes have y
 * going up, so a later line has a smaller y. The font test builds a screen instead and reads the
 * reported errors.
 */
#include "tests/engine/ui/ui_test.hpp"

using namespace engine;
using engine::ui::Box;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TextTest : public test::UiTest {
protected:
    std::vector<ui::GlyphQuad> layOut(std::string_view text, ui::TextStyle style = {}, Box box = {{0, 0}, {400, 300}})
    {
        running();
        std::vector<ui::GlyphQuad> quads;
        ui::layOutText(text, style, box, 1, quads);
        return quads;
    }

    /// The number of lines that the quads stand on.
    static int lineCount(const std::vector<ui::GlyphQuad>& quads, float size)
    {
        int lines = 0;
        // A drop of more than half the text size from one glyph to the next starts a line. This
        // relies on the quads coming in reading order.
        for (std::size_t i = 0; i < quads.size(); ++i)
            lines += i == 0 || quads[i].box.center().y < quads[i - 1].box.center().y - size / 2;
        return lines;
    }
};

TEST_F(TextTest, LatinCyrillicAndCjkAreAllDrawnAndWrapped)
{
    const std::vector<std::pair<std::string, int>> texts{
        {"The quick brown fox jumps over the lazy dog", 35},
        {"Съешь же ещё этих мягких французских булок", 36},
        {"我能吞下玻璃而不伤身体。日本語も読めます", 20},
    };
    for (const auto& [text, inked] : texts) {
        const auto oneLine = layOut(text, {.wrap = false});
        EXPECT_EQ(oneLine.size(), inked) << text;
        EXPECT_EQ(lineCount(oneLine, 24), 1) << text;
        const float width = ui::measureText(text, {}).x;
        // At 1 / 2.5 of the full width at least three lines are needed, and a fourth may come from
        // words that don't fill their line.
        const auto wrapped = layOut(text, {}, {{0, 0}, {width / 2.5f, 300}});
        EXPECT_EQ(wrapped.size(), inked) << text;
        EXPECT_THAT(lineCount(wrapped, 24), testing::AllOf(testing::Ge(3), testing::Le(4))) << text;
        for (const ui::GlyphQuad& quad : wrapped)
            EXPECT_LE(quad.box.max.x, width / 2.5f + 1) << text;
    }
}

TEST_F(TextTest, SizeAndAlignmentPlaceTheLines)
{
    const Box box{{100, 100}, {500, 300}};
    const auto left = layOut("ab", {.align = ui::Align::TopLeft}, box);
    const auto right = layOut("ab", {.align = ui::Align::BottomRight}, box);
    const auto big = layOut("ab", {.size = 48, .align = ui::Align::Center}, box);
    EXPECT_NEAR(left.front().box.min.x, 100, 3);
    EXPECT_NEAR(left.front().box.max.y, 300, 10);
    EXPECT_NEAR(right.back().box.max.x, 500, 3);
    EXPECT_NEAR(right.back().box.min.y, 100, 10);
    EXPECT_NEAR((big.front().box.min.x + big.back().box.max.x) / 2, 300, 3);
    // 48 is twice the default size of 24, so the glyph is twice as high.
    EXPECT_NEAR(big.front().box.size().y, 2 * left.front().box.size().y, 2);
}

TEST_F(TextTest, ColourTagsAreFollowedAndBadOnesShownOrPassedOver)
{
    // The number is the count of quads, and colours may be listed for the leading quads alone or
    // left out. A tag without its end is drawn as text: "<color=red a" has 12 characters, one of
    // them a space, which leaves 11. literalText() keeps its 24 characters as glyphs, and the b
    // after them makes 25.
    const std::vector<std::tuple<std::string, int, std::vector<std::optional<Color>>>> cases{
        {"<color=red>a</color>b", 2, {Color{1, 0, 0}, std::nullopt}},
        {"<color=#00ff00>a<color=\"red\">b</color>c</color>d", 4,
            {Color{0, 1, 0}, Color{1, 0, 0}, Color{0, 1, 0}, std::nullopt}},
        {"<color=nonsense>a</color>", 1, {std::nullopt}},
        {"</color>a<b>b</b>", 2, {std::nullopt, std::nullopt}},
        {"<i>a", 4, {}},
        {"<color=red a", 11, {}},
        {"<color=red>" + ui::literalText("<color=#00ff00>a</color>") + "b", 25, {Color{1, 0, 0}}},
    };
    for (const auto& [text, count, colors] : cases) {
        const auto quads = layOut(text);
        ASSERT_EQ(quads.size(), count) << text;
        for (std::size_t i = 0; i < colors.size(); ++i)
            EXPECT_EQ(quads[i].color, colors[i]) << text << " at " << i;
    }
    EXPECT_EQ(layOut("<color=red>a", {.tags = false}).size(), 12);
}

TEST_F(TextTest, UpperCaseFollowsUnicode)
{
    // Letters without case stay as they are. A malformed sequence becomes one replacement
    // character as a whole: the five bytes before the z give two.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"new game", "NEW GAME"},
        {"новая игра", "НОВАЯ ИГРА"},
        {"élève ça", "ÉLÈVE ÇA"},
        {"ωμέγα", "ΩΜΈΓΑ"},
        {"新しいゲーム", "新しいゲーム"},
        {"a\xff", "A\xef\xbf\xbd"},
        // Overlong, a surrogate, beyond the last code point.
        {"\xc0\xbc\xe0\x80\xa0z", "\xef\xbf\xbd\xef\xbf\xbdZ"},
        {"\xed\xa0\x80", "\xef\xbf\xbd"},
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd"},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(toUpper(text), upper) << text;
}

TEST_F(TextTest, MissingOrDamagedFontIsNamedAndTheRestOfTheScreenStays)
{
    write("fonts/damaged.ttf", "no glyphs in here");
    for (const std::string file : {"fonts/missing.ttf", "fonts/damaged.ttf"}) {
        boot();
        add("Screen: {Canvas: {}, children: {Title: {Text: {Text: Hello, Font: " + file
            + "}}, Other: {Text: {Text: Hi}}}}");
        // Exactly one error is expected from building the screen, and it must name the font file.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
        frames();
        EXPECT_FALSE(paint().corners().empty()) << file;
    }
}

}
