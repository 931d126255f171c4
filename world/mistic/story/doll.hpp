#pragma once

#include "world/mistic/mistic_object.hpp"

namespace engine {
class Animator;
class Renderer;
}

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::Puzzles {
class Tarsel_Puzzle_PointingDoll;
}

namespace Tarsel::Mistic {

class Tarsel_MisticDeathPlant;
class Tarsel_MisticBlood;

/// A living doll that, unlocked, points the way and shows the next doll of the pointing-dolls puzzle. Before the
/// Thebes fight is won, its pointing also closes the way out and hides the barriers that the fight brings back.
class Tarsel_MisticDoll : public Tarsel_MisticObject {
public:
    engine::Ref<engine::Animator> DollAnimator; ///< integer "PointDirection", trigger "Point"
    int Direction = 0; ///< where it points; 1 to 4 also choose the sting
    engine::Ref<Puzzles::Tarsel_Puzzle_PointingDoll> PuzzleObj;
    engine::Ref<engine::Renderer> DollRenderer; ///< gets the doll's own copy of the material
    float Duration = 1; ///< seconds of a pulse
    engine::Color EmissionColor = engine::Color::White;
    engine::Ref<engine::Material> EmissionMaterial;
    engine::Curve IntensityOvertime;
    std::vector<engine::Ref<Scene::Tarsel_ScenePortal>> Portals; ///< closed by a live pointing until Thebes falls
    engine::Ref<Tarsel_MisticDeathPlant> DeathPlant; ///< hidden by a live pointing while locked
    engine::Ref<Tarsel_MisticBlood> WellBlood; ///< its collider off after a live pointing while locked

    static void describe(engine::Type<Tarsel_MisticDoll>& type);

    void Init() override;
    void Loop() override;
    void UnlockElement() override;

private:
    void pointDirection(bool live);
    engine::Routine handOver(bool live);
    void holdGlow();

    engine::Ref<engine::Material> _dollMaterial;
    bool running = true;
    float startInt = 1;
    float time = 0;
};

}
