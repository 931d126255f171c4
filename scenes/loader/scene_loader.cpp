/*
 * Takes the game from one scene to another behind a loading screen. The named entry points all end
 * in LoadScene, which notes the change in the system states and starts loadAsync. That routine
 * does the work over many frames: it silences and unloads the old banks, covers the screen, loads
 * the new banks, passes through the Empty scene, loads the target, waits for its delayed content
 * and finally hands the callback to the scene's starter. Two tables decide which screen is shown
 * and which banks belong to a scene.
 */
#include "scenes/loader/scene_loader.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "interface/loading/loading.hpp"
#include "scenes/loader/delay_scene_content_loader.hpp"
#include "scenes/starter/scene_starter.hpp"

namespace Tarsel::Scene {
namespace {

using Menu::Tarsel_Loading;

// These scenes get the black screen with only the icon; the others get the loading tips.
constexpr Scenes BlackLoadingScenes[] = {
    Scenes::A_Menu, Scenes::O_Credits, Scenes::B_TheStrand, Scenes::C_RainHammersGlass, Scenes::I_FinalCutscene};

struct SceneBanks {
    Scenes scene;
    std::optional<bool> inGameScreens; ///< none leaves them as they are
    std::vector<Banks> banks;
};

// A scene without a row, such as B_TheStrand, loads no banks here and leaves the in-game screens
// as they are. A row with an empty list still sets the screens.
const SceneBanks BanksOfScenes[] = {
    {Scenes::A_Menu, false, {Banks::UI, Banks::music, Banks::universal, Banks::mainmenu}},
    {Scenes::D_House, true, {Banks::house}},
    {Scenes::D_House_Xmas, true, {Banks::house}},
    {Scenes::E_Backyard, true, {Banks::backyard}},
    {Scenes::F_Forest, true, {Banks::forest}},
    {Scenes::G_Subterrain, true, {Banks::subterrain}},
    {Scenes::H_FinalBattle, false, {Banks::finalbattle}},
    {Scenes::I_FinalCutscene, false, {}},
    {Scenes::O_Credits, false, {}},
};

// The share of the bar that each stage of the load fills, in percent.
constexpr float TransitShare = 20;
constexpr float ReleaseShare = 20;
// The three shares must add up to 100, because the target's progress is added on top of the other
// two: half loaded, it shows 20 + 20 + 60 * 0.5 = 70.
constexpr float TargetShare = 60;

void setProgress(float percent)
{
    if (const auto& loading = Tarsel_Loading::Instance)
        loading->SetProgress(static_cast<int>(percent));
}

}

void Tarsel_SceneLoader::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_SceneLoader::LoadScene(
    Scenes SceneName, const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    loadBank(Banks::player);
    if (const auto& states = System::Tarsel_SystemStates::Instance) {
        // The old scene has to be saved before CurrentScene is overwritten, or both would name the
        // target.
        states->LastScene = states->CurrentScene;
        states->CurrentScene = SceneName;
    }
    start(loadAsync(SceneName, obj, callBack));
}

void Tarsel_SceneLoader::MainMenu(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    loadSoundBank(Scenes::A_Menu);
    LoadScene(Scenes::A_Menu, obj, callBack);
}

void Tarsel_SceneLoader::NewGame(
    const engine::Ref<engine::Component>& obj, const std::string& callBack, bool skipCutscene, Scenes startScene)
{
    if (const auto& banks = System::Tarsel_SonqBankLoader::Instance)
        banks->UnloadAllScenes();
    // startScene counts only when the cutscene is skipped; otherwise the game begins in
    // B_TheStrand.
    LoadScene(skipCutscene ? startScene : Scenes::B_TheStrand, obj, callBack);
}

void Tarsel_SceneLoader::House(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::D_House, obj, callBack);
}

void Tarsel_SceneLoader::XmasHouse(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::D_House_Xmas, obj, callBack);
}

void Tarsel_SceneLoader::Backyard(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::E_Backyard, obj, callBack);
}

void Tarsel_SceneLoader::Forest(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::F_Forest, obj, callBack);
}

void Tarsel_SceneLoader::Subterrain(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::G_Subterrain, obj, callBack);
}

void Tarsel_SceneLoader::FinalBattle(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::H_FinalBattle, obj, callBack);
}

void Tarsel_SceneLoader::Credits(const engine::Ref<engine::Component>& obj, const std::string& callBack)
{
    LoadScene(Scenes::O_Credits, obj, callBack);
}

void Tarsel_SceneLoader::loadSoundBank(Scenes scene)
{
    const auto entry = std::ranges::find(BanksOfScenes, scene, &SceneBanks::scene);
    if (entry == std::end(BanksOfScenes))
        return;
    // The optional is tested for holding a value, not for being true, so a row with false does
    // reach EnableIngameUI and turns the screens off.
    if (const auto& manager = System::Tarsel_SystemManager::Instance; manager && entry->inGameScreens)
        manager->EnableIngameUI(*entry->inGameScreens);
    for (const Banks bank : entry->banks)
        loadBank(bank);
}

// The scene is ignored, since the banks of all scenes are unloaded together. The stop events are
// posted first, and only while the universal bank is loaded.
void Tarsel_SceneLoader::unloadSoundBank(Scenes /*scene*/)
{
    const auto& banks = System::Tarsel_SonqBankLoader::Instance;
    if (banks && banks->IsBankLoaded(Banks::universal)) {
        for (const char* event : {"stop_all_sound", "stop_all_sound_gameobject", "stop_all_amb"})
            engine::guarded(this, event, [&] { postSound(event); });
    }
    if (banks)
        banks->UnloadAllScenes();
}

// The reference and the callback name are taken by value because the routine outlives the call to
// LoadScene; references to the caller's arguments could dangle after the first wait.
engine::Routine Tarsel_SceneLoader::loadAsync(
    Scenes SceneEnum, engine::Ref<engine::Component> obj, std::string callBack)
{
    unloadSoundBank(SceneEnum);
    const std::string name = engine::enumName(SceneEnum);
    if (const auto& loading = Tarsel_Loading::Instance) {
        if (contains(BlackLoadingScenes, SceneEnum)) {
            loading->ShowLoadingIconOnly();
            loading->ShowBlackLoading();
        } else {
            loading->ShowLoadingTips();
        }
    }
    setProgress(0);
    co_await engine::seconds(1);
    // This has to come after unloadSoundBank, which would otherwise throw out the banks just
    // loaded for the target.
    loadSoundBank(SceneEnum);

    const engine::SceneLoad transit = engine::scenes().loadAsync(engine::enumName(Scenes::Empty));
    while (!transit.isDone()) {
        setProgress(TransitShare * transit.progress());
        co_await engine::nextFrame();
    }
    co_await engine::endOfFrame();

    // Unused assets go at the end of the frame in which they are asked to.
    engine::content().releaseUnused();
    setProgress(TransitShare);
    // The release happens at the end of a frame, so one more full frame is let through before the
    // target starts loading.
    co_await engine::nextFrame();
    co_await engine::endOfFrame();

    const engine::SceneLoad target = engine::scenes().loadAsync(name);
    while (!target.isDone()) {
        // At zero progress the formula already gives 40, so the bar stays at 20 until the target
        // has really begun to load.
        if (target.progress() > 0)
            setProgress(TransitShare + ReleaseShare + TargetShare * target.progress());
        co_await engine::nextFrame();
    }
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();

    // The loaders run one after another, each awaited to its end, so the starter begins only when
    // all delayed content has been handled. The reference is tested again in each round because a
    // component may have gone during the earlier waits.
    for (const engine::Ref<DelaySceneContentLoader>& loader : engine::findComponents<DelaySceneContentLoader>()) {
        if (loader)
            co_await loader->start(loader->DelayLoading());
    }

    if (const auto& starter = Tarsel_SceneStarter::Instance)
        starter->StartScene(obj, callBack);
    else
        engine::logWarning("{} has no scene starter: its loading screen stays", name);
}

}
