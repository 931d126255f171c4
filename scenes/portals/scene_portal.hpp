#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Scene {

/// A door, gate, well or passage to another scene. Facing it and pressing "Interact" asks whether to go; yes loads
/// the route's scene.
class Tarsel_ScenePortal : public engine::Component {
public:
    /// The routes. Each fixes the target scene and the question.
    enum class Scenes {
        HouseToBackyard,
        HouseToSubterrain,
        BackyardToHouse,
        BackyardToForest,
        BackyardToSubterrain,
        ForestToSubterrain,
        ForestToBackyard,
        SubterrainToForest,
        SubterrainToBackyard,
        SubterrainToHouse,
        SubterrainToFinalBattle,
    };

    /// The forest side of the passage to the subterrain stays shut until the player once came through from below.
    enum class GateType { Normal, ForestToSubterrain, SubterrainToForest };

    bool CanLoadScene = true; ///< written by other parts to open or block the portal
    Scenes GoToScene = Scenes::BackyardToForest;
    GateType Gate = GateType::Normal;

    static constexpr float facingDegrees = 85;
    static constexpr float askDelay = 0.25f; ///< seconds
    static constexpr float idleDelay = 1; ///< seconds after a no
    static constexpr float lockedSeconds = 2.5f;
    static constexpr float gateLockedSeconds = 2;

    static void describe(engine::Type<Tarsel_ScenePortal>& type);

    /// The answer of the question.
    void LoadNow(bool v);
    /// A question is pending or the scene is going.
    bool IsBusy() const { return isLoadingScene; }

private:
    void onTriggerEnter(engine::Collider& other) override { checkInteraction(other); }
    void onTriggerStay(engine::Collider& other) override { checkInteraction(other); }
    void onTriggerExit(engine::Collider& other) override;

    void checkInteraction(const engine::Collider& other);
    bool isPlayerFacing() const;
    bool canOpenForestGateToSub() const;
    bool canLoadXmasHouse() const;
    engine::Routine waitToAsk();
    engine::Routine waitToIdle();

    bool isLoadingScene = false; ///< a question is pending or a change is under way
};

}
