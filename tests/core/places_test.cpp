/*
 * Walks a player into save points and location triggers and follows the consequences through the
 * game state, the profile, the sound log and the file on disk. Places builds a running game with a
 * live profile, a prompt and a slot picker; its two derived fixtures add the triggers. Saving
 * passes from the Interact press to the question, then to the picker and back to play, and the
 * save point refuses new presses until its rest is over. Positions only count after some game
 * time, so tests move the player first and then call play().
 */
#include "core/places/save_game.hpp"
#include "core/profile/save_format.hpp"
#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/storage/files.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using namespace Tarsel::System;
using SaveStatus = Tarsel_SaveGame::SaveStatus;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Places : public test::CoreTest {
protected:
    void SetUp() override
    {
        // These objects become part of the first scene's text, so the leading spaces are YAML
        // nesting and must match it. The call has to come before startGame().
        writeFirstScene("", R"(      Prompt: {Tarsel_YesOrNoPrompt: {}}
      Slots: {Tarsel_SaveSlots: {}}
)");
        startGame();
        // Creates the live game that saving and CurrentProfile depend on.
        profiles().ClearProfile();
        states().CurrentState = GameState::Playing;
        states().CurrentScene = Scenes::D_House;
        // Back from outside, so that the player of a new game does not start in bed.
        states().LastScene = Scenes::E_Backyard;
        player = add("Player: {tag: Player, position: [0, 0, -3], RigidBody: {IsKinematic: true}, "
                     "CapsuleCollider: {}, Tarsel_PlayerControl: {}}");
        frames();
        heard();
    }

    void press(std::string_view action)
    {
        engine::input().feedPress(action);
        frames(2);
    }

    engine::Ref<engine::Object> player;
};

class SavePoint : public Places {
protected:
    void SetUp() override
    {
        // The base goes first: it starts the game, places the player and drains the sound log, all
        // of which the save point below builds on.
        Places::SetUp();
        point = add(R"(SavePoint:
  BoxCollider: {Size: [8, 2, 8], IsTrigger: true}
  Tarsel_SaveGame: {SaveLight: ./Lamp, Materials: [./Stone]}
  children:
    Lamp: {Light: {Intensity: 2}}
    Stone: {MeshRenderer: {Material: {Color: "#808080"}}}
)");
        point->findChild("Stone")->get<engine::MeshRenderer>()->material()->setColor("_EmissionColor", Glow);
        play(0.1f); // for the player to be seen inside
    }

    SaveStatus status() { return point->get<Tarsel_SaveGame>()->SaveSt; }
    IGUI::Tarsel_YesOrNoPrompt& prompt() { return *IGUI::Tarsel_YesOrNoPrompt::Instance; }
    Menu::Tarsel_SaveSlots& slots() { return *Menu::Tarsel_SaveSlots::Instance; }
    float lamp() { return point->findChild("Lamp")->get<engine::Light>()->intensity; }

    static constexpr engine::Color Glow{0, 1, 0, 1};
    engine::Ref<engine::Object> point;
};

TEST_F(SavePoint, SavingWritesTheChosenSlotThenTheLightRestsForSixteenSeconds)
{
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Question);
    EXPECT_TRUE(prompt().IsShowing());
    prompt().AnswerYes();
    frames();
    EXPECT_TRUE(slots().IsShowing());
    EXPECT_EQ(states().CurrentState, GameState::MainMenu);
    // Changed while the picker is open, so that the scene current at the moment of writing differs
    // from the one where the save point was used. The file must hold the latter.
    states().CurrentScene = Scenes::F_Forest;

    slots().SelectSlot(2);
    frames();
    // Read back from disk and not from memory, so this proves that the slot was really written.
    const ProfileData disk = decodeProfiles(engine::readWholeFile(dataFile("tarsel_wendry.profile")));
    EXPECT_EQ(disk.Data[2]->TotalSaves, 1);
    EXPECT_EQ(disk.Data[2]->LastScene, Scenes::D_House) << "the scene of the save point";
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_EQ(lamp(), 0);

    // The timing adds up from the save: after 1.55 seconds a press is still refused, after about
    // 15.6 the lamp is back at 2 but the status is Waiting, and a second later it is Idle.
    play(1.55f);
    EXPECT_THAT(heard(), ElementsAre("play_sx_ui_click on Slots", "play_sx_ui_savegame on SavePoint"));
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Playing) << "not during the cool-down";
    play(14);
    EXPECT_EQ(lamp(), 2);
    EXPECT_EQ(status(), SaveStatus::Waiting);
    play(1);
    EXPECT_EQ(status(), SaveStatus::Idle);
}

TEST_F(SavePoint, NoOrAFailedSaveReturnsToPlayAndTheSavePointIsFreeASecondLater)
{
    press("Interact");
    prompt().AnswerNo();
    frames();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_THAT(heard(), ElementsAre("play_sx_ui_negative on SavePoint"));
    // Refusing costs only about a second of rest, against some sixteen after a real save.
    play(1.05f);
    EXPECT_EQ(status(), SaveStatus::Idle);

    press("Interact");
    prompt().AnswerYes();
    // Without its folder the profile cannot be written, which forces the failure. Exactly one
    // error is expected, and the game must still return to play.
    std::filesystem::remove_all(environment.dataFolder);
    slots().SelectSlot(0);
    frames();
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_EQ(lamp(), 2) << "nothing was saved";
    play(1.05f);
    EXPECT_EQ(status(), SaveStatus::Idle);
}

TEST_F(SavePoint, OnlyAPlayerFacingItInPlayIsOffered)
{
    // The player has to be turned towards the save point at the origin. From x = -3 it lies along
    // +x: at yaw 0 the forward direction has no share in that, while at 6 degrees it has sin 6,
    // about 0.10, which is enough. All positions lie inside the box, which reaches 4 units each
    // way.
    const std::pair<std::function<void()>, GameState> cases[] = {
        {[&] {
             player->setEuler({0, 180, 0});
         },
            GameState::Playing},
        {[&] {
             player->setPosition({-3, 0, 0});
         },
            GameState::Playing},
        {[&] {
             player->setEuler({0, 6, 0}), player->setPosition({-3, 0, 0});
         },
            GameState::Question},
        {[&] { states().CurrentState = GameState::Inventory; }, GameState::Inventory},
    };
    for (const auto& [arrange, expected] : cases) {
        // Every case starts from the same accepted pose and state, so arrange() only changes what
        // it is about.
        player->setEuler({0, 0, 0});
        player->setPosition({0, 0, -3});
        states().CurrentState = GameState::Playing;
        arrange();
        play(0.1f);
        press("Interact");
        EXPECT_EQ(states().CurrentState, expected);
        // The question is answered and the rest waited out, or the Inventory case after it would
        // be refused for the cool-down and not for its state.
        if (expected == GameState::Question) {
            prompt().AnswerNo();
            play(1.1f);
        }
    }
}

TEST_F(SavePoint, WithoutThePromptTheGameGoesBackToPlay)
{
    // The prompt is removed before the press, so the question can never be shown; the save point
    // must neither stay busy nor leave the game in the Question state.
    prompt().object().destroy();
    frames();
    press("Interact");
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    play(1.05f);
    EXPECT_EQ(status(), SaveStatus::Idle);
}

TEST_F(SavePoint, AYesWithoutALiveGameOrAPickerGoesBackToPlay)
{
    Tarsel_SaveGame& savePoint = *point->get<Tarsel_SaveGame>();
    const auto answerYes = [&] {
        press("Interact");
        ASSERT_EQ(states().CurrentState, GameState::Question);
        // Answers the save point directly instead of through the prompt. Note that a failed
        // ASSERT_EQ above leaves only this lambda, not the test.
        savePoint.AnswerQ(true);
        EXPECT_EQ(states().CurrentState, GameState::Playing);
        play(1.05f);
        EXPECT_EQ(status(), SaveStatus::Idle);
    };
    // Keeps the live game alive while the manager has none, and puts it back before the picker is
    // destroyed, so each of the two causes is tried alone.
    const std::shared_ptr<Tarsel_Profile> live = std::exchange(profiles().CurrentProfile, nullptr);
    answerYes();
    profiles().CurrentProfile = live;
    slots().object().destroy();
    frames();
    answerYes();
}

class Locations : public Places {
protected:
    void SetUp() override
    {
        Places::SetUp();
        // The emitters' names matter: play_sx_amb_clock is posted on entry and has a matching
        // stop_ event on leaving, while hum has no play_ prefix and gets no stop. Nowhere names a
        // room but no location.
        add(R"(
Room:
  Tarsel_SoundRoom: {}
  children:
    play_sx_amb_clock: {SoundEmitter: {}}
    hum: {SoundEmitter: {}}
Corridor:
  position: [20, 0, 0]
  BoxCollider: {Size: [4, 4, 4], IsTrigger: true}
  Tarsel_Localizator: {ObjectLocation: House_MainCorridor, SoundRoom: Room}
Nowhere:
  position: [40, 0, 0]
  BoxCollider: {Size: [4, 4, 4], IsTrigger: true}
  Tarsel_Localizator: {SoundRoom: Room}
)");
        frames();
        heard();
    }

    void walkTo(float x)
    {
        // The boxes are 4 wide, so x = 20 and x = 40 are inside one trigger each, and x = 0 is
        // outside both.
        player->setPosition({x, 0, 0});
        play(0.1f);
    }
};

TEST_F(Locations, EnteringMarksThePlaceAndStartsTheRoomLeavingInPlayStopsIt)
{
    walkTo(20);
    EXPECT_EQ(states().CurrentLocation, Location::House_MainCorridor);
    EXPECT_EQ(profiles().CurrentProfile->LastLocation, Location::House_MainCorridor);
    EXPECT_THAT(heard(), ElementsAre("play_sx_amb_clock on play_sx_amb_clock", "hum on hum"));
    walkTo(0);
    EXPECT_THAT(heard(), ElementsAre("stop_sx_amb_clock on play_sx_amb_clock"));
    EXPECT_EQ(states().CurrentLocation, Location::House_MainCorridor) << "leaving changes no place";

    walkTo(40);
    // Nowhere has no ObjectLocation, so entering it must keep the place marked before and not
    // reset it.
    EXPECT_EQ(states().CurrentLocation, Location::House_MainCorridor);
    heard();
    // The state is changed before the player leaves, because it is the state at the moment of
    // leaving that decides whether the room stops.
    states().CurrentState = GameState::Cutscene;
    walkTo(0);
    EXPECT_THAT(heard(), IsEmpty()) << "the ambience goes on under a cinematic";
}

TEST_F(Locations, TheCombatTipIsShownOncePerGame)
{
    walkTo(20);
    // Leaving in between makes the second walk a new entry. The list of tips itself accepts
    // repeats, so a second showing would raise the count to 2.
    walkTo(0);
    walkTo(20);
    EXPECT_EQ(std::ranges::count(profiles().CurrentProfile->GuidesAndTips, "CombatTip0"), 1);
}

}
