/*
 * Tests volumes and hidden things that answer the player: images and writing shown by the amulet,
 * grass, bushes, damage, sound cues, a pit and an aura circle. A test places the player with stand
 * or sets a shared flag, plays a short time, then reads the flags, the profile and the sounds.
 * Reading the sounds also empties the list, so each check covers only what was heard since the one
 * before. Images and cues record themselves in the profile, which is why some tests visit again to
 * see that they stay quiet.
 */
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "tests/world/world_test.hpp"
#include "world/volumes/limbo.hpp"
#include "world/volumes/player_volumes.hpp"
#include "world/volumes/reveal.hpp"
#include "world/volumes/sonik_audio_trigger.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Volumes : public test::WorldTest {
protected:
    void SetUp() override
    {
        // Grass and Bush share one place, so a single step has to set off both; the other volumes
        // lie 10 m or more from them and from the origin.
        house(R"(
  Far:
    position: [0, 0, 30]
    children:
      Image: {MeshRenderer: {Material: {Color: [1, 1, 1, 0]}}, Tarsel_HiddenImage: {}}
      Writing: {MeshRenderer: {}, RevealText: {}}
  Grass: {position: [0, 0, 10], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_FootstepArea: {Type: Grass}}
  Bush: {position: [0, 0, 10], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_BushTrigger: {}}
  Thorns: {position: [0, 0, 20], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_TriggerDamage: {}}
  Cue:
    position: [0, 0, -10]
    BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
    Tarsel_SonikAudioTrigger: {Play: play_mx_cue, Stop: stop_mx_cue, Timer: 2, Source: GameObject}
)");
        visit();
        play(0.1f);
        // Throws away whatever the visit itself sounded, so that the exact lists in the tests
        // start from nothing.
        heard();
    }

    float imageAlpha() { return find("Far/Image")->get<engine::MeshRenderer>()->material()->color.a; }
};

TEST_F(Volumes, AHiddenImageRisesOnlyWhileTheAmuletIsUsedAndIsRecordedOnce)
{
    auto image = find<Tarsel_HiddenImage>("Far/Image");
    // Without the amulet the call does not last: the image is no longer visible once frames have
    // run.
    image->Show();
    frames();
    EXPECT_FALSE(image->IsVisible) << "switched back without the amulet";
    flags().IsUsingAmulet = true;
    image->Show();
    // The rise is caught midway, between 0.39 and 0.49 at 0.2 s, and must end at exactly 1 by 0.5
    // s.
    play(0.2f);
    EXPECT_NEAR(imageAlpha(), 0.44f, 0.05f);
    play(0.3f);
    EXPECT_EQ(imageAlpha(), 1);
    EXPECT_THAT(heard(), ElementsAre("play_sx_int_text_reveal on Image"));
    ASSERT_EQ(profile().HiddenImages.size(), 1u);
    // Kept to compare after the next visit: the image has to come back under the same id, or it
    // would sound again and add a second entry.
    const int id = profile().HiddenImages[0];

    flags().IsUsingAmulet = false;
    play(0.25f);
    EXPECT_EQ(imageAlpha(), 0);
    flags().IsUsingAmulet = true;
    image->Show();
    play(0.5f);
    EXPECT_THAT(heard(), IsEmpty()) << "a second time";

    visit();
    flags().IsUsingAmulet = true;
    find<Tarsel_HiddenImage>("Far/Image")->Show();
    play(0.5f);
    EXPECT_THAT(heard(), IsEmpty()) << "the same image on the next visit";
    EXPECT_THAT(profile().HiddenImages, ElementsAre(id));
}

TEST_F(Volumes, WritingIsDrawnOnlyWhileTheAmuletIsUsed)
{
    auto writing = find<engine::MeshRenderer>("Far/Writing");
    EXPECT_FALSE(writing->enabled());
    flags().IsUsingAmulet = true;
    frames();
    EXPECT_TRUE(writing->enabled());
}

TEST_F(Volumes, GrassAndBushesAnswerThePlayersSteps)
{
    stand({0, 0, 10});
    play(0.05f);
    EXPECT_TRUE(flags().IsInsideGrassArea);
    EXPECT_THAT(heard(), ElementsAre("play_sx_env_bush_rustle on Bush"));
    // Back to the origin, well outside boxes that reach from 9 to 11 along z.
    stand({});
    play(0.05f);
    EXPECT_FALSE(flags().IsInsideGrassArea);
}

TEST_F(Volumes, ADamageVolumeHitsEveryThreeSeconds)
{
    stand({0, 0, 20});
    // Hits fall at about 0, 3 and 6 s; the next would come at 9 s, so 7 s holds exactly three.
    play(7);
    const std::vector<std::string> sounds = heard();
    const auto times = [&](std::string_view sound) { return std::count(sounds.begin(), sounds.end(), sound); };
    EXPECT_EQ(times("play_sx_player_takedamage on Player"), 3);
    EXPECT_EQ(times("play_vx_nilo_wild_what on Player"), 1) << "at the first re-arm only";
}

TEST_F(Volumes, ASoundCuePlaysOnceAGameAndIsGoneOnLaterVisits)
{
    stand({0, 0, -10});
    play(0.05f);
    EXPECT_THAT(heard(), ElementsAre("play_mx_cue on Cue"));
    EXPECT_THAT(profile().MusicPlayed, ElementsAre("play_mx_cue"));
    // With the earlier 0.05 s this makes 2.15 s, just past the cue's Timer of 2, when it stops its
    // sound and is removed.
    play(2.1f);
    EXPECT_THAT(heard(), ElementsAre("stop_mx_cue on Cue"));
    EXPECT_FALSE(find("Cue"));

    house(""); // the same scene is read once: the cue stays in it
    visit();
    stand({0, 0, -10});
    play(0.5f);
    EXPECT_THAT(heard(), IsEmpty()) << "recorded: not even before its removal";
    play(0.7f);
    EXPECT_FALSE(find("Cue"));
}

TEST_F(Volumes, TheThebesLineIsNeverSaidOnceThebesIsDefeated)
{
    auto cue = find<Tarsel_SonikAudioTrigger>("Cue");
    // Changed before the player steps in. The cue's usual sound comes within 0.05 s of standing
    // there, so 1.5 s of silence shows that the defeat holds the line back.
    cue->Play = "play_vx_0000039680";
    cue->Timer = 0;
    profile().ThebesDefeated = true;
    stand({0, 0, -10});
    play(1.5f);
    EXPECT_THAT(heard(), IsEmpty());
}

}

namespace {

class Limbo : public test::WorldTest {
protected:
    void SetUp() override
    {
        house(R"(
  Pit: {position: [0, 0, 3], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_Limbo: {PlayerResetPos: Ledge}}
  Ledge: {position: [5, 0, -5], rotation: [0, 90, 0]}
)");
        visit();
    }
};

TEST_F(Limbo, APlayerWhoFallsInIsPutBackAtTheLedge)
{
    stand({0, 0, 3});
    // Caught while the player is being put back: already at the ledge but still in the Action
    // state. Control returns by 0.15 s in all.
    play(0.03f);
    EXPECT_EQ(states().CurrentState, GameState::Action);
    EXPECT_NEAR(engine::distance(player().object().position(), {5, 0, -5}), 0, 0.01f);
    play(0.12f);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

}

namespace {

class Auras : public test::WorldTest {
protected:
    void SetUp() override
    {
        house("  Circle: {position: [0, 0, 5], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_AuraTrigger: "
              "{}}\n");
        visit();
    }
};

TEST_F(Auras, InsideTheCircleTheChargingIsHeardAndLeavingItEndsTheCount)
{
    stand({0, 0, 5});
    play(0.05f);
    EXPECT_TRUE(flags().IsInsideGlyphAura);
    // The sound follows this flag while the player stands in the circle: setting it starts the
    // charge and clearing it sends the matching stop.
    flags().IsAmuletCharging = true;
    frames();
    EXPECT_THAT(heard(), ElementsAre("play_sx_env_finalbattle_glyph_charge_up on Circle"));
    flags().IsAmuletCharging = false;
    frames();
    EXPECT_THAT(heard(), ElementsAre("stop_sx_env_finalbattle_glyph_charge_up on Circle"));
    stand({});
    play(0.05f);
    EXPECT_FALSE(flags().IsInsideGlyphAura);
}

}
