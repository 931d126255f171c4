#pragma once

#include "engine/engine.hpp"

namespace engine {
class Collider;
}

namespace XUAI {
class XUAI;
}

namespace XUAI::Scheme::Base::Sensor {

/// Tells a creature's brain whether it sees the player, and where the player is and was last seen.
class XUAI_Sensor : public engine::Asset {
public:
    bool Active = true;
    bool DebugActive = false; ///< the vision sensor then draws its rays

    static void describe(engine::Type<XUAI_Sensor>& type);

    virtual void Init(XUAI& ai);
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Stop() = 0;
    virtual void OnTriggerEnter(engine::Collider& /*other*/) {}
    virtual void OnTriggerStay(engine::Collider& /*other*/) {}
    virtual void OnTriggerExit(engine::Collider& /*other*/) {}
    /// Zero when the player is not in sight.
    virtual engine::Vec3 GetTargetPosition() = 0;
    virtual engine::Vec3 GetLastTargetPosition() = 0;
    virtual float GetTargetDistance() = 0;
    virtual bool IsTargetInSight() = 0;

protected:
    engine::Ref<XUAI> _baseAI;
};

/// Sees the player while the player stands in one of the creature's field-of-view volumes and a line from its head
/// to the player's head is clear. The check is rationed by a period; between checks a player in sight stays tracked.
class XUAI_SensorPresence : public XUAI_Sensor {
public:
    /// Counted in steps of the detection factor.
    enum class Frequency { Fast, Normal, Slow };

    std::string HeadTransformName;
    std::string ChestTransformName;
    std::string PelvisTransformName;
    std::string TargetTag;
    engine::LayerMask ObstacleLayers;
    Frequency DetectionFrequency = Frequency::Fast;
    float DetectionFactor = 0.1f; ///< seconds a step of the frequency
    bool isInFieldOfView = false;
    bool isTargetInSight = false;

    static void describe(engine::Type<XUAI_SensorPresence>& type);

    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Vec3 GetTargetPosition() override { return currTargetPos; }
    engine::Vec3 GetLastTargetPosition() override { return oldTargetPos; }
    float GetTargetDistance() override;
    bool IsTargetInSight() override { return isTargetInSight; }

protected:
    /// The check of a lone sensor; a group member runs it when no partner sees the player.
    void look();
    engine::Routine activateLater();

    engine::Ref<engine::Object> _head, _chest, _pelvis;
    float frequencyTimer = 0; ///< seconds until the next check
    engine::Vec3 oldTargetPos;
    engine::Vec3 currTargetPos;

private:
    bool lineIsClear();
    void followTarget();
};

/// A presence sensor that shares what it sees: while any partner sees the player, so does every member.
class XUAI_SensorPresenceGroup : public XUAI_SensorPresence {
public:
    enum class Frequency { Fast, Normal, Slow };

    std::vector<engine::Ref<XUAI_SensorPresenceGroup>> Others; ///< the other members, filled in by the group
    bool isMyTargetInSight = false;

    static void describe(engine::Type<XUAI_SensorPresenceGroup>& type);

    /// This member sees the player itself.
    bool MyTargetInsight() const { return isMyTargetInSight; }

    void Update() override;
    /// Also forgets what it saw, so that partners stop following a stopped member.
    void Stop() override;
    void OnTriggerExit(engine::Collider& other) override;
    engine::Vec3 GetTargetPosition() override;
};

/// Sweeps a fan of rays before the creature, and reports through two of its variables.
class XUAI_SensorVision : public XUAI_Sensor {
public:
    enum class RayQuality { Low, Normal, High, Ultra };
    enum class Frequency { VerySlow, Slow, Normal };

    engine::Ref<engine::Object> VisionTransform; ///< found by name at the start
    Frequency UpdateFrequency = Frequency::Normal;
    RayQuality Quality = RayQuality::Normal;
    int FovAngle = 90; ///< degrees
    float FovMaxDistance = 15;
    engine::LayerMask ValidLayers;
    std::string VisionOriginTransformName = "_Sensor";
    std::string EnemyTag;
    int InSightVariableId = -1; ///< a Bool variable
    int EnemyTagIndex = 0;
    int TargetPosVariableId = -1; ///< a Vector3 variable

    static void describe(engine::Type<XUAI_SensorVision>& type);

    void Start() override;
    void Update() override;
    void Stop() override { Active = false; }
    engine::Vec3 GetTargetPosition() override;
    engine::Vec3 GetLastTargetPosition() override;
    float GetTargetDistance() override { return _hitDistance; }
    bool IsTargetInSight() override;

    /// Of the latest sweep.
    int raysCast() const { return _raysCast; }

private:
    RayQuality _lastQuality = RayQuality::Low;
    float _lastFov = 0;
    float _firstFovAngle = 0;
    float _visionQuality = 0.5f; ///< rays a degree
    int _totalRays = 0; ///< less one
    float _curAngle = 0;
    float _updateFreq = 0; ///< seconds until the next sweep
    engine::Vec3 _lastEnemyPosition;
    float _hitDistance = 0;
    int _raysCast = 0;
    struct RayHit {
        engine::Vec3 point;
        bool target = false;
    };
    std::vector<RayHit> _hits;
};

}
