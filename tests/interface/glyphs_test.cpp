/*
 * Checks which slot of the glyph wheel a stick direction picks, which slot a glyph has, and what
 * text a hidden message shows. The wheel tests call static functions without a fixture, while the
 * message test writes a language file, starts the game and reads the text meshes.
 */
#include "engine/render/text_mesh.hpp"
#include "interface/glyphs/symbols.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using IGUI::Tarsel_Symbols;

namespace {

TEST(GlyphWheel, TheStickPicksTheSlotWhoseRangeHoldsItsDirection)
{
    struct Case {
        float x, y;
        std::optional<int> slot;
    };
    // Angles run counterclockwise from the right in slots of 45 degrees, with the upper bound
    // inside the slot: (0.3, -0.9) is about 288 degrees and falls in slot 6, from 270 to 315.
    const Case cases[] = {
        {0, 1, 1}, // up: 90 degrees closes slot 1
        {-1, 0, 3},
        {0, -1, 5},
        {1, 0, std::nullopt}, // straight right lies in no slot
        {0, 0, std::nullopt},
        {1, 1, 0}, // an exact diagonal closes slot 0
        {-1, -1, 4},
        {0.3f, -0.9f, 6},
        {0.9f, -0.3f, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tarsel_Symbols::slotAt(c.x, c.y), c.slot) << c.x << ", " << c.y;
}

TEST(GlyphWheel, EveryGlyphButDarknessHasASlot)
{
    EXPECT_EQ(IGUI::Tarsel_SymbolItem::slotOf(Glyphs::Moon), 6);
    EXPECT_EQ(IGUI::Tarsel_SymbolItem::slotOf(Glyphs::Rebirth), 7);
    EXPECT_EQ(IGUI::Tarsel_SymbolItem::slotOf(Glyphs::Darkness), std::nullopt);
}

class HiddenMessages : public test::CoreTest {};

TEST_F(HiddenMessages, AreLookedUpByTheirIdOrShowItAsItStands)
{
    write("lang/EN.xml", R"(<Tarsel_LanguageDefinition><Language>EN</Language>
  <Game_HiddenMessages><Messages><Tarsel_Text Id="TEMPLE3"><Text>Follow the moon</Text></Tarsel_Text></Messages></Game_HiddenMessages>
</Tarsel_LanguageDefinition>)");
    startGame();
    add("Found: {TextMesh: {}, Tarsel_HiddenMessage: {MessageId: TEMPLE3}}");
    add("Missing: {TextMesh: {}, Tarsel_HiddenMessage: {MessageId: TEMPLE99}}");
    add("Plain: {TextMesh: {}, Tarsel_HiddenMessage: {MessageId: Look up, SearchId: false}}");
    play(0.3f);
    EXPECT_EQ(find<engine::TextMesh>("Found")->text, "Follow the moon");
    // An id that the language file lacks gives this fixed text, while SearchId: false below makes
    // the id itself the message.
    EXPECT_EQ(find<engine::TextMesh>("Missing")->text, "MSG_NOT_FOUND");
    EXPECT_EQ(find<engine::TextMesh>("Plain")->text, "Look up");
}

}
