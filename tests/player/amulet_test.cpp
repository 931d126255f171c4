#include "core/profile/profile_manager.hpp"
#include "player/amulet/player_amulet.hpp"
#include "tests/player/player_test.hpp"

using namespace Tarsel;
using Amulet = Player::Tarsel_PlayerAmulet;

namespace {

class AmuletTest : public test::PlayerTest {
protected:
    void SetUp() override
    {
        startPlaying();
        for (const Glyphs glyph : {Glyphs::Death, Glyphs::Gate})
            profiles().LockGlyph(glyph);
    }

    Amulet& amulet() { return *hub().PAmulet; }
};

TEST_F(AmuletTest, TheNeighboursOfASelectedGlyphAreTheNearestOwnedOnesWithoutWrappingRound)
{
    profiles().UnlockGlyph(Glyphs::Light);
    profiles().UnlockGlyph(Glyphs::Moon);
    amulet().ChangeGlyph(Glyphs::Moon);
    EXPECT_EQ(amulet().PrevGlyphIndex, 0);
    EXPECT_EQ(amulet().NextGlyphIndex, 6);
    EXPECT_EQ(profile().SelectedGlyph, 6);
    EXPECT_THAT(heard(), testing::Contains("play_sx_ui_glyph_quickswap on Player"));
    amulet().ChangeGlyph(Glyphs::Sun);
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Moon) << "a glyph not owned is not taken";
    amulet().SelectedGlyphIndex = -1;
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Death);
}

TEST_F(AmuletTest, TheQuickChangeStepsToTheNextOwnedGlyphOnceAPush)
{
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    for (const Glyphs glyph : {Glyphs::Light, Glyphs::Life, Glyphs::Blood})
        profiles().UnlockGlyph(glyph);
    amulet().ChangeGlyph(Glyphs::Light);
    hold("NextSymbol", 1, 0.1f);
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Life);
    EXPECT_TRUE(flags().IsChangingGlyph);
    play(0.2f);
    hold("NextSymbol", 1, 0.1f);
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Blood);
    play(0.2f);
    hold("PrevSymbol", -1, 0.1f);
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Life) << "from the keys, backwards is negative";
}

TEST_F(AmuletTest, EveryEntryRechargesTheNinthAsWell)
{
    Amulet::Glyph& rebirth = amulet().Glyphs.at(8);
    rebirth.PowerState = Amulet::PowerStates::Restoring;
    rebirth.GlyphPower = 0;
    rebirth.PowerTimer = rebirth.RestorePowerDelay;
    play(1);
    EXPECT_NEAR(rebirth.GlyphPower, 0.5f, 0.05f);
    ASSERT_TRUE(playUntil([&] { return rebirth.PowerState == Amulet::PowerStates::Idle; }, 1.5f));
    EXPECT_EQ(rebirth.GlyphPower, 1);
}

TEST_F(AmuletTest, OutsideTheFinalBattlesAuraEveryGlyphRunsDownAndNoneRecharges)
{
    states().CurrentScene = Scenes::H_FinalBattle;
    play(0.5f);
    for (const Amulet::Glyph& glyph : amulet().Glyphs) {
        EXPECT_NEAR(glyph.GlyphPower, 0.5f, 0.05f);
        EXPECT_EQ(glyph.PowerState, Amulet::PowerStates::Restoring);
    }
    flags().IsInsideGlyphAura = true;
    play(2.1f);
    EXPECT_EQ(amulet().Glyphs.front().PowerState, Amulet::PowerStates::Idle);
}

}
