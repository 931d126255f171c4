#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace Tarsel::Scene {

/// Every change of scene goes through here: sound is stopped, the loading screen shown, the target's banks loaded,
/// the old scene replaced by the blank "Empty", and then the target loaded alone.
class Tarsel_SceneLoader : public engine::Component {
public:
    static inline engine::Ref<Tarsel_SceneLoader> Instance;

    /// The callback is for the scene's starter. One change at a time.
    void LoadScene(Scenes SceneName, const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void MainMenu(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void NewGame(
        const engine::Ref<engine::Component>& obj, const std::string& callBack, bool skipCutscene, Scenes startScene);
    void House(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void XmasHouse(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void Backyard(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void Forest(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void Subterrain(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void FinalBattle(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void Credits(const engine::Ref<engine::Component>& obj, const std::string& callBack);

private:
    void onCreate() override;

    void loadSoundBank(Scenes scene);
    void unloadSoundBank(Scenes scene);
    engine::Routine loadAsync(Scenes SceneEnum, engine::Ref<engine::Component> obj, std::string callBack);
};

}
