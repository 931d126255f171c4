#pragma once

#include "world/mistic/mistic_object.hpp"

namespace Tarsel::Scene {
class Tarsel_ScenePortal;
}

namespace Tarsel::Interaction {
class Tarsel_Door;
class Tarsel_PickableObject;
}

namespace Tarsel::Mistic {

/// Vines that keep a portal closed, and perhaps an object, until glyph power dissolves them.
class Tarsel_MisticDeathPlant : public Tarsel_MisticObject {
public:
    engine::Ref<engine::Material> PlantMaterial; ///< shared: every vine on it dissolves together
    engine::Ref<Scene::Tarsel_ScenePortal> ScenePortal;
    engine::Ref<Interaction::Tarsel_PickableObject> Pickable; ///< not under the plant, which goes
    float Duration = 1;
    engine::Color EmissionColor = engine::Color::White;
    engine::Curve IntensityOvertime;

    static void describe(engine::Type<Tarsel_MisticDeathPlant>& type);

    void Init() override;
    void Loop() override;
    void UnlockElement() override;
    /// After the Thebes fight reopened every portal.
    void FinishThebesFight();

private:
    void die();
    engine::Routine dissolve();
    bool isForestGate() const;

    bool running = true;
    bool dying = false;
};

/// Parts of one seal on a door; the door opens when all three are unlocked.
class Tarsel_MisticGoop : public Tarsel_MisticObject {
public:
    engine::Ref<Tarsel_MisticGoop> GoopPartA; ///< none counts as unlocked
    engine::Ref<Tarsel_MisticGoop> GoopPartB;
    engine::Ref<Interaction::Tarsel_Door> LockedDoor;

    static void describe(engine::Type<Tarsel_MisticGoop>& type);

    void Init() override { count(false); }
    void UnlockElement() override;

private:
    void count(bool live);
    engine::Routine removal();
};

/// An ice block that holds an object.
class Tarsel_MisticIce : public Tarsel_MisticObject {
public:
    engine::Ref<engine::Object> Ice;
    engine::Ref<engine::Object> IceExplosion;
    engine::Ref<Interaction::Tarsel_PickableObject> Object;

    static void describe(engine::Type<Tarsel_MisticIce>& type);

    void Init() override;
    void UnlockElement() override;
};

}
