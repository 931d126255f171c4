#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Engine;
}

namespace tools {

/// Runs frames and keeps what each cost.
class FrameMeter {
public:
    void runFrame(engine::Engine& game, double seconds);

    /// The share is 0.5 for the median and 1 for the worst.
    double milliseconds(double share) const;
    double allocations(double share) const;

private:
    std::vector<float> milliseconds_;
    std::vector<float> allocations_;
};

/// Runs the warming frames unmeasured, then measures as many more of the given length.
FrameMeter measureAfterWarming(engine::Engine& game, int warmFrames, int measuredFrames, double seconds = 1.0 / 60);

/// Prints the median and the worst frame's milliseconds, then the median and the most allocations a frame.
void printFrameCosts(const FrameMeter& meter);

double peakMemoryMegabytes();

}
