#pragma once

#include "engine/engine.hpp"

namespace engine {
class Animator;
}

/// Drifts up and down at random, changing its way every few seconds.
class Tarsel_RandomMovement : public engine::Component {
public:
    float directionChangeTime = 4; ///< seconds
    float characterVelocity = 1.6f; ///< units a second

    static void describe(engine::Type<Tarsel_RandomMovement>& type);

private:
    void onFirstFrame() override;
    void onFrame() override;

    void drawMovement();

    float latestDirectionChangeTime = 0;
    engine::Vec2 movementDirection;
    engine::Vec2 movementPerSecond;
};

/// Starts its sound half a second into the scene, and stops it the first time the player walks in.
class Tarsel_SonikAudioTrigger2 : public engine::Component {
public:
    std::string Play;
    std::string Stop;

    static constexpr float playDelay = 0.5f; ///< seconds

    static void describe(engine::Type<Tarsel_SonikAudioTrigger2>& type);

private:
    void onFirstFrame() override { callLater("playDelayed", playDelay); }
    void onTriggerEnter(engine::Collider& other) override;
    void playDelayed() { postSound(Play); }

    bool executed = false;
};

/// The car of the rain: parked and animated, it drives straight ahead between the volumes "SUV_START" and
/// "SUV_FINISH", and "SUV_END" puts it back.
class C_RHG_SUV : public engine::Component {
public:
    bool Active = true;
    bool RotateWheels = true;
    engine::Ref<engine::Animator> CarAnimator;
    engine::Ref<engine::Object> CarBody;
    engine::Ref<engine::Object> FL_Wheel;
    engine::Ref<engine::Object> FR_Wheel;
    engine::Ref<engine::Object> RL_Wheel;
    engine::Ref<engine::Object> RR_Wheel;
    float MoveSpeed = 5; ///< units a second
    float WheelSpeed = 5; ///< degrees a second

    static void describe(engine::Type<C_RHG_SUV>& type);

private:
    void onFirstFrame() override { park(); }
    void onEnable() override { park(); }
    void onDisable() override { park(); }
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider& other) override;

    void park();
    void putBack();

    engine::Vec3 StartPosition;
};

/// Turns about its own up axis.
class BetterRotationScript : public engine::Component {
public:
    float degreesPerSecond = 120;

    static void describe(engine::Type<BetterRotationScript>& type);

private:
    void onFrame() override;
};

/// Keeps its object from sinking below the water.
class Float : public engine::Component {
public:
    float WaterHeight = 15.5f;

    static void describe(engine::Type<Float>& type);

private:
    void onFrame() override;
};

/// Adds to the yaw of its local Euler angles.
class Rotator : public engine::Component {
public:
    int speed = 5; ///< degrees a second

    static void describe(engine::Type<Rotator>& type);

private:
    void onFrame() override;
};

/// Hides its own renderer once play begins: for helpers that only the authors see.
class HideOnPlay : public engine::Component {
private:
    void onFirstFrame() override;
};

/// Marks where the scene's bundles are used; it does nothing.
class AssetBundleController : public engine::Component {};
