#pragma once

#include "world/mistic/mistic_object.hpp"

namespace engine {
class Animator;
class ParticleEmitter;
class Renderer;
class RigidBody;
}

namespace Tarsel::Interaction {
class Tarsel_Door;
class Tarsel_PickableObject;
}

namespace Tarsel::Mistic::Tarsel {

/// A vase plant that grows when unlocked and lets go of what it holds, once the door before it is open.
class Tarsel_MisticPlantOfLife : public Tarsel_MisticObject {
public:
    engine::Ref<engine::Animator> PlantAnimator;
    engine::Ref<engine::Material> VaseMaterial; ///< shared: it glows
    engine::Ref<Interaction::Tarsel_PickableObject> PickableObj;
    engine::Ref<Interaction::Tarsel_Door> Door; ///< must be unlocked before the plant is
    float Duration = 1; ///< seconds of a pulse, and the powered glow
    engine::Color EmissionColor = engine::Color::White;
    engine::Ref<engine::Material> ChainNodeMaterial;
    engine::Ref<engine::Material> ChainMiddleMaterial;
    engine::Curve IntensityOvertime;

    static void describe(engine::Type<Tarsel_MisticPlantOfLife>& type);

    void Init() override;
    void Loop() override;
    void UnlockElement() override;

private:
    void grow();
    engine::Routine fade();

    bool running = true;
    float startInt = 1;
    float time = 0;
};

}

namespace Tarsel::Mistic {

/// Glowing chains on a door or an object. Powered they shake; unlocked they burst, free what they hold and dissolve.
class Tarsel_MisticChain : public Tarsel_MisticObject {
public:
    std::vector<engine::Ref<engine::RigidBody>> ChainEndNodes; ///< pushed away at the unlock
    engine::Ref<engine::Animator> ShakeAnimator;
    float Duration = 1;
    engine::Color EmissionColor = engine::Color::White;
    engine::Ref<engine::Material> ChainNodeMaterial; ///< copied for this chain
    engine::Ref<engine::Material> ChainMiddleMaterial; ///< copied for this chain
    engine::Curve IntensityOvertime;
    engine::Ref<engine::Object> LoopVFX;
    engine::Ref<engine::Object> UnlockVFX;
    engine::Ref<engine::ParticleEmitter> Particle;
    engine::Ref<Interaction::Tarsel_Door> LockedDoor;
    engine::Ref<Interaction::Tarsel_PickableObject> Pickable;
    engine::Ref<engine::Object> m_ReceivingEffect;
    float DelayBeforeUnlock = 4; ///< seconds
    float SpeedUnlock = 0.01f; ///< of the dissolve, a frame

    static void describe(engine::Type<Tarsel_MisticChain>& type);

    void Init() override;
    void Loop() override;
    void StartReceivingPower() override;
    void StopReceivingPower() override;
    void UnlockElement() override;

private:
    engine::Routine dissolve();

    engine::Ref<engine::Material> _chainNodeMaterial;
    engine::Ref<engine::Material> _chainMiddleMaterial;
    float time = 0;
    float startIntensity = 1;
    std::vector<engine::Ref<engine::Renderer>> _chainElements;
    bool isConsumingSFXActive = false;
};

}
