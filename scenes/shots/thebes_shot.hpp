#pragma once

#include "scenes/shots/scene_shot.hpp"
#include "world/object_id.hpp"

namespace engine {
class BodyIk;
class CameraRig;
class PostProcessing;
class Renderer;
class Template;
}

namespace XUAI {
class XUAI;
}

namespace Tarsel::Mistic {
class Tarsel_MisticDeathPlant;
class Tarsel_MisticObject;
}

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::SceneShots {

/// The death of the King of Thebes in the backyard: the boss dissolves, Ramko fades in, the portals open again and
/// the player receives the reward.
class Tarsel_SceneShot_ThebesDeath : public Tarsel_SceneShot {
public:
    engine::Ref<XUAI::XUAI> ThebesAI;
    engine::Ref<engine::Object> Thebes;
    engine::Ref<engine::Object> NiloPos;
    engine::Ref<engine::Object> ThebesPos; ///< not under the shot, which the boss's dissolve outlives
    engine::Ref<engine::Object> Ramko;
    engine::Ref<engine::Object> RightHandIkTarget;
    engine::Ref<engine::Object> LeftHandIkTarget;
    engine::Ref<engine::BodyIk> FBBIK;
    engine::Ref<engine::CameraRig> Brain;
    engine::Ref<engine::PostProcessing> PostFX;
    std::vector<engine::Ref<Scene::Tarsel_ScenePortal>> Portals;
    engine::Ref<Mistic::Tarsel_MisticDeathPlant> DeathPlant;
    engine::Ref<Mistic::Tarsel_MisticObject> WellBlood; ///< the blood pool, whose collider the end switches on
    engine::Ref<engine::Template> Reward_UI3D; ///< shown in the item view
    ObjectId Reward_ID = ObjectId::None;

    static constexpr float revealRate = 0.5f; ///< of the dissolve a second
    static constexpr float removalDelay = 0.1f; ///< seconds after the finish

    static void describe(engine::Type<Tarsel_SceneShot_ThebesDeath>& type);

    void PlayShot() override;
    void onStart() override;
    void onFinish() override;
    void EventOne() override;

    float HandWeight() const { return handIkW; }

private:
    void onLateFrame() override;

    engine::Routine RevealRamko();
    void dissolveBoss();

    std::vector<engine::Ref<engine::Renderer>> dissolver;
    float handIkW = 0;
    bool dissolveSent_ = false; ///< a skip before the first events clip still dissolves the boss, once
};

}
