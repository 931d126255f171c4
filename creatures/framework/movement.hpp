#pragma once

#include "engine/engine.hpp"
#include "engine/navigation/navigation.hpp"

namespace engine {
class NavAgent;
}

namespace XUAI {
class XUAI;
}

namespace XUAI::Scheme::Base::Movement {

/// Carries a creature toward the destination that its brain sets, and tells how far along it is.
class XUAI_Move : public engine::Asset {
public:
    enum class NavigationType {
        None,
        OstraNavmesh, ///< a navigation mesh and the creature's agent
        AStarPathFinder, ///< no movement walks on it
    };
    enum class DestinationStatus { Idle, Analyzing, Unreachable, InProgress, Reachable, Reached };

    bool ApplyGravity = true;
    float GravityForce = 12; ///< units a second squared, while walking
    bool Active = true;
    NavigationType NavigationSystem = NavigationType::None;

    static void describe(engine::Type<XUAI_Move>& type);

    void Init(XUAI& ai);
    virtual void Start() = 0;
    /// Every physics step.
    virtual void Update() = 0;
    virtual void Stop() = 0;
    virtual float GetDistanceFromTarget() = 0;
    virtual float GetMinimumDistanceFromTarget() = 0;
    virtual void SetDestination(engine::Vec3 target) { _destination = target; }
    virtual void SetRandomDestination(engine::Vec3 target);
    virtual bool ReachedDestination() { return _destinationSts == DestinationStatus::Reached; }
    virtual DestinationStatus GetDestinationStatus() { return _destinationSts; }
    virtual void OnAnimatorMove() {}

    void StopRotation();
    void ResumeRotation();
    void StopMovement() { movementActive = false; }
    void ResumeMovement() { movementActive = true; }
    void UpdateRotation(bool yes) { updateRotation = yes; }
    void SlowDownMovement() { slowDownMovement = true; }
    void FullSpeedMovement() { slowDownMovement = false; }

    engine::Vec3 destination() const { return _destination; }

protected:
    engine::Ref<XUAI> _baseAI;
    engine::Vec3 _destination;
    DestinationStatus _destinationSts = DestinationStatus::Idle;
    engine::Ref<engine::NavAgent> _ostraNavAgent;
    bool movementActive = true;
    bool slowDownMovement = false;
    bool updateRotation = true;
};

/// Lets the navigation agent plan the way and turns its wish into the animator's "Forward" and "Turn", so that the
/// walking clips move the creature. It can test a candidate destination before taking it.
class XUAI_MoveAnimator : public XUAI_Move {
public:
    float CloseThreshold = 2; ///< the agent's stopping distance
    float ForwardSmooth = 0.1f; ///< seconds of damping
    float TurningSmooth = 0.1f; ///< seconds of damping
    bool ExtraRotation = true;
    bool OnlyGroundedGravity = true;
    bool m_ForceUpdatePositionToNavMeshAgent = true;
    float m_MovingTurnSpeed = 360; ///< degrees a second
    float m_StationaryTurnSpeed = 180; ///< degrees a second
    float m_AnimSpeedMultiplier = 1;
    float m_GravityMultiplier = 2;
    float m_GroundCheckDistance = 0.1f;
    float m_AnalisysTimeOut = 2; ///< seconds to find a way to a candidate
    static inline engine::Vec3 vtGvForce{0, -1, 0};

    static void describe(engine::Type<XUAI_MoveAnimator>& type);

    void Start() override;
    void Update() override;
    void Stop() override;
    float GetDistanceFromTarget() override;
    float GetMinimumDistanceFromTarget() override { return CloseThreshold; }
    void SetDestination(engine::Vec3 target) override;
    void SetRandomDestination(engine::Vec3 target) override;

private:
    engine::Routine switchAgentOnLater();
    void analyse();
    void updateMovement();

    engine::NavPath _destinationAnalisysPath;
    engine::Vec3 _destinationAnalisys;
    float _analisysTimer = 0;
    float m_TurnAmount = 0; ///< radians
    float m_ForwardAmount = 0;
    bool m_IsGrounded = false;
    engine::Vec3 m_GroundNormal;
    bool _headed = false; ///< a first destination was given
};

/// Needs no navigation mesh: sets the body's velocity straight at the destination, speeding up and braking by four
/// of the creature's Float variables, and turns it to face the way.
class XUAI_MoveFree : public XUAI_Move {
public:
    enum class Rotation { Slow, Smooth, Instantly };

    Rotation RotationType = Rotation::Smooth;
    int MaxSpeedVariableId = -1;
    int MinSpeedVariableId = -1;
    int CloseThresholdVariableId = -1; ///< the arrival distance
    int DecelerationVariableId = -1; ///< where braking ends

    static void describe(engine::Type<XUAI_MoveFree>& type);

    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    float GetDistanceFromTarget() override { return _distanceToTarget; }
    float GetMinimumDistanceFromTarget() override;

    float speed() const { return _curSpeed; }
    float accelerationDistance() const { return _accDistance; }

private:
    float _acceleration = 2; ///< units a second squared
    float _accDistance = 0;
    float _curSpeed = 0;
    float _distanceToTarget = 0;
    engine::Vec3 _direction;
    engine::Vec3 _velocity;
    engine::Vec3 _lookAt;
};

}
