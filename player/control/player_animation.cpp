// What the hub lays over the clips every frame: the upper body and head follow the view, the hands aim the
// flashlight, the layers fade with the IK wishes, the body keeps the flashlight where the camera looks, and the eyes
// dart about.

#include "core/common.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/light.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "player/flashlight/player_flashlight.hpp"

namespace Tarsel::Player {
namespace {

// Layer indexes handed to setLayerWeight, so they must match the order of the layers in the
// animator.
enum Layers { UpperBody = 1, UpperBodyOver = 2, RightArm = 3, RightArmMore = 4 };
enum MoveTypes { NoFlashlight = 0, Flashlight = 1, FlashlightAndAmulet = 2 };

constexpr float CameraInFront = 0.75f; ///< of the camera's offset along the body's forward, unnormalized
constexpr float LookDistance = 10; ///< in front of the camera, where the head looks
constexpr float RiseRate = 1.1f; ///< of a layer's weight, a second
constexpr float HandRise = 2;
constexpr float HandFall = 1.1f;
constexpr float AmuletRise = 2;
// A flashlight held to one side behind the body turns the body; 295, not 270, on the left.
constexpr float TurnLeftOffset = 295;
constexpr float TurnRightOffset = 90;
constexpr float BehindLimit = 0.2f;

}

// Moves a weight one frame's step toward 1 or 0 at a fixed rate. The last step may pass the end
// and the next call settles it: 0.99 with a step of 0.02 gives 1.01, then 1; falling, 0.01 gives
// -0.01, then 0.
float Tarsel_PlayerControl::setLayerWeight(float current, bool sum, float speed) const
{
    const float step = speed * engine::deltaTime();
    if (sum)
        return current < 1 ? current + step : 1.0f;
    return current > 0 ? current - step : 0.0f;
}

void Tarsel_PlayerControl::updateAnimationState()
{
    const auto& animator = PComponents.Animator;
    if (!animator)
        return;
    if (PStates.IsDead) {
        for (const int layer : {UpperBody, UpperBodyOver, RightArm})
            animator->setLayerWeight(layer, 0);
        return;
    }
    // The upper body reads isCameraInFront before lookWithHead works it out again, so it goes by
    // the previous frame's value.
    lookWithUpperBody();
    lookWithHead();

    // The amulet counts only together with the flashlight: amulet alone gives 0, flashlight alone
    // 1, both 2.
    int moveType = NoFlashlight;
    if (PStates.IsUsingFlashLight) {
        checkObstacle();
        moveType = PStates.IsUsingAmulet ? FlashlightAndAmulet : Flashlight;
    }
    if (animator->getInt("UsingFlashlightAmulet") != moveType)
        animator->setInt("UsingFlashlightAmulet", moveType);
    if (animator->getInt("MoveType") != moveType)
        animator->setInt("MoveType", moveType);

    // Pulls the body onto the target by 70% of what is left each frame: 1 unit off becomes 0.3,
    // then 0.09. The height stays the body's own, so a target above or below does not lift or sink
    // it.
    if (_doMatchTarget) {
        engine::Object& body = object();
        const engine::Vec3 goal{_matchTargetPosition.x, body.position().y, _matchTargetPosition.z};
        body.setPose(
            engine::lerp(body.position(), goal, 0.7f), engine::lerp(body.rotation(), _matchTargetRotation, 0.7f));
    }

    // Waits for the upper-body layer to finish its transition, so the light does not come on while
    // the arm is still changing pose. _doHandLookIk is set after updateIkState and before
    // updateLayerWeights, which then raises the arm layers.
    if (gameState() == GameState::Playing && animator->getInt("UsingFlashlightAmulet") > 0
        && !animator->inTransition(UpperBody)) {
        if (PFlashLight && PFlashLight->CurrentEnergy > 0 && !PFlashLight->IsLightEnabled()) {
            Tarsel::setEnabled(PFlashLight->FLight, true);
            PFlashLight->GetFlashLight();
        }
        if (PStates.IsUsingFlashLight)
            _doHandLookIk = true;
    }
}

void Tarsel_PlayerControl::lookWithUpperBody()
{
    const auto& camera = PComponents.Camera;
    const auto& animator = PComponents.Animator;
    if (!_canControl || !camera)
        return;
    const engine::Vec3 p = engine::normalized(engine::flattened(object().forward()));
    const engine::Vec3 c = engine::normalized(engine::flattened(camera->object().forward()));
    const float degrees = engine::angle(c, p);
    const float side = engine::cross(c, p).y;
    const float v = -camera->CameraY() / camera->GetMaxVerticalLimit();
    const float dt = engine::deltaTime();
    // With the camera in front, the upper body eases back to the middle; aimLookY keeps its last
    // value, since the return skips it.
    if (isCameraInFront) {
        animator->setFloat("LookHor", 0, 0.4f, dt);
        animator->setFloat("LookVer", 0, 0.4f, dt);
        return;
    }
    // A quarter turn counts as 1: a camera 45 degrees off gives 0.5 and one right behind gives 2,
    // with the sign telling the side.
    float h = engine::toRadians(degrees) / (engine::Pi / 2);
    if (side >= 0)
        h = -h;
    // A NaN damped into the parameter would stay there, as each new value builds on the last.
    if (!std::isnan(h))
        animator->setFloat("LookHor", h, 0.12f, dt);
    if (!std::isnan(v)) {
        aimLookY = v;
        animator->setFloat("LookVer", v, 0.12f, dt);
    }
}

void Tarsel_PlayerControl::lookWithHead()
{
    const auto& camera = PComponents.Camera;
    if (!camera || !camera->AimTarget)
        return;
    if (!lookAtTarget) {
        lookAtTarget = engine::createObject("_auxAimTargetHead");
    }
    const engine::Object& view = camera->object();
    const engine::Vec3 d = view.position() - object().position();
    lookAtTargetPos = view.position() + LookDistance * view.forward();
    // Measured along the body's forward only: a camera 2 units ahead is in front and one 0.5 ahead
    // is not, however far to the side it stands.
    isCameraInFront = engine::dot(d, object().forward()) > CameraInFront;

    float speed = 10;
    float bodyWeight = 0;
    float headWeight = 0.7f;
    float eyesWeight = 0.75f;
    const float insanity = PAmulet ? PAmulet->CurrentInsanity : 0.0f;
    if (PStates.IsUsingFlashLight) {
        headWeight = PStates.IsUsingFlashLightZoom ? 0.95f : 0.7f;
    } else if (isCameraInFront) {
        // Only a maddened player stares into the camera.
        lookAtTargetPos = view.position();
        speed = 3;
        // The eyes join in from an insanity of 21, the head only above 60; at 40 the eyes alone
        // follow the camera.
        eyesWeight = insanity >= 21 ? 0.75f : 0.0f;
        headWeight = insanity > 60 ? 0.7f : 0.0f;
    } else {
        bodyWeight = 0.3f;
    }
    // Comes after the choice above, so the amulet replaces its speed, head and body weights but
    // leaves its look-at point and eye weight.
    if (PStates.IsUsingAmulet) {
        speed = 10;
        headWeight = 0.95f;
        bodyWeight = 0.3f;
    }
    // Last of the choices, so a hit or a state without head IK overrides them all. These weights
    // are goals: the lerps below fade the solver toward them instead of snapping.
    if (!_doHeadLookIk || PStates.IsRecivingDamage)
        eyesWeight = bodyWeight = headWeight = 0;

    const float dt = engine::deltaTime();
    lookAtTarget->setPosition(engine::lerp(lookAtTarget->position(), lookAtTargetPos, speed * dt));
    if (const auto& solver = PComponents.LookAt) {
        solver->Target = lookAtTarget;
        solver->EyesWeight = engine::lerp(solver->EyesWeight, eyesWeight, 3 * dt);
        solver->BodyWeight = engine::lerp(solver->BodyWeight, bodyWeight, 3 * dt);
        solver->HeadWeight = engine::lerp(solver->HeadWeight, headWeight, 3 * dt);
    }
}

void Tarsel_PlayerControl::checkObstacle()
{
    const auto& camera = PComponents.Camera;
    if (!PFlashLight || !PFlashLight->SphereCastOrigin || !camera)
        return;
    const auto hit =
        engine::physics().castSphere(PFlashLight->SphereCastOrigin->position(), PFlashLight->SphereCastRadius,
            camera->object().forward(), PFlashLight->SphereCastMaxDist, PFlashLight->CloseClisionsLayers);
    // Nearer obstacles give larger values: touching gives 2, 0.6 units away about 1, and 1.2 about
    // 0. Farther hits go below 0, while no hit gives exactly 0.
    const float avoid = hit ? 2 - 1.67f * hit->distance : 0.0f;
    PComponents.Animator->setFloat("AvoidObstacle", avoid, 0.15f, engine::deltaTime());
}

void Tarsel_PlayerControl::updateLayerWeights()
{
    _ikLHandWeight = setLayerWeight(_ikLHandWeight, _doActionIkLHand, _doActionIkLHand ? HandRise : HandFall);
    _ikRHandWeight = setLayerWeight(_ikRHandWeight, _doActionIkRHand, _doActionIkRHand ? HandRise : HandFall);
    // Body IK is tested first, so AmuletRise counts only while body IK is off.
    if (_doBodyIk)
        _upperBodyLayerWg = setLayerWeight(_upperBodyLayerWg, true, RiseRate);
    else if (PStates.IsUsingAmulet)
        _upperBodyLayerWg = setLayerWeight(_upperBodyLayerWg, true, AmuletRise);
    else
        _upperBodyLayerWg = setLayerWeight(_upperBodyLayerWg, false, RiseRate);
    _rightArmLayerWg = setLayerWeight(_rightArmLayerWg, _doHandLookIk, RiseRate);
    // With both on, this layer fades out by itself while UpperBody rises; otherwise it copies
    // UpperBody's weight.
    if (_doBodyIk && PStates.IsUsingAmulet)
        _upperBodyLayerOverWg = setLayerWeight(_upperBodyLayerOverWg, false, RiseRate);
    else
        _upperBodyLayerOverWg = _upperBodyLayerWg;

    if (const auto& animator = PComponents.Animator) {
        animator->setLayerWeight(UpperBody, _upperBodyLayerWg);
        animator->setLayerWeight(UpperBodyOver, _upperBodyLayerOverWg);
        animator->setLayerWeight(RightArm, _rightArmLayerWg);
        animator->setLayerWeight(RightArmMore, _rightArmLayerWg);
    }
    // Clamped because setLayerWeight can step past 0 or 1 for a frame. A hand whose position is
    // gone keeps the solver's last target, so it can fade out from there.
    if (const auto& solver = PComponents.FBBIK) {
        solver->LeftHand.PositionWeight = engine::clamp01(_ikLHandWeight);
        solver->RightHand.PositionWeight = engine::clamp01(_ikRHandWeight);
        if (_ikLHandWeight > 0 && _ikLHandPosition)
            solver->LeftHand.Target = _ikLHandPosition;
        if (_ikRHandWeight > 0 && _ikRHandPosition)
            solver->RightHand.Target = _ikRHandPosition;
    }
}

void Tarsel_PlayerControl::onAnimatorIk(int)
{
    const auto& camera = PComponents.Camera;
    const auto& animator = PComponents.Animator;
    if (!PStates.IsUsingFlashLight || !_doHandLookIk || !camera || !camera->AimTarget || !animator)
        return;
    const auto& hand = animator->bone(engine::Bone::RightHand);
    if (!hand)
        return;
    // Aims from the hand itself, not from the camera. The adjustments are multiplied on the right,
    // so they turn about the axes of this aim.
    const engine::Quat aim = engine::lookRotation(camera->AimTarget->position() - hand->position());
    const PlayerComponents& parts = PComponents;
    engine::LimbGoal& right = animator->handGoal(engine::Side::Right);
    right.position = hand->position();
    right.rotation =
        aim * engine::fromEuler(PStates.IsUsingAmulet ? parts.RightHandAmuletAdj : parts.RightHandFlashAdj);
    right.rotationWeight = 1;
    // The left hand also gets a position weight, which brings it to LeftHandIkTarget; the right
    // hand is given only a rotation weight here.
    if (PStates.IsUsingAmulet && parts.LeftHandIkTarget) {
        engine::LimbGoal& left = animator->handGoal(engine::Side::Left);
        left.position = parts.LeftHandIkTarget->position();
        left.positionWeight = 1;
        left.rotation = aim * engine::fromEuler(parts.LeftHandAdjustment);
        left.rotationWeight = 1;
    }
}

void Tarsel_PlayerControl::turnBodyToCamera()
{
    const auto& camera = PComponents.Camera;
    if (gameState() != GameState::Playing || !camera)
        return;
    engine::Object& body = object();
    const engine::Vec3 p = engine::normalized(engine::flattened(body.forward()));
    const engine::Vec3 c = engine::normalized(engine::flattened(camera->object().forward()));
    const float s = engine::cross(p, c).y;
    const float e = engine::dot(p, c);
    float turnOffset = 0;
    if (!PStates.IsMoving && !PStates.IsUsingAmulet) {
        // A body at rest stays put while the camera is within about 78 degrees of its forward,
        // where the dot product is 0.2. A cross product of 0 means exactly ahead or behind, with
        // no side to choose.
        if (e >= BehindLimit || s == 0)
            return;
        // A body facing 0 with the camera at 120 gets the goal 120 - 90 = 30. On the left, a
        // camera at 240 gives 240 - 295 = -55, but the turn ends sooner, once the camera is within
        // the 78 degrees.
        turnOffset = s < 0 ? TurnLeftOffset : TurnRightOffset;
    }
    const engine::Vec3 own = body.euler();
    const engine::Quat goal = engine::fromEuler(own.x, camera->object().euler().y - turnOffset, own.z);
    const float rate = PStates.IsUsingAmulet ? 10.0f : 4.0f;
    body.setRotation(engine::slerp(body.rotation(), goal, rate * engine::deltaTime()));
}

// Must run before moveEyes, because it takes the rest pose that later gazes are offsets from. The
// first gaze is a centred one and lasts CenterTime.
void Tarsel_PlayerControl::setUpEyes()
{
    PlayerEyes& eyes = PEyes;
    if (eyes.LeftEye)
        eyes.LeftCenterRotation = eyes.CurLeftRotation = eyes.LeftEye->localRotation();
    if (eyes.RightEye)
        eyes.RightCenterRotation = eyes.CurRightRotation = eyes.RightEye->localRotation();
    eyes.tempLeft = engine::toEuler(eyes.LeftCenterRotation);
    eyes.tempRight = engine::toEuler(eyes.RightCenterRotation);
    eyes.CurTime = eyes.CenterTime;
}

void Tarsel_PlayerControl::moveEyes()
{
    PlayerEyes& eyes = PEyes;
    if (!eyes.Enabled || !eyes.LeftEye || !eyes.RightEye)
        return;
    // A gaze that has lasted its time, or a frame long enough to pass it, is replaced; a time of 0 lasts no frame.
    eyes.intTurn = eyes.CurTime > 0 ? static_cast<int>(eyes.time / eyes.CurTime) : 1;
    if (eyes.intTurn >= 1) {
        engine::Random& dice = engine::random();
        // About three times in ten the eyes go back to the centre; otherwise both take the same
        // random offset from their own rest pose, so they move together.
        if (dice.range(0.0f, 10.0f) <= 3) {
            eyes.LeftEye->setLocalRotation(eyes.LeftCenterRotation);
            eyes.RightEye->setLocalRotation(eyes.RightCenterRotation);
            eyes.CurTime = dice.range(eyes.CenterTime * SeventhP, eyes.CenterTime);
        } else {
            eyes.randZ = dice.range(-eyes.MaxAngleHor, eyes.MaxAngleHor);
            eyes.randX = dice.range(-eyes.MaxAngleVer, eyes.MaxAngleVer);
            const auto gaze = [&](engine::Vec3 rest) {
                return engine::fromEuler(rest.x + eyes.randX, rest.y, rest.z + eyes.randZ);
            };
            eyes.LeftEye->setLocalRotation(gaze(eyes.tempLeft));
            eyes.RightEye->setLocalRotation(gaze(eyes.tempRight));
            eyes.CurTime = dice.range(eyes.RandomTime * HalfP, eyes.RandomTime);
        }
        eyes.CurLeftRotation = eyes.LeftEye->localRotation();
        eyes.CurRightRotation = eyes.RightEye->localRotation();
        eyes.time = 0;
    } else {
        // The held gaze is written again each frame, so a clip that poses the eyes does not show
        // through.
        eyes.LeftEye->setLocalRotation(eyes.CurLeftRotation);
        eyes.RightEye->setLocalRotation(eyes.CurRightRotation);
    }
    eyes.time += engine::deltaTime();
}

void Tarsel_PlayerControl::lateCharSpineRotationAdjustment()
{
    const auto& camera = PComponents.Camera;
    const auto& chest = PComponents.Spine;
    if (!camera || !camera->AimTarget || !chest)
        return;
    chest->lookAt(camera->AimTarget->position());
    chest->rotate(PComponents.SpineAdjustment);
    engine::Vec3 euler = chest->localEuler();
    // The aim and the adjustment set the chest's direction, then its local z is held in a narrow
    // band: 300 becomes 265 and 200 becomes 255.
    const float roll = std::clamp(euler.z, 255.0f, 265.0f);
    // 0 stands for no value yet, which the clamp can never yield, so the first call takes the roll
    // at once and later ones ease toward it.
    spineVertRot = spineVertRot == 0 ? roll : engine::lerp(spineVertRot, roll, 4 * engine::deltaTime());
    euler.z = spineVertRot;
    chest->setLocalEuler(euler);
}

}
