#pragma once

#include "engine/engine.hpp"

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// Turns the moving axes into the animator's "Forward" and "Direction", whose clips move the body by root motion.
/// Keeps the ground, its own gravity and a braking drag, and an extra turn after the animation has moved.
class Tarsel_PlayerPhysics : public engine::Component {
public:
    engine::Ref<Tarsel_PlayerControl> Player;
    float SpeedSmoothing = 0.09f;
    float GravityForce = 10; ///< each gravity step makes it 45
    float StepHeight = 2;
    float m_MovingTurnSpeed = 260; ///< degrees a second for each radian of turn, at full forward amount
    float m_StationaryTurnSpeed = 150; ///< the same, standing
    float m_GravityMultiplier = 2;
    float m_MoveSpeedMultiplier = 1;
    float m_AnimSpeedMultiplier = 1; ///< the animator's speed while grounded and moving
    float m_GroundCheckDistance = 0.1f;
    engine::LayerMask WalkableLayer = engine::LayerMask::all(); ///< creatures' footsteps read it too

    static inline const engine::Vec3 vtGvForce{0, -1, 0};

    static void describe(engine::Type<Tarsel_PlayerPhysics>& type);

    /// On stairs both are halved.
    void SetInput(float vertical, float horizontal);
    /// One step of movement, each physics step under control.
    void Do();

    float CurrentVerticalSpeed() const { return currentVerticalInput; }
    float CurrentHorizontalSpeed() const { return currentHorizontalInput; }
    engine::Vec3 GroundNormal() const { return m_GroundNormal; }

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    void groundMove(engine::Vec3 move);
    void updateAnimator();
    void checkGround();
    void applyGravity();

    float currentVerticalInput = 0;
    float currentHorizontalInput = 0;
    engine::Vec3 m_GroundNormal;
    engine::Vec3 m_CamForward;
    engine::Vec3 m_Move;
    bool m_IsGrounded = false;
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
    bool m_turnLate = false;
    engine::Vec3 lastPos;
    engine::Quat lastRot;
};

/// A volume on stairs, where the player goes at half input and never faster than walking.
class Tarsel_PlayerStairDetect : public engine::Component {
public:
    static void describe(engine::Type<Tarsel_PlayerStairDetect>&) {}

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}
