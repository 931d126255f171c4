/*
 * Turns a jaw along a curve while a spoken line lasts. play sets the line and its clock,
 * onLateFrame advances it, and open applies the amount.
 */
#include "engine/timeline/lip_sync.hpp"

#include "engine/app/clock.hpp"
#include "engine/content/type.hpp"

namespace engine {

void LipSyncData::describe(Type<LipSyncData>& type)
{
    type.field("Opening", &LipSyncData::Opening);
}

void LipSync::describe(Type<LipSync>& type)
{
    type.field("Jaw", &LipSync::Jaw);
    type.field("OpenRotation", &LipSync::OpenRotation);
    type.readable("Playing", &LipSync::isPlaying);
}

void LipSync::play(const Ref<LipSyncData>& data)
{
    data_ = data;
    time_ = 0;
    if (data_)
        open(data_->Opening.evaluate(0));
}

void LipSync::stop(bool shut)
{
    data_ = nullptr;
    if (shut)
        open(0);
}

void LipSync::onCreate()
{
    if (!Jaw)
        Jaw = object().findDescendant("Jaw");
}

void LipSync::onLateFrame()
{
    if (!data_)
        return;
    time_ += deltaTime();
    const std::vector<Curve::Key>& keys = data_->Opening.keys();
    // A curve without keys ends at the first frame.
    if (keys.empty() || time_ >= keys.back().time)
        return stop();
    open(data_->Opening.evaluate(time_));
}

void LipSync::open(float amount)
{
    if (!Jaw)
        return;
    // Taken once, before the jaw is first turned; later openings start from it and so do not add
    // up.
    if (!shut_)
        shut_ = Jaw->localRotation();
    // Half open with 22 degrees is 11.
    Jaw->setLocalRotation(*shut_ * slerp(Quat(), fromEuler(OpenRotation), clamp01(amount)));
}

}
