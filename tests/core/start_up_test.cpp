/*
 * Starts the game against a data folder on disk and checks what it reads, creates, sets aside and
 * reports, then how saving, focus, quitting and input devices act on the running game. A test
 * prepares the folder or the environment before startGame(), and a second startGame() plays the
 * part of the next run. Results are compared in two places, the live records behind profiles() and
 * manager() and the files decoded again from disk, since a save has to reach both.
 */
#include "core/profile/save_format.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display.hpp"
#include "engine/storage/files.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel::System;
using Tarsel::InputState;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class StartUp : public test::CoreTest {
protected:
    // Decodes the bytes now on disk instead of asking profiles(), so an expectation on the result
    // shows that a write really reached the file.
    ProfileData profileOnDisk(const std::string& name = "tarsel_wendry.profile")
    {
        return decodeProfiles(engine::readWholeFile(dataFile(name)));
    }

    Tarsel_ProfileCfg settingsOnDisk()
    {
        return decodeSettings(engine::readWholeFile(dataFile("tarsel_wendry.settings")));
    }
};

TEST_F(StartUp, FirstRunCreatesBothFilesAndReachesTheMenuAndTheNextRunReadsThem)
{
    std::filesystem::remove_all(environment.dataFolder);
    startGame();
    EXPECT_EQ(states().CurrentScene, Scenes::A_Menu);
    EXPECT_THAT(dataFiles(), ElementsAre("tarsel_wendry.profile", "tarsel_wendry.settings"));
    const Tarsel_ProfileCfg settings = settingsOnDisk();
    EXPECT_FALSE(settings.ShowSubtitle) << "an English device";
    EXPECT_EQ(settings.ResolutionWidth, engine::display().width());
    EXPECT_EQ(settings.SubtitleLanguage, Language::EN);
    EXPECT_EQ(*profiles().CurrentProfileCfg, settings);
    for (const auto& slot : profileOnDisk().Data)
        EXPECT_EQ(*slot, Tarsel_Profile());
    EXPECT_FALSE(profiles().CurrentProfile);

    // The next run keeps what it finds, and takes its language from the settings.
    Tarsel_ProfileCfg changed = settings;
    changed.SubtitleLanguage = Language::BR;
    putInData("tarsel_wendry.settings", encode(changed));
    putInData("tarsel_wendry.profile", test::fixture("tarsel_wendry.profile"));
    startGame();
    EXPECT_EQ(manager().CurrentTextLanguage, Language::BR);
    EXPECT_EQ(manager().LanguageDefinition.Language, "BR");
    EXPECT_EQ(profiles().ProfileSaveData.Data[1]->Name, "3Death");
    // Byte equality, not decoded equality: a start that finds a readable profile must not write it
    // again.
    EXPECT_EQ(engine::readWholeFile(dataFile("tarsel_wendry.profile")), test::fixture("tarsel_wendry.profile"));
}

TEST_F(StartUp, TheDeviceLanguageChoosesTheRecordOfAFreshStart)
{
    const std::pair<const char*, Language> devices[] = {
        {"pt", Language::BR}, {"de", Language::EN}, {"es", Language::ES}, {"sv", Language::SE}, {"en", Language::EN}};
    for (const auto& [device, language] : devices) {
        // Without this the settings saved in the previous round would decide the language, and the
        // device would no longer matter.
        std::filesystem::remove_all(environment.dataFolder);
        environment.deviceLanguage = device;
        startGame();
        EXPECT_EQ(manager().CurrentTextLanguage, language) << device;
        EXPECT_EQ(settingsOnDisk().SubtitleLanguage, language) << device;
        // Only a device that is itself English starts without subtitles. For "de" the language
        // falls back to EN, which makes the first half false, but "de" differs from "en", so
        // subtitles are expected; for "en" both halves are false.
        EXPECT_EQ(settingsOnDisk().ShowSubtitle, language != Language::EN || std::string(device) != "en") << device;
    }
}

TEST_F(StartUp, AnUnreadableProfileIsSetAsideWholeAndFreshSlotsAreMade)
{
    const std::string sample = test::fixture("tarsel_wendry.profile");
    // Cuts the sample at 0, 487, 974 and so on, always short of its full size. Length 0 is an
    // empty file, which counts as unreadable and not as missing.
    for (std::size_t length = 0; length < sample.size(); length += 487) {
        std::filesystem::remove_all(environment.dataFolder);
        std::filesystem::create_directories(environment.dataFolder);
        putInData("tarsel_wendry.profile", sample.substr(0, length));
        startGame();
        EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("tarsel_wendry.profile.unreadable")));
        EXPECT_EQ(engine::readWholeFile(dataFile("tarsel_wendry.profile.unreadable")), sample.substr(0, length));
        for (const auto& slot : profileOnDisk().Data)
            EXPECT_EQ(*slot, Tarsel_Profile()) << length;
    }
}

TEST_F(StartUp, AnUnreadableSettingsFileIsReplacedByAFreshOne)
{
    putInData("tarsel_wendry.settings", test::fixture("tarsel_wendry.profile"));
    startGame();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("ERROR :: Faild to load profile cfg: ")));
    EXPECT_EQ(settingsOnDisk(), *profiles().CurrentProfileCfg);

    // A file that was read keeps its volumes for the menu to apply.
    Tarsel_ProfileCfg quiet = settingsOnDisk();
    quiet.DialogueVolume = 10;
    putInData("tarsel_wendry.settings", encode(quiet));
    startGame();
    EXPECT_EQ(engine::audio().parameter("dx_volume"), 100);
    EXPECT_EQ(profiles().CurrentProfileCfg->DialogueVolume, 10);
}

TEST_F(StartUp, OurOwnFileComesFirstAndAStrayOneIsNeverOverwritten)
{
    const std::string sample = test::fixture("tarsel_wendry.profile");
    // By name this one sorts before the game's own file, so taking the first .profile in the
    // folder would pick the wrong one.
    putInData("a_stray.profile", "not a profile");
    putInData("tarsel_wendry.profile", sample);
    startGame();
    EXPECT_EQ(profiles().ProfileSaveData.Data[1]->Name, "3Death");
    EXPECT_EQ(engine::readWholeFile(dataFile("a_stray.profile")), "not a profile");

    // Without ours, the readable one of the others is used, and saved to; the bad one is set aside.
    std::filesystem::remove(dataFile("tarsel_wendry.profile"));
    putInData("b_good.profile", sample);
    startGame();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("a_stray.profile.unreadable")));
    EXPECT_THAT(dataFiles(), ElementsAre("a_stray.profile.unreadable", "b_good.profile", "tarsel_wendry.settings"));
    // SaveProfile needs a current profile, and a cleared one starts at 0 saves, which makes the
    // count in slot 4 exactly 1 below.
    profiles().ClearProfile();
    ASSERT_TRUE(manager().SaveProfile(4));
    EXPECT_EQ(profileOnDisk("b_good.profile").Data[4]->TotalSaves, 1);
    EXPECT_FALSE(std::filesystem::exists(dataFile("tarsel_wendry.profile")));
}

TEST_F(StartUp, ReadingTheProfileAgainGoesBackToTheMenuUnlessAFreshFileWasMadeUnderAMenuOfPlay)
{
    startGame();
    // Reads the profile again and tells whether that led to the menu. The answer means something
    // only if CurrentScene was another scene before the call, which is why D_House is set ahead of
    // each use.
    const auto menuAsked = [&] {
        manager().ReadProfileData();
        return states().CurrentScene == Scenes::A_Menu;
    };
    states().CurrentScene = Scenes::D_House;
    states().CurrentState = GameState::PauseMenu;
    EXPECT_TRUE(menuAsked()) << "the file is there";
    states().CurrentScene = Scenes::D_House;
    std::filesystem::remove(dataFile("tarsel_wendry.profile"));
    EXPECT_FALSE(menuAsked());
    EXPECT_TRUE(std::filesystem::exists(dataFile("tarsel_wendry.profile")));
}

TEST_F(StartUp, SavingASlotRewritesItAloneAndStampsTheLiveProfile)
{
    // A fixed clock makes the stamp exact. The expectation below passes the same moment through
    // DateTime::local, so the result does not depend on the time zone of the machine.
    const auto moment = std::chrono::sys_days(std::chrono::year(2027) / 3 / 4) + std::chrono::hours(5);
    environment.now = [&] { return moment; };
    putInData("tarsel_wendry.profile", test::fixture("tarsel_wendry.profile"));
    startGame();
    Tarsel_ProfileManager& manager = profiles();
    manager.ClearProfile();
    // The source comes first and the target second. The count is read after the copy, so the
    // expected value is slot 3's own number plus one.
    Tarsel_ProfileManager::CloneProfileData(manager.ProfileSaveData.Data[3].get(), manager.CurrentProfile.get());
    const int saves = manager.CurrentProfile->TotalSaves;
    manager.CollectPage(77);

    // this-> is needed because the local variable manager hides the fixture's method of that name.
    ASSERT_TRUE(this->manager().SaveProfile(3));
    const ProfileData before = decodeProfiles(test::fixture("tarsel_wendry.profile"));
    const ProfileData after = profileOnDisk();
    for (const int slot : {0, 1, 2, 4})
        EXPECT_EQ(*after.Data[slot], *before.Data[slot]) << slot;
    EXPECT_EQ(after.Data[3]->TotalSaves, saves + 1);
    EXPECT_EQ(after.Data[3]->CollectedPages.back(), 77);
    EXPECT_EQ(after.Data[3]->Name, before.Data[3]->Name) << "not copied";
    EXPECT_EQ(after.Data[3]->LastTimeSaved, DateTime::local(moment));
    EXPECT_EQ(manager.CurrentProfile->TotalSaves, saves + 1);
    EXPECT_EQ(manager.CurrentSaveSlot, 3);
    EXPECT_FALSE(Tarsel_ProfileManager::IsSavingProfile);
}

TEST_F(StartUp, SavingInGameTakesTheAmuletTheBatteryAndTheSceneFromPlayOnlyWhereThereIsAPlayer)
{
    startGame();
    Tarsel_ProfileManager& manager = profiles();
    manager.ClearProfile();
    states().CurrentScene = Scenes::F_Forest;
    manager.SaveProfileInGame(1);
    EXPECT_EQ(profileOnDisk().Data[1]->FlahsLightCurrentEnergy, 0.25f) << "without a player, as the game began";
    EXPECT_EQ(profileOnDisk().Data[1]->LastScene, Scenes::F_Forest);

    add("Player: {Tarsel_PlayerControl: {}, Tarsel_PlayerAmulet: {}, "
        "Tarsel_PlayerFlashlight: {MaximumEnergy: 30, CurrentEnergy: 12}}");
    frames();
    Tarsel::Player::Tarsel_PlayerControl::Instance->PAmulet->CurrentInsanity = -3;
    manager.SaveProfileInGame(2);
    const ProfileData written = profileOnDisk();
    // The flashlight's energy is stored as it stands: 12 of a maximum of 30 is written as 12, not
    // as the share 0.4.
    EXPECT_EQ(written.Data[2]->FlahsLightCurrentEnergy, 12);
    EXPECT_EQ(written.Data[2]->AmuletCurrentInsanity, -3);
    EXPECT_EQ(manager.CurrentProfile->AmuletCurrentInsanity, -3);
}

TEST_F(StartUp, AFailedSaveSaysSoAndChangesNothing)
{
    startGame();
    const auto save = [&](int slot) { return manager().SaveProfile(slot); };
    EXPECT_FALSE(save(0)) << "no game is being played";
    profiles().ClearProfile();
    EXPECT_FALSE(save(5));
    EXPECT_FALSE(save(-1));
    // Seven entries make index 6 exist in the vector, so a check against its size alone would let
    // the save through. The size is put back afterwards so that the last save fails for one reason
    // only, the missing folder.
    profiles().ProfileSaveData.Data.resize(7);
    EXPECT_FALSE(save(6)) << "only the five slots that the game offers";
    profiles().ProfileSaveData.Data.resize(ProfileData::SlotCount);
    std::filesystem::remove_all(environment.dataFolder);
    EXPECT_FALSE(save(0));
    EXPECT_EQ(takeErrors().size(), 5u);
    // The last attempt had a valid slot and a profile, so the count must not stay raised in either
    // copy when the write fails.
    EXPECT_EQ(profiles().CurrentProfile->TotalSaves, 0);
    EXPECT_EQ(profiles().ProfileSaveData.Data[0]->TotalSaves, 0);
    EXPECT_FALSE(Tarsel_ProfileManager::IsSavingProfile);
}

TEST_F(StartUp, FocusStopsTimeAndSoundOutsideStartAndLoadingAndComingBackAlwaysUndoesIt)
{
    startGame();
    const auto away = [&](bool lost) {
        engine::application().setFocused(!lost);
        frames();
        return engine::clock().scale();
    };
    states().CurrentState = GameState::MainMenu;
    heard();
    EXPECT_EQ(away(true), 0);
    EXPECT_THAT(heard(), ElementsAre("pause_all_sound on Game"));
    // The state changes while the focus is still lost, so the return happens in a state where a
    // loss would not have stopped anything.
    states().CurrentState = GameState::Loading;
    EXPECT_EQ(away(false), 1) << "a loss that took effect is undone in Loading too";
    EXPECT_THAT(heard(), ElementsAre("resume_all_sound on Game"));
    // A loss in Loading leaves time running, and the return has nothing to undo. The empty list of
    // sounds at the end covers both of these steps and the pause in Start.
    EXPECT_EQ(away(true), 1);
    EXPECT_EQ(away(false), 1);
    states().CurrentState = GameState::Start;
    engine::application().setPaused(true);
    frames();
    EXPECT_EQ(engine::clock().scale(), 1);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(StartUp, QuittingStopsTheSoundAndEndsTheProcessAfterARealSecondEvenWithoutFocus)
{
    startGame();
    states().CurrentState = GameState::Playing;
    // Losing the focus in Playing stops game time, so a wait counted in game time would never end;
    // the second before the exit has to be real time.
    engine::application().setFocused(false);
    frames();
    heard();
    engine::application().requestQuit();
    engine::application().requestQuit();
    frames();
    EXPECT_EQ(states().CurrentState, GameState::PauseMenu);
    EXPECT_THAT(heard(),
        IsSupersetOf({"stop_all_sound on Game", "stop_all_sound_gameobject on Game", "stop_all_amb on Game",
            "soundbank_mainmenu on -"}));
    EXPECT_FALSE(engine::application().hasExited());
    // 0.9 seconds fall short of the one-second wait, and another 0.2 make 1.1 and pass it.
    play(0.9f);
    EXPECT_FALSE(engine::application().hasExited());
    play(0.2f);
    EXPECT_TRUE(engine::application().hasExited());
    EXPECT_TRUE(engine::audio().isShutDown());
}

TEST_F(StartUp, TheInputKindFollowsTheLastDeviceUntilATouch)
{
    startGame();
    engine::Input& input = engine::input();
    const int pad = input.connectPad(2);
    // The steps build on each other in one running game. The last two release the pad button and
    // the key pressed in the first two; a finger has touched by then, so they no longer change the
    // kind.
    const std::pair<std::function<void()>, InputState> steps[] = {
        {[&] { input.feedKey(engine::Key::A, true); }, InputState::MouseKeyboard},
        {[&] { input.feedPad(pad, engine::PadControl::South, 1); }, InputState::Joystick},
        {[&] { input.feedMouse(engine::MouseControl::Left, 1); }, InputState::MouseKeyboard},
        {[&] {
             input.feedFinger(0, {10, 10}, true);
         },
            InputState::Touch},
        {[&] { input.feedPad(pad, engine::PadControl::South, 0); }, InputState::Touch},
        {[&] { input.feedKey(engine::Key::A, false); }, InputState::Touch},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].first();
        frames(2);
        EXPECT_EQ(manager().GetInputState(), steps[i].second) << "step " << i;
    }
}

}
