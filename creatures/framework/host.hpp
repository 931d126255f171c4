#pragma once

#include "creatures/framework/scheme.hpp"

namespace engine {
class Animator;
class Collider;
class Renderer;
class RigidBody;
}

namespace Tarsel::Player {
class Tarsel_PlayerControl;
}

namespace Tarsel::SceneShots {
class Tarsel_SceneShot;
}

class AISpawnEvent;

namespace XUAI {

class XUAI_PatrolManager;
using Scheme::XUAI_Scheme;
using Scheme::XUAI_SchemeStateActions;
using Scheme::Base::Brain::XUAI_Brain;
using Scheme::Base::Movement::XUAI_Move;
using Scheme::Base::Sensor::XUAI_Sensor;
using Scheme::States::XUAI_State;
using Scheme::Variable::XUAI_Variable;

/// A creature: it runs its own copies of its scheme's states, variables, actions, brain, sensor and movement, and
/// lists itself for the player. Every frame the brain and then the sensor, every physics step the movement; all of
/// them stand still under the pause menu and the glyph wheel, and the movement also in cut-scenes.
class XUAI : public engine::Component {
public:
    engine::Ref<XUAI_Scheme> AIScheme; ///< without one the creature does nothing
    engine::Ref<Tarsel::Player::Tarsel_PlayerControl> Player; ///< found by the frame step
    engine::Ref<AISpawnEvent> m_AISpawnEvent; ///< the one list of creatures
    bool Active = true; ///< when false, brain and sensor are not updated
    std::vector<XUAI_State> States;
    engine::Ref<XUAI_Sensor> Sensor;
    engine::Ref<XUAI_Brain> Brain;
    engine::Ref<XUAI_Move> Movement;
    engine::Ref<XUAI_PatrolManager> PatrolManager;
    engine::Ref<engine::Object> RespawnPoint;
    engine::Ref<Tarsel::SceneShots::Tarsel_SceneShot> Shot; ///< played by boss brains at their death
    std::vector<engine::Ref<XUAI_SchemeStateActions>> OnEnter;
    std::vector<engine::Ref<XUAI_SchemeStateActions>> OnLeave;
    int _totalStates = 0;
    int _totalVariables = 0;
    int _totalEnterActions = 0;
    int _totalLeaveActions = 0;
    std::vector<XUAI_Variable> runtimeVariables;

    XUAI();
    ~XUAI() override;
    static void describe(engine::Type<XUAI>& type);

    engine::Ref<engine::Object> AIGameObject() const { return _aiGameObject; }
    engine::Ref<engine::Animator> AIAnimator() const { return _aiAnimator; }
    engine::Ref<engine::Object> AiTransform() const { return _aiGameObject; }
    engine::Ref<engine::RigidBody> AiRigidBody() const { return _aiRigidBody; }

    // An index that the creature lacks reads as 0, false or zero, and a write to it is skipped; each is logged once.
    XUAI_Variable GetVariable(int id);
    void SetVariableValue(int id, const XUAI_Variable& v);
    void UpdateVariable(int id, bool v);
    void UpdateVariable(int id, int v);
    /// A variable that is not a Float takes the value truncated.
    void UpdateVariable(int id, float v);
    void UpdateVariable(int id, engine::Vec3 v);
    int GetIntegerVariable(int id);
    float GetFloatVariable(int id);
    bool GetBoolVariable(int id);
    engine::Vec3 GetVector3Variable(int id);

    /// Null before the first state and for an index that the scheme lacks.
    XUAI_State* GetCurrentState();
    XUAI_State* state(int index);

    /// One entry a name: the last object that bears it, depth first from the creature's own, inactive ones included.
    std::vector<engine::Ref<engine::Object>> FindChildTransforms(const std::vector<std::string>& names);
    /// On active objects.
    std::vector<engine::Ref<engine::Renderer>> FindChildRenderer();

    // Called by name.
    void StopVoiceOver();
    void brainAnimatorEvent(std::string_view eventId);

    // From the creature's child trigger volumes.
    void CustomOnTriggerEnter(engine::Collider& other);
    void CustomOnTriggerStay(engine::Collider& other);
    void CustomOnTriggerExit(engine::Collider& other);

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onAnimatorIk(int layer) override;
    void onDestroy() override;

    void holdStill();
    void copyVariables();
    void copyActions(const std::vector<engine::Ref<XUAI_SchemeStateActions>>& scheme,
        std::vector<engine::Ref<XUAI_SchemeStateActions>>& own, int& total, bool entering);
    XUAI_Variable* variable(int id);

    engine::Ref<engine::Animator> _aiAnimator;
    engine::Ref<engine::RigidBody> _aiRigidBody;
    engine::Ref<engine::Object> _aiGameObject;
    bool started_ = false;
    std::vector<int> reportedIndices_;
};

/// On a child of a creature with a trigger volume: tells the creature's sensor who came and went.
class XUAI_Trigger : public engine::Component {
public:
    engine::Ref<XUAI> AIComponent; ///< the parent's when not set

    static void describe(engine::Type<XUAI_Trigger>& type);

private:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

/// Marks a creature's body for the author; it does nothing of its own.
class XUAI_BodyHandler : public engine::Component {
public:
    static void describe(engine::Type<XUAI_BodyHandler>&) {}
};

/// Marks a creature's sensing parts for the author; it does nothing of its own.
class XUAI_SensorHandler : public engine::Component {
public:
    static void describe(engine::Type<XUAI_SensorHandler>&) {}
};

}

/// The live creatures, which the player's aim and glyph selection walk. One such asset is shared by every creature.
class AISpawnEvent : public engine::Asset {
public:
    /// Null until the first creature comes.
    std::optional<std::vector<engine::Ref<XUAI::XUAI>>> m_SpawnedAIs;

    static void describe(engine::Type<AISpawnEvent>& type);

    void OnSpawn(XUAI::XUAI& ai);
    void OnDespawn(XUAI::XUAI& ai);
    int count() const { return m_SpawnedAIs ? static_cast<int>(m_SpawnedAIs->size()) : 0; }
};
