#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "scenes/shots/intro_shots.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using namespace Tarsel::SceneShots;
using testing::Contains;

namespace {

class StoryShots : public test::SceneTest {
protected:
    StoryShots()
    {
        write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, C_RainHammersGlass: menu.yaml, D_House: menu.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
        write("still.yaml", "type: Timeline\nLength: 10\nTracks: []");
    }

    void SetUp() override { startPlaying(); }

    template <class Shot>
    engine::Ref<Shot> shot(const std::string& kind, const std::string& fields = "", const std::string& children = "{}")
    {
        return add(
            fmt::format("Shot: {{{}: {{ShotDirector: ., {}}}, Director: {{Timeline: still.yaml}}, children: {}}}", kind,
                fields, children))
            ->template get<Shot>();
    }

    engine::Ref<Player::Tarsel_PlayerControl> player()
    {
        add("Player: {tag: Player, RigidBody: {IsKinematic: true}, CapsuleCollider: {}, Tarsel_PlayerControl: {}, "
            "Tarsel_PlayerFlashlight: {}}");
        frames();
        return Player::Tarsel_PlayerControl::Instance;
    }
};

TEST_F(StoryShots, ASkippedBeachStillGoesOnToTheCarOnceWhateverFinishesAfter)
{
    states().CurrentScene = Scenes::B_TheStrand;
    const auto beach = shot<Tarsel_SceneShot_TheStrand>("Tarsel_SceneShot_TheStrand");
    play(0.3f);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    EXPECT_THAT(heard(), Contains("play_sx_cin_the_strand on Shot"));
    beach->SkipCutscene();
    EXPECT_EQ(states().CurrentScene, Scenes::C_RainHammersGlass);
    beach->FinishShot();
    EXPECT_EQ(states().LastScene, Scenes::B_TheStrand) << "asked for once";
    EXPECT_THAT(heard(), Contains("stop_sx_cin_the_strand on Shot"));
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "C_RainHammersGlass"; }));
}

TEST_F(StoryShots, WakingUpPlacesThePlayerInBedAndHandsHimOverSeatedAtTheEnd)
{
    const auto nilo = player();
    const auto waking = shot<Tarsel_SceneShot_GrannysRoom>("Tarsel_SceneShot_GrannysRoom",
        "PlayerPosition: ./Bed, PlayerFinalPosition: ./Edge",
        "{Bed: {position: [1, 0, 1]}, Edge: {position: [2, 0, 0], rotation: [0, 90, 0]}}");
    play(0.3f);
    EXPECT_EQ(nilo->object().parent().get(), find("Shot/Bed").get());
    EXPECT_TRUE(engine::nearlyEqual(nilo->object().position(), engine::Vec3(1, 0, 1)));
    waking->FinishShot();
    EXPECT_FALSE(nilo->object().parent());
    EXPECT_TRUE(engine::nearlyEqual(nilo->object().position(), engine::Vec3(2, 0, 0)));
    EXPECT_EQ(states().CurrentState, GameState::Action) << "up at his first move";
    EXPECT_FALSE(find("Shot")->activeSelf());
}

TEST_F(StoryShots, TheLadderLeavesAPlayerWithoutFinalMarkUprightAndRefillsOnlyOnChristmasNight)
{
    const auto nilo = player();
    nilo->PFlashLight->CurrentEnergy = 0.2f;
    const auto ladder = shot<Tarsel_SceneShot_Stairs>("Tarsel_SceneShot_Stairs",
        "PlayMode: Always, NiloPos: ./Foot, BlackBlocker: ./Black", "{Foot: {rotation: [0, 45, 0]}, Black: {}}");
    play(0.3f);
    ladder->PlayShot();
    play(0.2f);
    EXPECT_EQ(states().CurrentState, GameState::Cutscene);
    ladder->SfxEventTwo();
    EXPECT_LT(nilo->PFlashLight->CurrentEnergy, nilo->PFlashLight->MaximumEnergy) << "only in the Christmas house";
    states().CurrentScene = Scenes::D_House_Xmas;
    ladder->SfxEventTwo();
    EXPECT_EQ(nilo->PFlashLight->CurrentEnergy, nilo->PFlashLight->MaximumEnergy);
    ladder->FinishShot();
    EXPECT_FALSE(nilo->object().parent());
    EXPECT_TRUE(engine::nearlyEqual(nilo->object().rotation(), engine::Quat(1, 0, 0, 0)));
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_FALSE(find("Shot/Black")->activeSelf());
}

}
