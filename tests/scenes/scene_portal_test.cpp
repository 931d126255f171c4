/*
 * Puts a player inside a portal's trigger volume and follows what a press of Interact, or a direct
 * load, leads to. A press goes through the input, a short wait and the yes or no prompt, and
 * depends on the player's facing, the game state, the portal's gate and whether it is blocked. A
 * direct load skips the question, so tests of routes, gates and items call it and read the
 * recorded scene and the profile straight afterwards.
 */
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "player/control/player_control.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/scenes/scene_test.hpp"

using namespace Tarsel;
using Scene::Tarsel_ScenePortal;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ScenePortal : public test::SceneTest {
protected:
    ScenePortal()
    {
        // Every target of the routes tested here is a name for the same menu.yaml, since the tests
        // look only at which scene was chosen.
        write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, D_House: menu.yaml, D_House_Xmas: menu.yaml,
  E_Backyard: menu.yaml, F_Forest: menu.yaml, G_Subterrain: menu.yaml, H_FinalBattle: menu.yaml}
resources: {EN: lang/EN.xml, VOT: vot.xml}
)");
        write("lang/EN.xml", R"(<Tarsel_LanguageDefinition><Language>EN</Language>
  <Game_Interactions><LockedDoor>It is locked.</LockedDoor><HouseToBackyardQuestion>Go out?</HouseToBackyardQuestion>
    <SubterrainToHouseQuestion>Go up?</SubterrainToHouseQuestion></Game_Interactions>
</Tarsel_LanguageDefinition>)");
    }

    void SetUp() override
    {
        startPlaying();
        states().CurrentScene = Scenes::E_Backyard; // in the house a new game begins seated
    }

    /// The player stands in the portal's volume, facing along z, and the portal lies ahead or behind.
    engine::Ref<Tarsel_ScenePortal> portal(const std::string& fields, float ahead = 1)
    {
        // The player stands at the origin, facing z. The door's box is 6 deep around its own z, so
        // it reaches from -2 to 4 with ahead 1 and from -4 to 2 with -1, and the player is inside
        // either way.
        add("Player: {tag: Player, RigidBody: {IsKinematic: true}, CapsuleCollider: {}, Tarsel_PlayerControl: {}}");
        const auto door = add(fmt::format("Door: {{position: [0, 0, {}], BoxCollider: {{Size: [6, 6, 6], IsTrigger: "
                                          "true}}, Tarsel_ScenePortal: {{{}}}}}",
            ahead, fields));
        // The tenth of a second lets the player's entry be noticed before a test presses anything;
        // the sounds up to then are dropped.
        play(0.1f);
        heard();
        return door->get<Tarsel_ScenePortal>();
    }

    void interact()
    {
        engine::input().feedPress("Interact");
        frames(2);
    }

    IGUI::Tarsel_YesOrNoPrompt& prompt() { return *IGUI::Tarsel_YesOrNoPrompt::Instance; }
    std::string question() { return prompt().Question ? std::string(prompt().Question->text()) : ""; }
};

TEST_F(ScenePortal, FacingItAndPressingAsksAfterAQuarterSecondAndNoLetsItAskAgainASecondLater)
{
    // With -1 the door lies behind the player, so the press has to be ignored until the half turn
    // below brings the door in front.
    portal("GoToScene: HouseToBackyard", -1);
    interact();
    play(0.5f);
    EXPECT_FALSE(prompt().IsShowing()) << "facing away";
    find("Player")->setEuler({0, 180, 0});
    interact();
    // 0.2 s is short of the quarter second, even with the two frames of the press, and the next
    // 0.1 s goes past it.
    play(0.2f);
    EXPECT_FALSE(prompt().IsShowing());
    play(0.1f);
    EXPECT_TRUE(prompt().IsShowing());
    EXPECT_EQ(states().CurrentState, GameState::Question);
    prompt().AnswerNo();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    interact();
    // This press falls within the second after the no and is lost. After 0.4 + 0.7 s the second is
    // over, so the next one asks again.
    play(0.4f);
    EXPECT_FALSE(prompt().IsShowing()) << "within the second after no";
    play(0.7f);
    interact();
    play(0.3f);
    EXPECT_TRUE(prompt().IsShowing());
}

TEST_F(ScenePortal, YesGivesBackTheBatteriesAndLoadsTheRoutesSceneBeforeItsSound)
{
    const auto door = portal("GoToScene: SubterrainToFinalBattle");
    profiles().CollectObject(ObjectId::Battery, 1);
    // The battery stays collected but is taken out of the inventory, which is the state the load
    // has to undo.
    profiles().SetObjectInventory(ObjectId::Battery, false);
    door->LoadNow(true);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::Battery));
    EXPECT_EQ(states().CurrentScene, Scenes::H_FinalBattle);
    // The sounds are kept in one list because reading them empties the source and the checks below
    // compare places within it.
    auto calls = heard();
    const auto stop = std::ranges::find(calls, "stop_all_sound on Game");
    const auto portalSound = std::ranges::find(calls, "stop_sx_env_end_portal on Door");
    // The lines below read through this iterator, so the test must stop here if the sound is
    // missing.
    ASSERT_NE(portalSound, calls.end());
    // If the stop was not found, its iterator is the end, which is not before the portal's sound,
    // so that case fails here too.
    EXPECT_LT(stop, portalSound);
    EXPECT_EQ(*std::next(portalSound), "play_sx_env_tranistion_portal on Door");
    EXPECT_TRUE(door->IsBusy()) << "it stays busy while the scene goes";
}

TEST_F(ScenePortal, BothRoutesIntoTheHouseLoadTheChristmasNightUntilItsCodeIsSolved)
{
    struct Case {
        Tarsel_ScenePortal::Scenes route;
        bool solved;
        Scenes target;
    };
    for (const Case& row : {Case{Tarsel_ScenePortal::Scenes::BackyardToHouse, false, Scenes::D_House_Xmas},
             Case{Tarsel_ScenePortal::Scenes::SubterrainToHouse, false, Scenes::D_House_Xmas},
             Case{Tarsel_ScenePortal::Scenes::SubterrainToHouse, true, Scenes::D_House}}) {
        SetUp();
        // Unlocks the glyphs numbered 0 to 8 in every row, so the rows differ only in their route
        // and in whether the code is solved.
        for (int glyph = 0; glyph < 9; ++glyph)
            profiles().UnlockGlyph(Glyphs(glyph));
        profiles().CollectObject(ObjectId::ArtRoomKey, 1);
        if (row.solved)
            profiles().SolvePuzzle(PuzzleId::ChristmasCode);
        const auto door = portal("");
        door->GoToScene = row.route;
        door->LoadNow(true);
        EXPECT_EQ(states().CurrentScene, row.target) << int(row.route);
        // The art room key is kept only in the solved row; a load of the Christmas night takes it
        // away.
        EXPECT_EQ(profiles().CollectedObject(ObjectId::ArtRoomKey), row.solved) << int(row.route);
    }
}

TEST_F(ScenePortal, TheForestGateOpensOnceThePlayerCameUpThroughIt)
{
    const auto door = portal("GoToScene: ForestToSubterrain, Gate: ForestToSubterrain");
    interact();
    play(0.5f);
    EXPECT_FALSE(prompt().IsShowing());
    EXPECT_FALSE(profile().SubterrainForestGateIsOpen);
    // The same door is turned into the gate's other side, so the test needs no second portal to
    // come up through.
    door->Gate = Tarsel_ScenePortal::GateType::SubterrainToForest;
    door->LoadNow(true);
    EXPECT_TRUE(profile().SubterrainForestGateIsOpen);
}

TEST_F(ScenePortal, ABlockedPortalIgnoresThePlayerButTheHouseDoorSaysItIsLocked)
{
    portal("GoToScene: HouseToBackyard, CanLoadScene: false");
    interact();
    play(0.5f);
    EXPECT_FALSE(prompt().IsShowing());
    EXPECT_THAT(heard(), Contains("play_sx_env_door_metal_light_close on Door"));
    // The door stays blocked and only its route changes, which shows that the sound belongs to the
    // route from the house to the backyard and not to blocked portals in general.
    find("Door")->get<Tarsel_ScenePortal>()->GoToScene = Tarsel_ScenePortal::Scenes::HouseToSubterrain;
    interact();
    play(0.5f);
    EXPECT_THAT(heard(), Not(Contains("play_sx_env_door_metal_light_close on Door")));
}

TEST_F(ScenePortal, ItTakesThePressOnlyInPlayAndAsksNothingOfAPlayerHurtMeanwhile)
{
    const auto door = portal("GoToScene: HouseToBackyard");
    states().SetState(GameState::PauseMenu);
    interact();
    play(0.5f);
    EXPECT_FALSE(prompt().IsShowing());
    states().SetPlayingState();
    interact();
    // The press has run for two frames only, so the player is hurt while the portal is still
    // waiting to ask. The question must then be dropped without leaving the portal busy.
    Player::Tarsel_PlayerControl::Instance->PStates.IsRecivingDamage = true;
    play(0.5f);
    EXPECT_FALSE(prompt().IsShowing());
    EXPECT_FALSE(door->IsBusy()) << "still usable";
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

}
