#pragma once

#include "core/identifiers.hpp"
#include "core/language/language_definition.hpp"
#include "core/profile/profile.hpp"
#include "core/profile/profile_cfg.hpp"
#include "engine/engine.hpp"

namespace engine {
class PostProfile;
}

namespace Tarsel::System {

/// The scene that holds the managers and the interface root, which the game passes on its way to the menu.
inline constexpr std::string_view StartupScene = "00_START";

/// Boots the game. Afterwards it keeps the language record and the two files, applies the settings, follows the
/// input device, and handles focus and quitting.
class Tarsel_SystemManager : public engine::Component {
public:
    using Language = System::Language;
    enum class InputState { MouseKeyboard, Joystick, Touch };

    static constexpr std::string_view _FileName = "tarsel_wendry";
    static constexpr std::string_view PorfileExtension = ".profile";
    static constexpr std::string_view SettingsExtension = ".settings";

    static inline engine::Ref<Tarsel_SystemManager> Instance;

    std::string GAME_VERSION = "0.19.9";
    bool LIMIT_FPS = false;
    bool SHOW_CURSOR = false;
    bool SHOW_FPS = false;
    bool DEV_MODE = false; ///< play the scene that is loaded, without the main menu
    bool SKIP_CUTSCENE = false; ///< a new game begins in START_SCENE
    Scenes START_SCENE = Scenes::D_House;
    Language CurrentTextLanguage = Language::EN;
    Language CurrentVoiceLanguage = Language::EN;
    Tarsel_LanguageDefinition LanguageDefinition;

    engine::Ref<engine::Template> SonikAudioTemplate;
    engine::Ref<engine::Template> EventSystemTemplate;
    engine::Ref<engine::Template> GameOptionsMenuTemplate;
    engine::Ref<engine::Template> UI_PlayerHUD;
    engine::Ref<engine::Template> UI_HelpMessagesTemplate;
    engine::Ref<engine::Template> UI_YesOrNoQuestionTemplate;
    engine::Ref<engine::Template> UI_CollectItemsCanvasTemplate;
    engine::Ref<engine::Template> UI_MenuIngameTemplate;
    engine::Ref<engine::Template> UI_SymbolCanvasTemplate;
    engine::Ref<engine::Template> UI_InventoryCanvasTemplate;
    engine::Ref<engine::Template> UI_GameOverTemplate;
    engine::Ref<engine::Template> UI_Console;
    engine::Ref<engine::Template> UI_SaveSlots;
    engine::Ref<engine::Template> UI_MobileControlTemplate;

    static void describe(engine::Type<Tarsel_SystemManager>& type);

    void SetupGameStart();
    InputState GetInputState() const { return m_InputState; }
    /// Leaves the hint texts, the prompt, the inventory and the save-slot picker as they are.
    void EnableIngameUI(bool e);
    void removeDontDestroyObjects();

    void LoadMainMenu();
    /// Continues where the live profile was saved, if it ever was.
    void LoadNewGame();
    void LoadHouse();
    void LoadCredits();

    /// Goes on with ReadProfileData.
    void ReadSettingsData();
    /// Ends the start-up, which asks for the main menu, unless a fresh file was made under the pause or game-over menu.
    void ReadProfileData();
    void SaveSettings();
    /// False when the file was not written; the live profile and the slots are then as they were.
    bool SaveProfile(int slot);
    bool CreateSettings();
    bool CreateProfile();
    std::filesystem::path GetFileFullPath() const;
    std::string FileName() const;

    void SetTextLanguage(Language lg);
    void LoadLanguageFile(const std::string& filename);
    /// There are only English voices.
    void SetVoiceLanguage(Language flg);
    void ApplyLanguageMainMenu();

    void ApplyProfileSettings();
    void ApplyBrightness(float val);
    void SetupProfileCamera();
    engine::Ref<engine::PostProfile> PostProccess() const { return _profile; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onFocusChanged(bool focused) override;
    void onPauseChanged(bool paused) override;
    void onQuitRequested() override;

    void setupSonikAuidioSystem();
    void setupEventSystem();
    void setupProfileManager();
    void setupGameOptions();
    void setupInGameUI();
    void setupSaveSlots();
    void finishSetup();
    bool startDeveloperNewGame();
    engine::Ref<engine::Object> createScreen(const engine::Ref<engine::Template>& screen);
    void disableInGameUI();
    engine::Routine destroyScreens();
    void detectHardware();
    void followBrightness();
    void setAway(bool away);
    engine::Routine DelayedQuit();

    std::shared_ptr<Tarsel_ProfileCfg> loadSettings(const std::filesystem::path& fileName);
    std::shared_ptr<Tarsel_ProfileCfg> obtainSettings();
    std::optional<ProfileData> loadProfile(const std::filesystem::path& fileName);
    bool adoptProfile(const std::filesystem::path& file);
    void checkDirectory();
    std::filesystem::path ownFile(std::string_view extension) const;
    std::vector<std::filesystem::path> filesEndingIn(std::string_view extension) const;

    void detectLanguage();
    void renameOptionTexts();

    void ApplyBasicVisualProfileSetting();
    void applyPostProccessProfile() {}
    engine::Routine applySettingsDelayed();

    engine::Ref<engine::Object> _uiPlayerHUD;
    engine::Ref<engine::Object> _uiHelpMessages;
    engine::Ref<engine::Object> _uiYesOrNoQuestion;
    engine::Ref<engine::Object> _uiCollectItemsCanvas;
    engine::Ref<engine::Object> _uiMenuIngame;
    engine::Ref<engine::Object> _uiSymbolCanvas;
    engine::Ref<engine::Object> _uiInventoryCanvas;
    engine::Ref<engine::Object> _uiGameOverCanvas;
    engine::Ref<engine::Object> _uiConsoleCanvas;
    engine::Ref<engine::Object> _uiSaveSlots;
    engine::Ref<engine::Object> _uiMobileControlCanvas;
    engine::Ref<engine::Object> _uiGO;
    InputState m_InputState = InputState::MouseKeyboard;
    engine::Ref<engine::PostProfile> _profile;
    std::filesystem::path settingsFile_; ///< the one that was read, which saves go to
    std::filesystem::path profileFile_;
    bool away_ = false; ///< time and sound were stopped for a loss of focus or a pause
    bool developerStartTaken_ = false; ///< a developer's new game is begun once, at the first setup
    bool quitting_ = false;
};

}

namespace Tarsel {

using InputState = System::Tarsel_SystemManager::InputState;

// These also answer without a system manager.
InputState inputState();
bool isDevMode();

/// Gives the sound engine the three volumes of the settings.
void applyVolumes(const System::Tarsel_ProfileCfg& settings);
/// Makes the shadows of the active lights soft or hard, as the settings ask. Lights without shadows stay without.
void applyLightShadows(const System::Tarsel_ProfileCfg& settings);

}
