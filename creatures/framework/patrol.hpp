#pragma once

#include "engine/engine.hpp"

namespace engine {
class Collider;
}

namespace XUAI {

class XUAI;

/// A closed route of waypoints, walked from the last back to the first.
class XUAI_PatrolManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Waypoints;

    static void describe(engine::Type<XUAI_PatrolManager>& type);

    /// Zero for an index outside the route.
    engine::Vec3 GetPointPosition(int index) const;
    /// The lower index among equals; -1, logged, for an empty route.
    int NearestPoint(engine::Vec3 aiPos) const;
    int NextPoint(int oldIndex) const;
    int count() const { return static_cast<int>(Waypoints.size()); }
};

/// What every hit volume on a creature's limb shares: a touch of the player gets through once, and then not again
/// until the volume is released.
class ArmHitVolume : public engine::Component {
public:
    bool hitted = false;

    static void describe(engine::Type<ArmHitVolume>& type);

    void releaseEvent() { hitted = false; }
    /// Switches the volume's own collider, for the arms that strike only during a blow.
    void ActivateHit(bool on);

protected:
    /// True for a touch of the player while the volume is not held: it holds from then on, and is released `release`
    /// seconds later.
    bool takeHit(engine::Collider& other, float release);

private:
    engine::Ref<engine::Collider> _collider;
};

/// On a creature's limb: a touch of the player reaches the brain at most once a re-arm delay.
class XUAI_ArmTrigger : public ArmHitVolume {
public:
    engine::Ref<XUAI> AIComponent;
    float ReleaseDelay = 0.1f; ///< seconds

    static void describe(engine::Type<XUAI_ArmTrigger>& type);

private:
    void onTriggerEnter(engine::Collider& other) override;
};

}

namespace Tarsel::AI::Waypoints {

/// A marker that remembers where it stands.
class Tarsel_WayPoint : public engine::Component {
public:
    engine::Ref<engine::Object> current;
    engine::Vec3 position;

    static void describe(engine::Type<Tarsel_WayPoint>& type);

private:
    void onCreate() override;
    void onFrame() override;
};

/// A list of markers.
class Tarsel_WayPointManager : public engine::Component {
public:
    std::vector<engine::Ref<Tarsel_WayPoint>> WayPoints;

    static void describe(engine::Type<Tarsel_WayPointManager>& type);
};

}
