/*
 * Gives scene props their simple behaviours: random vertical drift, a sound stopped on first
 * entry, a car steered by named volumes, steady turning, a lower limit on height, and a renderer
 * switched off at the first frame. The components do not call each other. Speeds are multiplied by
 * the time step, so they do not depend on the frame rate. The car carries the most state: its
 * Active flag, its animator and its stored start position have to agree as it passes its volumes.
 */
#include "scenes/props/small_props.hpp"

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"

void Tarsel_RandomMovement::describe(engine::Type<Tarsel_RandomMovement>& type)
{
    type.field("directionChangeTime", &Tarsel_RandomMovement::directionChangeTime);
    type.field("characterVelocity", &Tarsel_RandomMovement::characterVelocity);
}

void Tarsel_RandomMovement::onFirstFrame()
{
    latestDirectionChangeTime = 0;
    drawMovement();
}

// The draw is normalized, so only the direction is random, but onFrame uses y alone, and the
// vertical speed therefore varies between -characterVelocity and characterVelocity. A direction of
// (0.6, 0.8) at 1.6 gives 1.28 units a second upward.
void Tarsel_RandomMovement::drawMovement()
{
    engine::Random& draw = engine::random();
    const float x = draw.range(-1.0f, 1.0f);
    const float y = draw.range(-1.0f, 1.0f);
    movementDirection = engine::normalized(engine::Vec2(x, y));
    movementPerSecond = movementDirection * characterVelocity;
}

void Tarsel_RandomMovement::onFrame()
{
    const float now = static_cast<float>(engine::clock().time());
    if (now - latestDirectionChangeTime > directionChangeTime) {
        latestDirectionChangeTime = now;
        drawMovement();
    }
    engine::Vec3 position = object().localPosition();
    position.y += movementPerSecond.y * engine::deltaTime();
    object().setLocalPosition(position);
}

void Tarsel_SonikAudioTrigger2::describe(engine::Type<Tarsel_SonikAudioTrigger2>& type)
{
    type.field("Play", &Tarsel_SonikAudioTrigger2::Play);
    type.field("Stop", &Tarsel_SonikAudioTrigger2::Stop);
    type.readable("executed", &Tarsel_SonikAudioTrigger2::executed);
    type.method("playDelayed", &Tarsel_SonikAudioTrigger2::playDelayed);
}

void Tarsel_SonikAudioTrigger2::onTriggerEnter(engine::Collider& other)
{
    // Nothing here clears executed, so entries after the player's first one post nothing.
    if (executed || !Tarsel::isPlayer(other))
        return;
    executed = true;
    postSound(Stop);
}

void C_RHG_SUV::describe(engine::Type<C_RHG_SUV>& type)
{
    type.field("Active", &C_RHG_SUV::Active);
    type.field("RotateWheels", &C_RHG_SUV::RotateWheels);
    type.field("CarAnimator", &C_RHG_SUV::CarAnimator);
    type.field("CarBody", &C_RHG_SUV::CarBody);
    type.field("FL_Wheel", &C_RHG_SUV::FL_Wheel);
    type.field("FR_Wheel", &C_RHG_SUV::FR_Wheel);
    type.field("RL_Wheel", &C_RHG_SUV::RL_Wheel);
    type.field("RR_Wheel", &C_RHG_SUV::RR_Wheel);
    type.field("MoveSpeed", &C_RHG_SUV::MoveSpeed);
    type.field("WheelSpeed", &C_RHG_SUV::WheelSpeed);
}

// Called on the first frame, on enable and on disable, so StartPosition is where the body stood at
// the latest of these, and putBack returns it there.
void C_RHG_SUV::park()
{
    Active = false;
    Tarsel::setEnabled(CarAnimator, true);
    if (CarBody)
        StartPosition = CarBody->position();
}

void C_RHG_SUV::putBack()
{
    if (CarBody)
        CarBody->setPosition(StartPosition);
}

void C_RHG_SUV::onPhysicsStep()
{
    const float step = engine::deltaTime();
    if (RotateWheels) {
        // Wheels turn whether or not the car is Active; the two flags are independent. At
        // WheelSpeed 5 and a step of 0.02 seconds each wheel turns 0.1 degrees.
        for (const auto& wheel : {FL_Wheel, FR_Wheel, RL_Wheel, RR_Wheel}) {
            if (wheel)
                wheel->rotate({WheelSpeed * step, 0, 0}, engine::Space::Local);
        }
    }
    // Local space makes forward follow the body's own heading, so a turned body drives the way it
    // faces.
    if (Active && CarBody)
        CarBody->translate(engine::Forward * (MoveSpeed * step), engine::Space::Local);
}

void C_RHG_SUV::onTriggerEnter(engine::Collider& other)
{
    const std::string& name = other.object().name();
    if (name == "SUV_START") {
        // The animator goes off before Active is set, so the two do not move the car together;
        // SUV_FINISH reverses both.
        Tarsel::setEnabled(CarAnimator, false);
        Active = true;
    } else if (name == "SUV_FINISH") {
        Active = false;
        // The finish volume is spent after one pass, until something enables its collider again.
        other.setEnabled(false);
        putBack();
        Tarsel::setEnabled(CarAnimator, true);
    } else if (name == "SUV_END") {
        putBack();
    }
}

void BetterRotationScript::describe(engine::Type<BetterRotationScript>& type)
{
    type.field("degreesPerSecond", &BetterRotationScript::degreesPerSecond);
}

void BetterRotationScript::onFrame()
{
    object().rotate({0, degreesPerSecond * engine::deltaTime(), 0}, engine::Space::Local);
}

void Float::describe(engine::Type<Float>& type)
{
    type.field("WaterHeight", &Float::WaterHeight);
}

void Float::onFrame()
{
    engine::Vec3 position = object().position();
    // Limits from below only: with WaterHeight 15.5, a y of 14 becomes 15.5 and a y of 17 is left
    // alone.
    if (position.y < WaterHeight) {
        position.y = WaterHeight;
        object().setPosition(position);
    }
}

void Rotator::describe(engine::Type<Rotator>& type)
{
    type.field("speed", &Rotator::speed);
}

void Rotator::onFrame()
{
    // Works on the Euler angles themselves, keeping x and z as read, whereas BetterRotationScript
    // turns about the object's own axis.
    engine::Vec3 angles = object().localEuler();
    angles.y += static_cast<float>(speed) * engine::deltaTime();
    object().setLocalEuler(angles);
}

void HideOnPlay::onFirstFrame()
{
    // Only the drawing stops; the object and its other components stay active.
    if (const auto renderer = get<engine::Renderer>())
        renderer->setEnabled(false);
}
