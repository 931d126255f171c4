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

/// On a creature's limb: a touch of the player reaches the brain at most once a re-arm delay.
class XUAI_ArmTrigger : public engine::Component {
public:
    engine::Ref<XUAI> AIComponent;
    float ReleaseDelay = 0.1f; ///< seconds
    bool hitted = false;

    static void describe(engine::Type<XUAI_ArmTrigger>& type);

    void releaseEvent() { hitted = false; }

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
