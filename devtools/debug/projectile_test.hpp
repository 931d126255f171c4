#pragma once

#include "engine/engine.hpp"

namespace Tarsel {

/// Fires a copy of its projectile at the target when Space goes down, at most once a second.
class ProjectileTest : public engine::Component {
public:
    float Force = 10; ///< metres a second, the speed it leaves with
    engine::Ref<engine::Object> Target;
    engine::Ref<engine::Object> LauchPosition;
    engine::Vec3 ShootAdjustment; ///< degrees, turned after aiming
    engine::Ref<engine::Template> Projectile; ///< with a rigid body

    static void describe(engine::Type<ProjectileTest>& type);

private:
    void onFrame() override;
    void fire();
    void stopShoot() { shoot = false; }

    bool shoot = false; ///< a shot was fired less than a second ago
};

/// Marks the projectile that the test fires.
class Projectile : public engine::Component {};

}
