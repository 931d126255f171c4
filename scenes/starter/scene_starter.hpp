#pragma once

#include "core/identifiers.hpp"
#include "engine/engine.hpp"

namespace engine {
class Camera;
}

namespace Tarsel::Scene {

/// One entry of the objects that a scene switches on when it starts.
struct SceneObjects {
    bool Active = true; ///< whether the start switches the object on
    engine::Ref<engine::Object> Go;

    static void describe(engine::Type<SceneObjects>& type);
};

/// Starts a playable scene once it is loaded: switches its objects on in batches, sets the lights' shadows, places
/// the player at the entry that the scene he came from chooses, starts the entry music, sets Playing and at last
/// hides the loading screen. Each scene loaded through the loader has one.
class Tarsel_SceneStarter : public engine::Component {
public:
    static inline engine::Ref<Tarsel_SceneStarter> Instance;

    engine::Ref<engine::Camera> SceneCamera; ///< whose post-processing takes the brightness of the settings
    engine::Ref<engine::Object> Nilomar; ///< the player in this scene; without one nobody is placed
    engine::Ref<engine::Object> SceneRoot;
    std::vector<Scene::SceneObjects> SceneObjects; ///< switched on at the start

    // The entries. A scene sets only those that it has.
    engine::Ref<engine::Object> PSP_HouseSaveSpot;
    engine::Ref<engine::Object> PSP_HouseKitchenInside;
    engine::Ref<engine::Object> PSP_HouseSubterrain;
    engine::Ref<engine::Object> PSP_BackyardKitchen;
    engine::Ref<engine::Object> PSP_BackyardWeel;
    engine::Ref<engine::Object> PSP_BackyardGate;
    engine::Ref<engine::Object> PSP_ForestGate;
    engine::Ref<engine::Object> PSP_SubterrainDoor;
    engine::Ref<engine::Object> PSP_ForestSave;
    engine::Ref<engine::Object> PSP_SubWeelEntrance;
    engine::Ref<engine::Object> PSP_SubForestDoor;
    engine::Ref<engine::Object> PSP_SubHouseBasement;
    engine::Ref<engine::Object> PSP_SubSaveMainTemple;

    /// The loader's last step. Starting again stops what still runs of the previous start.
    void StartScene(const engine::Ref<engine::Component>& obj, const std::string& callBack);
    void SpawnPlayer();
    /// Like HideScene: it switches the listed objects off.
    void ShowScene();
    void HideScene();

    static void describe(engine::Type<Tarsel_SceneStarter>& type);

private:
    void onCreate() override;

    engine::Routine showObjects();
    engine::Routine hideObjects();
    engine::Routine SetLightSettings();
    engine::Routine playSceneMusic(std::string music, bool save);
    void playSceneMusicOnce(const std::string& music);
    void getDefaultSaveRespawn(Scenes scene, engine::Vec3& position, engine::Quat& rotation) const;

    engine::Ref<engine::Component> callbackObj;
    std::string callbackMethod;
};

}
