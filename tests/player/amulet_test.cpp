/*
 * Tests the amulet's glyph selection, its power cycle and its effect on objects in the beam. A
 * glyph's power goes from Idle through Consuming to Restoring and back, while the profile decides
 * which glyphs can be selected at all. The Beam fixture builds on the first one: it equips the
 * player, places a sealed object ahead and raises the amulet, so its tests start with the beam
 * already out. Several tests write power states and timers directly to skip the lead-up.
 */
#include "core/profile/profile_manager.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "tests/player/player_test.hpp"
#include "world/mistic/mistic_object.hpp"

using namespace Tarsel;
using Amulet = Player::Tarsel_PlayerAmulet;

namespace {

class AmuletTest : public test::PlayerTest {
protected:
    void SetUp() override
    {
        startPlaying();
        // Takes these two out of the profile so that the neighbour tests know which glyphs are
        // owned.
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
    // Moon has index 6 and no owned glyph after it, so it is its own next neighbour; before it the
    // nearest owned one is Light at 0.
    EXPECT_EQ(amulet().NextGlyphIndex, 6);
    EXPECT_EQ(profile().SelectedGlyph, 6);
    EXPECT_THAT(heard(), testing::Contains("play_sx_ui_glyph_quickswap on Player"));
    amulet().ChangeGlyph(Glyphs::Sun);
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Moon) << "a glyph not owned is not taken";
    // An index before the first entry reads back as Death.
    amulet().SelectedGlyphIndex = -1;
    EXPECT_EQ(amulet().GetSelectedGlyphId(), Glyphs::Death);
}

TEST_F(AmuletTest, TheQuickChangeStepsToTheNextOwnedGlyphOnceAPush)
{
    profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
    for (const Glyphs glyph : {Glyphs::Light, Glyphs::Life, Glyphs::Blood})
        profiles().UnlockGlyph(glyph);
    amulet().ChangeGlyph(Glyphs::Light);
    // The axis is held over several frames but must step once only, from Light to Life; the pause
    // further down lets the next push count as a new one.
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
    // The timer starts at the full delay, so the second that follows is all recharging: 0 to 0.5,
    // and full after about one more.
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
        // Full power loses half in half a second, so all of it would last about one second.
        EXPECT_NEAR(glyph.GlyphPower, 0.5f, 0.05f);
        EXPECT_EQ(glyph.PowerState, Amulet::PowerStates::Restoring);
    }
    flags().IsInsideGlyphAura = true;
    // From 0.5 the refill takes about 1 s at the rate seen in the recharge test, which leaves room
    // for the delay before it.
    play(2.1f);
    EXPECT_EQ(amulet().Glyphs.front().PowerState, Amulet::PowerStates::Idle);
}

}

namespace {

/// The simplest kind: it only answers to the power.
class Seal : public Mistic::Tarsel_MisticObject {
public:
    // Naming the base brings in its described fields, so the scene text can set Type and
    // CheckProfileAtStart on a Seal.
    static void describe(engine::Type<Seal>& type) { type.base<Mistic::Tarsel_MisticObject>(); }
    void Init() override {}
};

class Beam : public AmuletTest {
protected:
    Beam() { types.add<Seal>(); }

    void SetUp() override
    {
        // The base set-up starts the game and must run first, since the profile and player used
        // below depend on it.
        AmuletTest::SetUp();
        profiles().CollectObject(ObjectId::Flashlight, 1);
        profiles().CollectObject(ObjectId::OldGodsAmulet, 1);
        profiles().UnlockGlyph(Glyphs::Light);
        profiles().UnlockGlyph(Glyphs::Life);
        hub().PFlashLight->CurrentEnergy = 1;
        amulet().ChangeGlyph(Glyphs::Light);
        seal = add("Seal: {position: [0, 1.4, 4], BoxCollider: {Size: [6, 4, 0.4]}, "
                   "Seal: {Type: Light, CheckProfileAtStart: false}}")
                   ->get<Seal>();
        press("Amulet");
        ASSERT_TRUE(playUntil([&] { return flags().IsUsingAmulet; }, 2));
    }

    engine::Ref<Seal> seal;
};

TEST_F(Beam, HoldingTheBeamOnALockedObjectOfTheGlyphDrainsItAndUnlocksTheObject)
{
    ASSERT_TRUE(playUntil([&] { return seal->IsReceivingPower; }, 1));
    EXPECT_EQ(amulet().Glyphs[0].PowerState, Amulet::PowerStates::Consuming);
    ASSERT_TRUE(playUntil([&] { return seal->IsUnlocked; }, 1.2f));
    EXPECT_FALSE(seal->IsReceivingPower);
    // The profile answers true here once the object has been unlocked, under a key made of a
    // number and the glyph's name.
    EXPECT_TRUE(profiles().MistcElementLocked("0Light"));
    EXPECT_EQ(amulet().Glyphs[0].PowerState, Amulet::PowerStates::Restoring);
    EXPECT_THAT(heard(), testing::Contains("play_sx_int_glyph_activate_shatter on Amulet"));
}

TEST_F(Beam, PuttingTheAmuletAwayStopsThePowerAndTheDrainRunsOutWithoutAnUnlock)
{
    ASSERT_TRUE(playUntil([&] { return seal->IsReceivingPower; }, 1));
    press("Amulet");
    play(0.1f);
    EXPECT_FALSE(seal->IsReceivingPower);
    // Three seconds is well beyond the 1.2 s in which an unbroken beam unlocks the seal, so the
    // drain has surely ended.
    play(3);
    EXPECT_FALSE(seal->IsUnlocked);
}

TEST_F(Beam, SwappingToARechargingGlyphStopsThePowerOfTheObject)
{
    // Entry 1 is Life, the glyph swapped to below; while recharging it has no power to give, so
    // the seal must stop receiving.
    amulet().Glyphs[1].PowerState = Amulet::PowerStates::Restoring;
    amulet().Glyphs[1].PowerTimer = 2;
    ASSERT_TRUE(playUntil([&] { return seal->IsReceivingPower; }, 1));
    amulet().ChangeGlyph(Glyphs::Life);
    play(0.1f);
    EXPECT_FALSE(seal->IsReceivingPower);
    play(2);
    EXPECT_FALSE(seal->IsUnlocked) << "the light's drain ran out off the object";
}

TEST_F(Beam, AnObjectOfAnotherGlyphTakesNoPower)
{
    seal->Type = Glyphs::Life;
    // Longer than the one second within which the matching glyph is expected to reach the seal.
    play(1.5f);
    EXPECT_FALSE(seal->IsReceivingPower);
    EXPECT_FALSE(seal->IsUnlocked);
}

}
