/*
 * Boots the game and then runs its outer frame: screens, scene requests, input device, focus and
 * quitting. The first frame finds the interface root, makes the sound, event, profile and screen
 * objects, and only then begins reading the settings. finishSetup chooses between a developer's
 * scene, the main menu and the scene that is already loaded. Scene changes go through the scene
 * loader's Instance and are skipped without one. The in-game screens are children of _uiGO and are
 * switched or destroyed as groups, while away_ and quitting_ keep repeated platform messages from
 * acting twice.
 */
#include "core/system/system_manager.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/profile/profile_manager.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/system/system_states.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "interface/loading/loading.hpp"
#include "scenes/loader/scene_loader.hpp"

namespace Tarsel::System {
namespace {

using Scene::Tarsel_SceneLoader;

constexpr float InGameScreensOffAfter = 2; ///< seconds after the main menu was asked for
constexpr float ScreensDestroyedAfter = 1;
constexpr float QuitAfter = 1; ///< real seconds, for the sounds to stop
constexpr int LimitedFrameRate = 30;
constexpr float BriefHide = 0.1f;

// An object already in the scene is preferred, and the template is used only when there is none.
// The new copy gets the name that was searched for, so a later call finds it instead of making a
// second. The result is null when neither way gives an object.
engine::Ref<engine::Object> findOrCreate(std::string_view name, const engine::Ref<engine::Template>& made)
{
    engine::Ref<engine::Object> found = engine::findObject(name);
    if (!found && (found = engine::instantiate(made)))
        found->setName(std::string(name));
    if (found)
        found->keepAcrossScenes();
    return found;
}

}

void Tarsel_SystemManager::describe(engine::Type<Tarsel_SystemManager>& type)
{
    type.field("GAME_VERSION", &Tarsel_SystemManager::GAME_VERSION);
    type.field("LIMIT_FPS", &Tarsel_SystemManager::LIMIT_FPS);
    type.field("SHOW_CURSOR", &Tarsel_SystemManager::SHOW_CURSOR);
    type.field("SHOW_FPS", &Tarsel_SystemManager::SHOW_FPS);
    type.field("DEV_MODE", &Tarsel_SystemManager::DEV_MODE);
    type.field("SKIP_CUTSCENE", &Tarsel_SystemManager::SKIP_CUTSCENE);
    type.field("START_SCENE", &Tarsel_SystemManager::START_SCENE);
    type.field("SonikAudioTemplate", &Tarsel_SystemManager::SonikAudioTemplate);
    type.field("EventSystemTemplate", &Tarsel_SystemManager::EventSystemTemplate);
    type.field("GameOptionsMenuTemplate", &Tarsel_SystemManager::GameOptionsMenuTemplate);
    type.field("UI_PlayerHUD", &Tarsel_SystemManager::UI_PlayerHUD);
    type.field("UI_HelpMessagesTemplate", &Tarsel_SystemManager::UI_HelpMessagesTemplate);
    type.field("UI_YesOrNoQuestionTemplate", &Tarsel_SystemManager::UI_YesOrNoQuestionTemplate);
    type.field("UI_CollectItemsCanvasTemplate", &Tarsel_SystemManager::UI_CollectItemsCanvasTemplate);
    type.field("UI_MenuIngameTemplate", &Tarsel_SystemManager::UI_MenuIngameTemplate);
    type.field("UI_SymbolCanvasTemplate", &Tarsel_SystemManager::UI_SymbolCanvasTemplate);
    type.field("UI_InventoryCanvasTemplate", &Tarsel_SystemManager::UI_InventoryCanvasTemplate);
    type.field("UI_GameOverTemplate", &Tarsel_SystemManager::UI_GameOverTemplate);
    type.field("UI_Console", &Tarsel_SystemManager::UI_Console);
    type.field("UI_SaveSlots", &Tarsel_SystemManager::UI_SaveSlots);
    type.field("UI_MobileControlTemplate", &Tarsel_SystemManager::UI_MobileControlTemplate);

    type.readable("CurrentTextLanguage", &Tarsel_SystemManager::CurrentTextLanguage);
    type.readable("CurrentVoiceLanguage", &Tarsel_SystemManager::CurrentVoiceLanguage);
    type.readable("LanguageDefinition", &Tarsel_SystemManager::LanguageDefinition);
    type.readable("InputState", &Tarsel_SystemManager::m_InputState);

    // LoadMainMenu hands this name to callLater as a string, so the two must be changed together.
    type.method("disableInGameUI", &Tarsel_SystemManager::disableInGameUI);
    type.method("LoadMainMenu", &Tarsel_SystemManager::LoadMainMenu);
    type.method("LoadNewGame", &Tarsel_SystemManager::LoadNewGame);
    type.method("LoadHouse", &Tarsel_SystemManager::LoadHouse);
    type.method("LoadCredits", &Tarsel_SystemManager::LoadCredits);
    type.method("ApplyProfileSettings", &Tarsel_SystemManager::ApplyProfileSettings);
    type.method("ApplyLanguageMainMenu", &Tarsel_SystemManager::ApplyLanguageMainMenu);
    type.method("SaveSettings", &Tarsel_SystemManager::SaveSettings);
}

void Tarsel_SystemManager::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_SystemManager::onFirstFrame()
{
    // Only the manager that is the Instance sets the game up. Another one going on from here would
    // make a second profile manager and a second set of screens.
    if (Instance.get() != this)
        return;
    // Has to come before SetupGameStart, because the options menu and the screens are attached to
    // _uiGO as they are made.
    if ((_uiGO = engine::findObject("_UI")))
        _uiGO->keepAcrossScenes();
    setupSonikAuidioSystem();
    setupEventSystem();
    SetupGameStart();
    if (const auto& loading = Menu::Tarsel_Loading::Instance)
        loading->ShowBlackLoading();
    ReadSettingsData();
}

void Tarsel_SystemManager::setupSonikAuidioSystem()
{
    findOrCreate("_SonikAudio", SonikAudioTemplate);
}

void Tarsel_SystemManager::setupEventSystem()
{
    findOrCreate("_KowletEventSystem", EventSystemTemplate);
}

// Meant to run once per game: the profile manager and the screens are created without a search for
// existing ones, so a second call would add duplicates.
void Tarsel_SystemManager::SetupGameStart()
{
    setupProfileManager();
    detectLanguage();
    setupGameOptions();
    setupInGameUI();
    setupSaveSlots();
}

void Tarsel_SystemManager::setupProfileManager()
{
    engine::createObject("_ProfileManager")->add<Tarsel_ProfileManager>();
}

void Tarsel_SystemManager::setupGameOptions()
{
    // findOrCreate is not used here because it would always keep the object across scenes by
    // itself. Under _uiGO the menu lives as long as its parent does.
    engine::Ref<engine::Object> options = engine::findObject("_GameOptionsMobile");
    if (!options && (options = engine::instantiate(GameOptionsMenuTemplate)))
        options->setName("_GameOptionsMobile");
    // Without the interface root it is kept on its own.
    if (options && _uiGO)
        options->setParent(_uiGO);
    else if (options)
        options->keepAcrossScenes();
}

engine::Ref<engine::Object> Tarsel_SystemManager::createScreen(const engine::Ref<engine::Template>& screen)
{
    return engine::instantiate(screen, _uiGO);
}

void Tarsel_SystemManager::setupInGameUI()
{
    // Without the interface root no screen is made and the members stay null, which is also what
    // EnableIngameUI and destroyScreens then pass on.
    if (!_uiGO)
        return;
    _uiPlayerHUD = createScreen(UI_PlayerHUD);
    _uiHelpMessages = createScreen(UI_HelpMessagesTemplate);
    _uiCollectItemsCanvas = createScreen(UI_CollectItemsCanvasTemplate);
    _uiYesOrNoQuestion = createScreen(UI_YesOrNoQuestionTemplate);
    _uiInventoryCanvas = createScreen(UI_InventoryCanvasTemplate);
    _uiMenuIngame = createScreen(UI_MenuIngameTemplate);
    _uiSymbolCanvas = createScreen(UI_SymbolCanvasTemplate);
    _uiGameOverCanvas = createScreen(UI_GameOverTemplate);
    _uiConsoleCanvas = createScreen(UI_Console);
    _uiMobileControlCanvas = createScreen(UI_MobileControlTemplate);
}

void Tarsel_SystemManager::setupSaveSlots()
{
    if (_uiGO)
        _uiSaveSlots = createScreen(UI_SaveSlots);
}

// There are three ways out. Outside DEV_MODE a developer's named scene is tried first, and the
// main menu is the fallback. In DEV_MODE the loaded scene simply goes on, so the loading cover has
// to be lifted here and the camera's profile fetched.
void Tarsel_SystemManager::finishSetup()
{
    engine::Application& application = engine::application();
    if (LIMIT_FPS)
        application.targetFrameRate = LimitedFrameRate;
    application.keepScreenAwake = true;
    application.cursorVisible = SHOW_CURSOR;
    if (!DEV_MODE && startDeveloperNewGame())
        return;
    if (!DEV_MODE)
        return LoadMainMenu();
    // A scene played directly is played as a new game would be.
    if (const auto& profiles = Tarsel_ProfileManager::Instance; profiles && !profiles->CurrentProfile)
        profiles->ClearProfile();
    if (const auto& loading = Menu::Tarsel_Loading::Instance) {
        loading->HideLoading(BriefHide);
        loading->HideLoadingIcon();
    }
    SetupProfileCamera();
}

/// A developer who names a scene to begin in gets a fresh live profile there, as a new game from the menu gives,
/// without the cut-scenes.
bool Tarsel_SystemManager::startDeveloperNewGame()
{
    const std::string& name = engine::application().environment().newGameScene;
    // The order of the test matters. Without a name the flag stays untouched; with one, the first
    // call sets it and goes on, and a later call returns false, which leads to the main menu. A
    // name that turns out to be no usable scene has used up the one attempt as well.
    if (name.empty() || std::exchange(developerStartTaken_, true))
        return false;
    const std::optional<Scenes> scene = engine::enumFromName<Scenes>(name);
    const auto& loader = Tarsel_SceneLoader::Instance;
    if (!scene || *scene == Scenes::None || *scene == Scenes::Empty || !loader) {
        engine::logError("ERROR :: No game scene \"{}\" to begin a new game in", name);
        return false;
    }
    if (const auto& profiles = Tarsel_ProfileManager::Instance)
        profiles->ClearProfile();
    // The true stands where LoadNewGame passes SKIP_CUTSCENE.
    loader->NewGame(nullptr, "", true, *scene);
    return true;
}

void Tarsel_SystemManager::EnableIngameUI(bool e)
{
    for (const auto* screen : {&_uiPlayerHUD, &_uiCollectItemsCanvas, &_uiMenuIngame, &_uiSymbolCanvas,
             &_uiGameOverCanvas, &_uiConsoleCanvas, &_uiMobileControlCanvas})
        setActive(*screen, e);
}

void Tarsel_SystemManager::disableInGameUI()
{
    EnableIngameUI(false);
}

void Tarsel_SystemManager::removeDontDestroyObjects()
{
    start(destroyScreens());
}

// Takes in the hint texts, the prompt and the inventory, which EnableIngameUI passes over. The
// save-slot picker is not in the list and stays, as does the options menu.
engine::Routine Tarsel_SystemManager::destroyScreens()
{
    co_await engine::seconds(ScreensDestroyedAfter);
    for (const auto* screen :
        {&_uiPlayerHUD, &_uiHelpMessages, &_uiYesOrNoQuestion, &_uiCollectItemsCanvas, &_uiMenuIngame, &_uiSymbolCanvas,
            &_uiInventoryCanvas, &_uiGameOverCanvas, &_uiConsoleCanvas, &_uiMobileControlCanvas})
        destroy(*screen);
}

void Tarsel_SystemManager::LoadMainMenu()
{
    if (const auto& loader = Tarsel_SceneLoader::Instance)
        loader->MainMenu(nullptr, "");
    // Scheduled even when there was no loader to take the request. The delay counts from this call
    // and not from the arrival of the menu.
    callLater("disableInGameUI", InGameScreensOffAfter);
}

void Tarsel_SystemManager::LoadNewGame()
{
    const auto& loader = Tarsel_SceneLoader::Instance;
    if (!loader)
        return;
    // SKIP_CUTSCENE and START_SCENE matter only for a profile that was never saved, or when there
    // is none. With TotalSaves at 1 or more, LastScene is loaded and both are ignored.
    const Tarsel_Profile* profile = liveProfile();
    if (!profile || profile->TotalSaves <= 0)
        loader->NewGame(nullptr, "", SKIP_CUTSCENE, START_SCENE);
    else
        loader->LoadScene(profile->LastScene, nullptr, "");
}

void Tarsel_SystemManager::LoadHouse()
{
    if (const auto& loader = Tarsel_SceneLoader::Instance)
        loader->House(nullptr, "");
}

void Tarsel_SystemManager::LoadCredits()
{
    if (const auto& loader = Tarsel_SceneLoader::Instance)
        loader->Credits(nullptr, "");
}

void Tarsel_SystemManager::onFrame()
{
    detectHardware();
    followBrightness();
}

void Tarsel_SystemManager::followBrightness()
{
    // The picture's gain follows the brightness of the settings, 1 at the default of 0.
    const Tarsel_ProfileCfg* settings = liveSettings();
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!settings || !camera || !std::isfinite(settings->Brightness))
        return;
    // Done every frame on whichever camera is the main one, so the camera of a new scene needs no
    // call of its own. A brightness of 0 gives (0 + 2) * 0.5 = 1, 1 gives 1.5 and -2 gives 0. This
    // is separate from the exposure that ApplyBrightness sets in the profile.
    if (const auto post = camera->get<engine::PostProcessing>())
        post->brightness = (settings->Brightness + 2) * 0.5f;
}

void Tarsel_SystemManager::detectHardware()
{
    using engine::ControllerKind;
    const engine::Input& input = engine::input();
    // The device used last decides. When there is none, the choice goes by what is connected: a
    // joystick before touch, and the keyboard if neither is there.
    std::optional<ControllerKind> kind = input.lastActiveKind();
    if (!kind)
        kind = input.hasController(ControllerKind::Joystick) ? ControllerKind::Joystick
            : input.hasController(ControllerKind::Touch)     ? ControllerKind::Touch
                                                             : ControllerKind::Keyboard;

    // Touch is taken from any state and then stays, since the other two branches only switch
    // between MouseKeyboard and Joystick. Any kind other than Touch and Joystick counts as mouse
    // and keyboard.
    if (*kind == ControllerKind::Touch)
        m_InputState = InputState::Touch;
    else if (*kind == ControllerKind::Joystick && m_InputState == InputState::MouseKeyboard)
        m_InputState = InputState::Joystick;
    else if (*kind != ControllerKind::Joystick && m_InputState == InputState::Joystick)
        m_InputState = InputState::MouseKeyboard;
}

void Tarsel_SystemManager::onFocusChanged(bool focused)
{
    setAway(!focused);
}

void Tarsel_SystemManager::onPauseChanged(bool paused)
{
    setAway(paused);
}

// Focus and pause messages both end here, and away_ makes them count once: a loss of focus
// followed by a pause stops time a single time, and the first return starts it again. During Start
// and Loading an absence is not taken up at all, so time runs on and the matching return finds
// away_ false and does nothing.
void Tarsel_SystemManager::setAway(bool away)
{
    if (!Tarsel_SystemStates::Instance || engine::application().isEditor())
        return;
    // Coming back always undoes an absence that took effect, whatever the state is by then.
    if (away) {
        const GameState state = gameState();
        if (away_ || state == GameState::Start || state == GameState::Loading)
            return;
    } else if (!away_) {
        return;
    }
    away_ = away;
    engine::clock().setScale(away ? 0.0f : 1.0f);
    postSound(away ? "pause_all_sound" : "resume_all_sound");
}

void Tarsel_SystemManager::onQuitRequested()
{
    // Refused on every request, the repeated ones too, because leaving is the job of DelayedQuit.
    // The quitting_ flag lets only the first request start that routine.
    engine::application().refuseQuit();
    if (std::exchange(quitting_, true))
        return;
    setGameState(GameState::PauseMenu);
    // The stop events go out while the sound banks are still loaded; UnloadAll follows them.
    for (const char* event : {"stop_all_sound", "stop_all_sound_gameobject", "stop_all_amb"})
        postSound(event);
    if (const auto& loader = Tarsel_SonqBankLoader::Instance)
        loader->UnloadAll();
    start(DelayedQuit());
}

engine::Routine Tarsel_SystemManager::DelayedQuit()
{
    // Real time: a game without focus stands at time scale 0.
    co_await engine::realSeconds(QuitAfter);
    // Comes after the wait, so that the stop events posted by onQuitRequested have had QuitAfter
    // seconds to work. The current frame is then allowed to finish before the program exits.
    engine::audio().shutDown();
    co_await engine::endOfFrame();
    if (!engine::application().isEditor())
        engine::application().exit();
}

}

namespace Tarsel {

InputState inputState()
{
    const auto& manager = System::Tarsel_SystemManager::Instance;
    return manager ? manager->GetInputState() : InputState::MouseKeyboard;
}

bool isDevMode()
{
    const auto& manager = System::Tarsel_SystemManager::Instance;
    // Without a manager the answer is false, so Tarsel_SystemStates takes its ordinary start.
    return manager && manager->DEV_MODE;
}

}
