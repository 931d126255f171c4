/*
 * Tests the life cycle that magic elements share, through a probe that counts the calls it gets.
 * After a delayed start-up the base looks the element up in the profile, calls Init, and then
 * calls Loop for as long as the element is locked. Unlocking writes a record that makes the
 * element start unlocked on the next visit and remove itself soon after.
 */
#include "tests/world/world_test.hpp"
#include "world/mistic/mistic_object.hpp"

using namespace Tarsel;
using namespace Tarsel::Mistic;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Counts what the base asks of a kind.
class Tarsel_MisticProbe : public Tarsel_MisticObject {
public:
    int inits = 0;
    int loops = 0;
    int lateLoops = 0;
    int stops = 0;
    // Copied during Init, because a later look could not tell whether the lookup came before or
    // after it.
    bool unlockedAtInit = false;

    void Init() override
    {
        ++inits;
        unlockedAtInit = IsUnlocked;
    }
    void Loop() override { ++loops; }
    void LateLoop() override { ++lateLoops; }
    void StopReceivingPower() override
    {
        ++stops;
        // The other hooks replace the base's version; this one counts and then lets the base do
        // its own work.
        Tarsel_MisticObject::StopReceivingPower();
    }
};

class MisticObjects : public test::WorldTest {
protected:
    // The type has to be registered before SetUp, whose scene text refers to it by name.
    MisticObjects() { types.add<Tarsel_MisticProbe>(); }

    void SetUp() override
    {
        house("  Vase: {Tarsel_MisticProbe: {GlyphId: 2, Type: Sun}}\n");
        visit();
    }

    engine::Ref<Tarsel_MisticProbe> vase()
    {
        const engine::Ref<engine::Object> found = find("Vase");
        return found ? found->get<Tarsel_MisticProbe>() : nullptr;
    }
};

TEST_F(MisticObjects, AnUnlockIsRecordedAndTheElementStartsUnlockedOnTheNextVisit)
{
    // LateLoop runs before Init has been called, so a kind must not rely there on what its Init
    // prepares.
    EXPECT_GT(vase()->lateLoops, 0) << "before its start-up too";
    play(0.4f);
    ASSERT_EQ(vase()->inits, 1);
    EXPECT_GT(vase()->loops, 0);
    vase()->UnlockElement();
    EXPECT_THAT(profile().MisticElementsLocked, ElementsAre("2Sun"));
    const int loops = vase()->loops;
    frames(3);
    EXPECT_EQ(vase()->loops, loops) << "no more work once unlocked";

    visit();
    // Falls between the start-up check and the removal 0.15 s later, the short span in which a
    // found element can still be inspected.
    play(0.42f);
    ASSERT_TRUE(vase());
    // A found element loses its number, and a negative number is not looked up.
    EXPECT_EQ(vase()->GlyphId, -1);
    EXPECT_TRUE(vase()->IsUnlocked);
    EXPECT_EQ(vase()->inits, 1);
    EXPECT_TRUE(vase()->unlockedAtInit);
    EXPECT_EQ(vase()->loops, 0);
    play(0.15f);
    EXPECT_FALSE(vase()) << "removed 0.15 s after the check";
}

TEST_F(MisticObjects, AnElementWithANegativeNumberIsNeverLookedUp)
{
    // A matching record is planted to prove that it is ignored. The unlock below adds the same
    // text again, as the list does not filter duplicates.
    profiles().UnlockMisticElement("-1Sun");
    vase()->GlyphId = -1;
    play(0.5f);
    EXPECT_FALSE(vase()->IsUnlocked);
    vase()->UnlockElement();
    EXPECT_THAT(profile().MisticElementsLocked, ElementsAre("-1Sun", "-1Sun"));
}

TEST_F(MisticObjects, LoweringTheAmuletEndsThePowerOnTheNextFrame)
{
    play(0.45f);
    flags().IsUsingAmulet = true;
    vase()->StartReceivingPower();
    frames(2);
    EXPECT_TRUE(vase()->IsReceivingPower);
    flags().IsUsingAmulet = false;
    frames();
    EXPECT_FALSE(vase()->IsReceivingPower);
    EXPECT_EQ(vase()->stops, 1);
}

TEST_F(MisticObjects, TheEditorSwitchUnlocksOnTheFirstFrameAfterStartUp)
{
    vase()->UnlockEditor = true;
    play(0.3f);
    EXPECT_FALSE(vase()->IsUnlocked) << "not before its start-up";
    play(0.15f);
    EXPECT_TRUE(vase()->IsUnlocked);
    // The switch resets itself, so it acts once.
    EXPECT_FALSE(vase()->UnlockEditor);
}

TEST_F(MisticObjects, WithoutAPlayerAnUnlockLastsThisVisitOnly)
{
    play(0.45f);
    // Removed after start-up, so the element is fully working and lacks nothing but the player
    // when it is unlocked.
    player().object().destroy();
    frames();
    vase()->UnlockElement();
    EXPECT_TRUE(vase()->IsUnlocked);
    EXPECT_THAT(profile().MisticElementsLocked, IsEmpty());
}

}
