/*
 * Plays a list of digits as timed flashes on a light, and in a second, independent component
 * mirrors one object's visibility and rotation on another. The flashes run in a coroutine started
 * on the first frame, which ends itself once the profile reports the puzzle solved.
 */
#include "puzzles/projector/light_code.hpp"

#include "core/common.hpp"
#include "engine/render/light.hpp"
#include "world/information/object_information.hpp"

namespace Tarsel::Puzzles {

void Tarsel_LightLoop::describe(engine::Type<Tarsel_LightLoop>& type)
{
    type.field("LightObj", &Tarsel_LightLoop::LightObj);
    type.field("PauseTime", &Tarsel_LightLoop::PauseTime);
    type.field("ShortTime", &Tarsel_LightLoop::ShortTime);
    type.field("LongTime", &Tarsel_LightLoop::LongTime);
    type.field("IntervalTime", &Tarsel_LightLoop::IntervalTime);
    type.field("Digits", &Tarsel_LightLoop::Digits);
    type.field("PuzzleId", &Tarsel_LightLoop::PuzzleId);
    type.field("ObjInfo", &Tarsel_LightLoop::ObjInfo);
    type.readable("isOn", &Tarsel_LightLoop::isOn);
}

void Tarsel_LightLoop::onFirstFrame()
{
    setLight(false);
    numDigits = static_cast<int>(Digits.size());
    // Durations are worked out once, so later changes to Digits or to the times do not reach the
    // running code.
    sequenceTime.clear();
    for (const int digit : Digits)
        sequenceTime.push_back(digit != 0 ? LongTime : ShortTime);
    start(blink());
}

void Tarsel_LightLoop::setLight(bool on)
{
    if (LightObj)
        LightObj->setEnabled(on);
}

bool Tarsel_LightLoop::puzzleSolved() const
{
    // The profile is asked only when there is a live one; until then the puzzle counts as
    // unsolved.
    return liveProfile() && profiles().IsPuzzleSolved(PuzzleId);
}

engine::Routine Tarsel_LightLoop::blink()
{
    // With the default digits and times a run lasts 2 + 5 * (0.3 + 0.4) = 5.5 seconds.
    while (isOn) {
        co_await engine::seconds(PauseTime);
        for (int digit = 0; digit < numDigits && isOn; ++digit) {
            setLight(true);
            if (LightObj)
                LightObj->postSound("play_sx_env_lights_flicker");
            co_await engine::seconds(sequenceTime[static_cast<std::size_t>(digit)]);
            setLight(false);
            co_await engine::seconds(IntervalTime);
            // Checked after every flash, not once a run, so a solve stops the code within one
            // digit. Clearing isOn ends both loops.
            if (puzzleSolved()) {
                if (ObjInfo)
                    ObjInfo->remove();
                isOn = false;
                setLight(false);
            }
        }
    }
}

void PuzzleLightFakeVisual::describe(engine::Type<PuzzleLightFakeVisual>& type)
{
    type.field("m_TransformToCopy", &PuzzleLightFakeVisual::m_TransformToCopy);
    type.field("m_FakeVisual", &PuzzleLightFakeVisual::m_FakeVisual);
}

void PuzzleLightFakeVisual::onFrame()
{
    if (!m_TransformToCopy || !m_FakeVisual)
        return;
    // activeInHierarchy also takes the source's parents into account, so hiding a parent hides the
    // follower too.
    const bool shown = m_TransformToCopy->activeInHierarchy();
    if (m_FakeVisual->activeSelf() != shown)
        m_FakeVisual->setActive(shown);
    m_FakeVisual->setRotation(m_TransformToCopy->rotation());
}

}
