#pragma once

#include <cstdint>

namespace engine {

/// The game's time, in seconds.
class Clock {
public:
    static constexpr float PhysicsStep = 0.02f;
    static constexpr float LongestFrame = 0.25f;

    /// Scaled. Inside a physics step it is the step's length.
    float deltaTime() const { return inPhysicsStep() ? PhysicsStep : delta_; }
    float realDeltaTime() const { return realDelta_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    /// 1 in the first frame.
    std::uint64_t frame() const { return frame_; }

    float scale() const { return scale_; }
    /// Counts from the next frame.
    void setScale(float scale);

    /// Known from the start of the frame.
    int physicsStepsThisFrame() const { return stepsThisFrame_; }
    /// Which of this frame's physics steps is running, from 0; -1 outside them.
    int physicsStepIndex() const { return stepIndex_; }
    bool inPhysicsStep() const { return stepIndex_ >= 0; }
    /// How many physics steps have begun since the start.
    std::uint64_t physicsStepCount() const { return stepCount_; }
    /// How far the frame's time lies past the last physics step, as a share of one step.
    float physicsStepFraction() const { return static_cast<float>(unstepped_) / PhysicsStep; }

private:
    friend class Engine;

    void beginFrame(double realSeconds);

    float scale_ = 1;
    float delta_ = 0;
    float realDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double unstepped_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t stepCount_ = 0;
    int stepsThisFrame_ = 0;
    int stepIndex_ = -1;
};

Clock& clock();
float deltaTime();

}
