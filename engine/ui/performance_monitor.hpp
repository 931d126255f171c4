#pragma once

#include "engine/app/engine.hpp"

#include <array>

namespace engine::ui {

/// The frame rate and a graph of the latest frame times, in a corner of the screen.
class PerformanceMonitor : public Service {
public:
    PerformanceMonitor();

    bool isShown() const { return shown_; }
    void toggle();

private:
    void draw();

    bool shown_ = false;
    std::array<float, 120> frameSeconds_{};
    std::size_t frames_ = 0;
};

PerformanceMonitor& performanceMonitor();

}
