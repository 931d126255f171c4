/*
 * Turns a frame's real seconds into clamped real time, scaled time and whole physics steps.
 */
#include "engine/app/clock.hpp"

#include <algorithm>

namespace engine {

void Clock::setScale(float scale)
{
    scale_ = std::max(scale, 0.0f);
}

void Clock::beginFrame(double realSeconds)
{
    constexpr double Step = 0.02;
    constexpr double Rounding = 1e-7;

    const double real = std::clamp<double>(realSeconds, 0, LongestFrame);
    const double scaled = real * scale_;
    ++frame_;
    realTime_ += real;
    time_ += scaled;
    realDelta_ = static_cast<float>(real);
    delta_ = static_cast<float>(scaled);

    unstepped_ += scaled;
    // With nothing carried over, 0.05 scaled seconds give 2 steps and leave 0.01 for the next
    // frame. Rounding saves a step that floating-point error puts just short.
    stepsThisFrame_ = static_cast<int>((unstepped_ + Rounding) / Step);
    unstepped_ = std::max(unstepped_ - stepsThisFrame_ * Step, 0.0);
}

}
