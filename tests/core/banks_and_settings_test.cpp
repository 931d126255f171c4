/*
 * Boots a game through the shared fixture and checks what the sound banks, a developer start and
 * the settings record do to the sound engine, the display, the lights and the saved file. Sound
 * checks go through heard(), which hands out what was logged since its last call, so each
 * comparison covers one stretch of the test. Settings checks change the live record, call apply()
 * and then read the engine state back. The order matters there: nothing is checked until the
 * record has been applied and some game time has passed.
 */
#include "core/profile/save_format.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display.hpp"
#include "engine/render/light.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/storage/files.hpp"
#include "scenes/starter/scene_starter.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;
using namespace Tarsel::System;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Banks : public test::CoreTest {
protected:
    void SetUp() override
    {
        startGame();
        loader = Tarsel_SonqBankLoader::Instance.get();
        // Drains what the start of the game logged; otherwise its bank entries would stand in
        // front of those that the first test compares as a whole list.
        heard();
    }

    Tarsel_SonqBankLoader* loader = nullptr;
};

TEST_F(Banks, ABankIsLoadedAndUnloadedOnceWhateverIsAsked)
{
    EXPECT_FALSE(loader->IsBankLoaded(System::Banks::house));
    loader->Load(System::Banks::house);
    loader->Load(System::Banks::house);
    EXPECT_TRUE(loader->IsBankLoaded(System::Banks::house));
    loader->Unload(System::Banks::house);
    loader->Unload(System::Banks::house);
    // Four calls leave two entries with the same text, so a repeated call that got through would
    // show up as a third.
    EXPECT_THAT(heard(), ElementsAre("soundbank_house on -", "soundbank_house on -"));
    EXPECT_FALSE(loader->IsBankLoaded(System::Banks::vx_ingame_05));

    // Unloading a bank that was never loaded logs no soundbank entry, yet the stop events of the
    // backyard's ambience are still posted.
    loader->Unload(System::Banks::backyard);
    EXPECT_THAT(heard(), ElementsAre("stop_sx_amb_outisde on Game", "stop_sx_amb_backyard_main on Game"))
        << "even when it was not loaded";
}

TEST_F(Banks, LeavingAScenesBanksKeepsThoseOfTheMenuAndThePlayer)
{
    using enum System::Banks;
    loader->Load(house);
    loader->Load(player);
    // Only house and player are loaded by this test; the other four banks kept below are expected
    // from startGame().
    loader->UnloadAllScenes();
    for (const System::Banks kept : {UI, universal, mainmenu, music, player})
        EXPECT_TRUE(loader->IsBankLoaded(kept)) << engine::enumName(kept);
    EXPECT_FALSE(loader->IsBankLoaded(house));
    loader->UnloadAll();
    // Unloading clears the Loaded flag and keeps the entry, which is why Group still has its full
    // size afterwards.
    for (const SoundBankItem& item : loader->Group)
        EXPECT_FALSE(item.Loaded) << engine::enumName(item.Bank);
    EXPECT_EQ(loader->Group.size(), 38u);
}

class DeveloperStart : public test::CoreTest {};

TEST_F(DeveloperStart, PlaysTheLoadedSceneWithItsBanksAndNoMenu)
{
    write("start.yaml",
        "objects: {Game: {Tarsel_SystemManager: {DEV_MODE: true}, Tarsel_SystemStates: "
        "{CurrentScene: E_Backyard}, Tarsel_SonqBankLoader: {}, Tarsel_SceneLoader: {}}}");
    bootFirstScene();
    play(0.2f);
    // The list is exact: the scene's own bank follows the three shared ones, and neither the
    // mainmenu nor the music bank is loaded.
    EXPECT_THAT(heard(),
        ElementsAre(
            "soundbank_UI on -", "soundbank_player on -", "soundbank_universal on -", "soundbank_backyard on -"));
    EXPECT_EQ(states().CurrentState, GameState::Playing);
    EXPECT_EQ(running().scenes().currentName(), "00_START");
}

class Settings : public test::CoreTest {
protected:
    void SetUp() override
    {
        startGame();
        settings = profiles().CurrentProfileCfg.get();
        // One light for each case: soft shadows, hard shadows, and none, which must stay without
        // shadows whatever the record says.
        add(R"(
Camera:
  Camera: {}
  PostProcessing: {Profile: {type: PostProfile}}
Starter: {Tarsel_SceneStarter: {SceneCamera: Camera}}
Soft: {Light: {Shadows: Soft}}
Hard: {Light: {Shadows: Hard}}
Plain: {Light: {}}
)");
        frames();
    }

    /// Applies the settings as the options screen does when it closes.
    void apply()
    {
        manager().ApplyProfileSettings();
        play(1.1f);
    }

    engine::Light::Shadows shadowsOf(std::string_view light) { return find<engine::Light>(light)->shadows; }
    float exposure() { return find<engine::PostProcessing>("Camera")->profile->exposure; }

    Tarsel_ProfileCfg* settings = nullptr;
};

TEST_F(Settings, TheScreenShadowsLightsAndVolumesFollowTheRecord)
{
    using enum engine::Light::Shadows;
    engine::Display& display = engine::display();
    // Only the width changes here, and 1024 does not reach the display, which ends at 1280 by 720.
    // The later pair of 1920 by 1080 is taken as it stands.
    settings->ResolutionWidth = 1024;
    settings->ShadowsResolution = 2;
    // The fraction is cut off, not rounded: 2.7 has to give quality level 2.
    settings->QualitySetting = 2.7f;
    settings->MusicVolume = 40;
    apply();
    EXPECT_EQ(display.resolution(), (engine::Resolution{1280, 720, 60}));
    EXPECT_TRUE(display.fullScreen());
    EXPECT_EQ(display.shadowResolution, engine::ShadowResolution::Medium);
    EXPECT_EQ(display.shadowDistance, 50);
    EXPECT_EQ(display.qualityLevel(), 2);
    EXPECT_EQ(shadowsOf("Soft"), Hard);
    EXPECT_EQ(shadowsOf("Plain"), None);
    EXPECT_EQ(engine::audio().parameter("mx_volume"), 40);

    settings->ResolutionWidth = 1920;
    settings->ResolutionHeight = 1080;
    settings->ShadowsResolution = 1;
    settings->Shadows = false;
    apply();
    EXPECT_EQ(display.resolution(), (engine::Resolution{1920, 1080, 60}));
    EXPECT_EQ(display.shadowDistance, 0);
    EXPECT_FALSE(display.shadows);
    EXPECT_EQ(shadowsOf("Hard"), Soft) << "the lights follow the resolution even without shadows";
}

TEST_F(Settings, NumbersThatAreNoneOrOutOfRangeChangeNothing)
{
    engine::Display& display = engine::display();
    manager().SetupProfileCamera();
    settings->Brightness = 0.5f;
    settings->QualitySetting = 1;
    apply();
    EXPECT_EQ(exposure(), 0.5f);
    EXPECT_EQ(find<engine::PostProcessing>("Camera")->brightness, 1.25f);
    // From here the record holds values that cannot be used. Exposure must stay at the 0.5 applied
    // before, and the sound effects' volume at 100.
    settings->Brightness = std::numeric_limits<float>::quiet_NaN();
    settings->QualitySetting = std::numeric_limits<float>::infinity();
    settings->SFXVolume = -std::numeric_limits<float>::infinity();
    settings->ShadowsResolution = 9;
    // Read before applying, because the expected distance is whatever the previous settings left
    // behind.
    const float distance = display.shadowDistance;
    apply();
    EXPECT_EQ(exposure(), 0.5f);
    EXPECT_EQ(display.qualityLevel(), settings->TextureQuality) << "set first, and not replaced";
    EXPECT_EQ(display.shadowDistance, distance);
    EXPECT_EQ(engine::audio().parameter("sx_volume"), 100);
    // A finite number that is too large is treated differently from infinity: it is clamped to the
    // last quality level instead of being ignored.
    settings->QualitySetting = 1e9f;
    apply();
    EXPECT_EQ(display.qualityLevel(), engine::Display::QualityLevels - 1);
}

TEST_F(Settings, ApplyingSavesTheRecordAndAChangedLanguageIsReadAgain)
{
    // A marker that no reading of a language would produce, so it survives only as long as the
    // definition is not read again.
    manager().LanguageDefinition.Language = "as it was";
    apply();
    EXPECT_EQ(manager().LanguageDefinition.Language, "as it was") << "the same language is not read again";
    settings->SubtitleLanguage = Language::BR;
    apply();
    EXPECT_EQ(manager().LanguageDefinition.Language, "BR");
    EXPECT_TRUE(settings->Changed);
    // Decodes the file on disk and compares it with the live record as a whole, so a field that
    // was not saved would be noticed.
    EXPECT_EQ(*profiles().CurrentProfileCfg, decodeSettings(engine::readWholeFile(dataFile("tarsel_wendry.settings"))));
}

}
