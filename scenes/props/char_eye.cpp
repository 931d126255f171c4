/*
 * Drives two separate visual components. The eyes hold a look for CurTime seconds, then newLook
 * picks the centre or a random turn and a new hold time, while blinking runs on its own clock. The
 * emission component plays a curve over Duration, scales a colour by it and writes the result to
 * both materials, either looping or stopping after one pass.
 */
#include "scenes/props/char_eye.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"

void Tarsel_CharEye::describe(engine::Type<Tarsel_CharEye>& type)
{
    type.field("LeftEye", &Tarsel_CharEye::LeftEye);
    type.field("RightEye", &Tarsel_CharEye::RightEye);
    type.field("IsActive", &Tarsel_CharEye::IsActive);
    type.field("MaxAngleHor", &Tarsel_CharEye::MaxAngleHor);
    type.field("MaxAngleVer", &Tarsel_CharEye::MaxAngleVer);
    type.field("RandomTime", &Tarsel_CharEye::RandomTime);
    type.field("CenterTime", &Tarsel_CharEye::CenterTime);
    type.field("BlinkAnimator", &Tarsel_CharEye::BlinkAnimator);
    type.field("BlinkEyeRate", &Tarsel_CharEye::BlinkEyeRate);
    type.readable("CurTime", &Tarsel_CharEye::CurTime);
}

void Tarsel_CharEye::onFirstFrame()
{
    // The pose on the first frame becomes the centre. Later turns are measured from it and not
    // from the present look, so they never add up beyond the maximum angles.
    if (LeftEye)
        LeftCenterRotation = CurLeftRotation = LeftEye->localRotation();
    if (RightEye)
        RightCenterRotation = CurRightRotation = RightEye->localRotation();
    CurTime = CenterTime;
}

void Tarsel_CharEye::onFrame()
{
    if (!IsActive)
        return;
    if (LeftEye && RightEye) {
        // Reaching or passing the hold time turns the eyes, also after a long frame or with no hold at all.
        if (CurTime <= 0 || time / CurTime >= 1) {
            newLook();
        } else {
            // The look is written again each frame, so it holds even if something else has turned
            // the eyes since.
            LeftEye->setLocalRotation(CurLeftRotation);
            RightEye->setLocalRotation(CurRightRotation);
        }
        time += engine::deltaTime();
    }
    const float now = static_cast<float>(engine::clock().time());
    if (BlinkAnimator && now > blinkEyeTime) {
        // The next blink uses the interval drawn at the previous one: a blink at 10 seconds with a
        // rate of 4 sets the next for 14, and the value drawn now applies after that. The first
        // interval is therefore the configured BlinkEyeRate.
        blinkEyeTime = now + BlinkEyeRate;
        BlinkAnimator->setTrigger("Blink");
        BlinkEyeRate = engine::random().range(min_blink, max_blink);
    }
}

void Tarsel_CharEye::newLook()
{
    engine::Random& draw = engine::random();
    // About 3 draws in 10 return to the centre. With a CenterTime of 2 that look holds for 1.4 to
    // 2 seconds; with a RandomTime of 2 an off-centre one holds for 1 to 2.
    if (draw.range(0.0f, 10.0f) <= centreChance) {
        LeftEye->setLocalRotation(LeftCenterRotation);
        RightEye->setLocalRotation(RightCenterRotation);
        CurTime = draw.range(SeventhP * CenterTime, CenterTime);
    } else {
        randZ = draw.range(-MaxAngleHor, MaxAngleHor);
        randX = draw.range(-MaxAngleVer, MaxAngleVer);
        // Both eyes get the same turn, each from its own centre, so they move together.
        const engine::Vec3 turn(randX, 0, randZ);
        LeftEye->setLocalEuler(engine::toEuler(LeftCenterRotation) + turn);
        RightEye->setLocalEuler(engine::toEuler(RightCenterRotation) + turn);
        CurTime = draw.range(HalfP * RandomTime, RandomTime);
    }
    CurLeftRotation = LeftEye->localRotation();
    CurRightRotation = RightEye->localRotation();
    time = 0;
}

void Tarsel_MaterialEmission::describe(engine::Type<Tarsel_MaterialEmission>& type)
{
    type.field("_MaterialA", &Tarsel_MaterialEmission::_MaterialA);
    type.field("_MaterialB", &Tarsel_MaterialEmission::_MaterialB);
    type.field("_emissionColor", &Tarsel_MaterialEmission::_emissionColor);
    type.field("Loop", &Tarsel_MaterialEmission::Loop);
    type.field("Duration", &Tarsel_MaterialEmission::Duration);
    type.field("IntensityOvertime", &Tarsel_MaterialEmission::IntensityOvertime);
    type.readable("currIntensity", &Tarsel_MaterialEmission::currIntensity);
    type.readable("evaluating", &Tarsel_MaterialEmission::evaluating);
}

void Tarsel_MaterialEmission::onCreate()
{
    for (const auto& material : {_MaterialA, _MaterialB}) {
        if (material)
            material->setKeyword("_EMISSION", true);
    }
}

void Tarsel_MaterialEmission::onFirstFrame()
{
    time = 0;
    currIntensity = startIntensity * IntensityOvertime.evaluate(0);
    apply();
}

void Tarsel_MaterialEmission::onFrame()
{
    if (!evaluating)
        return;
    // With a Duration of 1 and frames of 0.4 seconds, time runs 0.4, 0.8, 1.2. The last is past
    // the end, so that frame keeps the intensity of 0.8; the next one either restarts at 0 or
    // settles on exactly 1, draws the curve's end and stops.
    if (time < Duration) {
        time += engine::deltaTime();
    } else if (Loop) {
        time = 0;
    } else {
        time = Duration;
        evaluating = false;
    }
    // The test of Duration prevents a division by zero; with no duration the glow stays as
    // onFirstFrame set it.
    if (time <= Duration && Duration > 0) {
        currIntensity = startIntensity * IntensityOvertime.evaluate(time / Duration);
        apply();
    }
}

void Tarsel_MaterialEmission::apply()
{
    finalColor = _emissionColor * engine::linearToGamma(currIntensity);
    for (const auto& material : {_MaterialA, _MaterialB}) {
        if (material)
            material->setColor("_EmissionColor", finalColor);
    }
}
