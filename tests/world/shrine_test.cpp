/*
 * Drives glyph shrines through small houses built from inline scene text, stepping time with play
 * and reading the outcome from the sounds heard, the shared flags, the profile and the objects
 * left in the scene. One fixture holds a shrine that goes after its card, the other a shrine that
 * guards a sleeping king and stays until he is woken. A glyph can be taken only after
 * PresentGlyph, or after the shrine has shown itself. The tests look the shrine up again for each
 * step, since it is removed while time runs.
 */
#include "interface/message/message.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/world/world_test.hpp"
#include "world/information/object_information.hpp"
#include "world/mistic/glyph_unlocker.hpp"

using namespace Tarsel;
using namespace Tarsel::Mistic;
using Status = Tarsel_Glyph_Unlocker::UGlyphStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Shrines : public test::WorldTest {
protected:
    void SetUp() override
    {
        write("lang/EN.xml", R"(<Tarsel_LanguageDefinition><Language>EN</Language>
  <Game_Tips><GlyphsTip>Glyphs open what is sealed</GlyphsTip></Game_Tips>
</Tarsel_LanguageDefinition>)");
        house(R"(
  Viewer: {Canvas: {}, CanvasGroup: {Alpha: 0}, Tarsel_Message: {}}
  Spot: {position: [0, 0, 1], Tarsel_ObjectInformation: {}}
  Shrine:
    position: [0, 0, 1]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Glyph_Unlocker: {GlyphID: Sun, ObjInfo: Spot, SFXRoot: ./Glow, LoadPowerVFX: ./Charge, ShockwaveVFX: ./Wave}
    children:
      Glow: {}
      Charge: {active: false}
      Wave: {active: false}
)");
        visit();
    }

    // Null once the object is gone, so a bare EXPECT_FALSE(shrine()) is the check for removal.
    engine::Ref<Tarsel_Glyph_Unlocker> shrine()
    {
        const engine::Ref<engine::Object> found = find("Shrine");
        return found ? found->get<Tarsel_Glyph_Unlocker>() : nullptr;
    }
};

TEST_F(Shrines, APresentedShrineIsTakenAndGrantsItsGlyphWithItsCard)
{
    EXPECT_FALSE(find("Shrine/Glow")->activeSelf()) << "hidden until presented";
    // Waiting alone must not make the glyph takeable; the flag is expected only after PresentGlyph
    // and a little more time.
    play(1.05f);
    EXPECT_FALSE(flags().CanUnlockGlyph) << "not yet presented";
    shrine()->PresentGlyph();
    EXPECT_THAT(heard(),
        ElementsAre("play_sx_env_glyph_new_appear on Shrine", "play_sx_env_aura on Shrine",
            "play_mx_universal_sti_new_glyph_appear on Shrine"));
    play(0.05f);
    EXPECT_TRUE(flags().CanUnlockGlyph);
    EXPECT_EQ(player().PActions->glyphToUnlock, shrine());
    EXPECT_TRUE(find("Shrine/Glow")->activeSelf());
    EXPECT_FALSE(find("Spot")) << "the spot where it shows goes";

    shrine()->Unlock();
    EXPECT_FALSE(flags().CanUnlockGlyph);
    EXPECT_TRUE(find("Shrine/Charge")->activeSelf());
    // Times add up from the take: 3.85 s is just short of the grant and 3.95 s just past it, 4.95
    // s finds the card open, and by 5.1 s the shrine is gone.
    play(3.85f);
    EXPECT_FALSE(profiles().HasGlyph(Glyphs::Sun));
    play(0.1f);
    EXPECT_TRUE(profiles().HasGlyph(Glyphs::Sun)) << "3.9 s after the take";
    play(1);
    EXPECT_TRUE(IGUI::Tarsel_Message::Instance->IsVisible) << "the card at 4.9 s";
    EXPECT_TRUE(profiles().VisualizedGuide("GlyphsTip"));
    play(0.15f);
    EXPECT_FALSE(shrine());
}

TEST_F(Shrines, AShrineOfAnOwnedGlyphIsNeverShownAndGoes)
{
    // Owned before the call, so PresentGlyph has to leave the status at Waiting and make no sound.
    profiles().UnlockGlyph(Glyphs::Sun);
    shrine()->PresentGlyph();
    EXPECT_EQ(shrine()->UGStatus, Status::Waiting);
    EXPECT_THAT(heard(), IsEmpty());
    play(1.15f);
    EXPECT_FALSE(shrine());
    EXPECT_FALSE(find("Spot"));
}

TEST_F(Shrines, AShrineThatIsNotShownIgnoresTheTake)
{
    shrine()->Unlock();
    EXPECT_EQ(shrine()->UGStatus, Status::Waiting);
}

/// The shrine that starts the fight against the King of Thebes.
class KingsShrine : public test::WorldTest {
protected:
    void SetUp() override
    {
        // ObjInfo, LoadPowerVFX and ShockwaveVFX are left unset here, so the same take also runs
        // without them.
        house(R"(
  Viewer: {Canvas: {}, CanvasGroup: {Alpha: 0}, Tarsel_Message: {}}
  King: {active: false, position: [0, 0, 8]}
  Gate: {position: [0, 0, 50], Tarsel_ScenePortal: {}}
  Shrine:
    position: [0, 0, 1]
    BoxCollider: {Size: [3, 2, 3], IsTrigger: true}
    Tarsel_Glyph_Unlocker: {GlyphID: Blood, SFXRoot: ./Glow, ThebesGO: King, Portals: [Gate]}
    children:
      Glow: {}
)");
        visit();
    }

    engine::Ref<Tarsel_Glyph_Unlocker> shrine()
    {
        const engine::Ref<engine::Object> found = find("Shrine");
        return found ? found->get<Tarsel_Glyph_Unlocker>() : nullptr;
    }
};

TEST_F(KingsShrine, StaysAfterItsCardAndWakesTheKingWhenTheCardCloses)
{
    play(1.05f);
    shrine()->PresentGlyph();
    shrine()->Unlock();
    // The same 5.1 s after which the plain shrine has gone; this one has to outlast it because the
    // king is still asleep.
    play(5.1f);
    EXPECT_TRUE(IGUI::Tarsel_Message::Instance->IsVisible);
    ASSERT_TRUE(shrine()) << "kept until the card closes";
    EXPECT_FALSE(find("King")->activeSelf());

    // Called directly in place of closing the card. It wakes the king, bars the gate and lets the
    // shrine go within 0.15 s.
    shrine()->ActivateThebes();
    EXPECT_TRUE(find("King")->activeSelf());
    EXPECT_FALSE(find<Scene::Tarsel_ScenePortal>("Gate")->CanLoadScene);
    play(0.15f);
    EXPECT_FALSE(shrine());
}

TEST_F(KingsShrine, ShowsItselfAgainWhileTheKingIsNotBeaten)
{
    // A game saved with the glyph taken and the King awake.
    profiles().UnlockGlyph(Glyphs::Blood);
    // SetUp has already visited with an empty record, so a second visit is needed for the shrine
    // to start with the glyph owned. Nobody calls PresentGlyph here: the shrine has to show
    // itself.
    visit();
    play(1.15f);
    ASSERT_TRUE(shrine()) << "the King can still be woken";
    EXPECT_EQ(shrine()->UGStatus, Status::Visible);
    EXPECT_TRUE(find("Shrine/Glow")->activeSelf());
    EXPECT_THAT(heard(), Contains("play_sx_env_glyph_new_appear on Shrine"));

    profile().ThebesDefeated = true;
    visit();
    play(1.15f);
    EXPECT_FALSE(shrine()) << "once he is beaten it goes like any owned glyph's shrine";
}

}
