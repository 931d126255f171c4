#pragma once

#include "engine/engine.hpp"

namespace engine {
class RigidBody;
}

namespace Tarsel::AI {

/// A creature's spit: thrown by its owner, it faces its flight, sinks, and bursts on the first thing it meets, hurting
/// the player the more the closer to him it lands. Keep it on a layer that its owner's does not collide with.
class Tarsel_Projectile : public engine::Component {
public:
    static constexpr float HarmRadius = 3;
    static constexpr float HarmMost = 75;

    float ManualGravity = 2; ///< lost from the vertical speed in each physics step
    engine::Ref<engine::Template> Collision; ///< the burst

    static void describe(engine::Type<Tarsel_Projectile>& type);

    /// What a burst at that distance from the player takes of his health.
    static float harmAt(float distance);

    void setInactive();
    bool flying() const { return flying_; }

private:
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void lookUp();

    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _col;
    bool flying_ = false;
};

}
