/*
 * Keeps a sliding window of frame times while shown, and turns it into a panel, bars and a line of
 * text in the overlay list. Drawing also takes the sample, so nothing is recorded while it is
 * hidden.
 */
#include "engine/ui/performance_monitor.hpp"

#include "engine/ui/overlay_list.hpp"

#include <numeric>

namespace engine::ui {

PerformanceMonitor::PerformanceMonitor()
{
    service<OverlayList>();
    Engine::current().on(Stage::Overlay, [this] {
        if (shown_)
            draw();
    });
}

void PerformanceMonitor::toggle()
{
    // Starting from an empty window keeps times from before it was hidden out of the mean.
    shown_ = !shown_;
    frameSeconds_ = {};
    frames_ = 0;
}

void PerformanceMonitor::draw()
{
    constexpr float SlowFrame = 1.0f / 29; ///< seconds
    constexpr Color Smooth{0.4f, 0.8f, 0.4f, 1}, Slow{0.9f, 0.3f, 0.2f, 1};

    std::shift_left(frameSeconds_.begin(), frameSeconds_.end(), 1);
    frameSeconds_.back() = clock().realDeltaTime();
    frames_ = std::min(frames_ + 1, frameSeconds_.size());
    // Unfilled slots hold 0, so dividing by the frames seen gives the true mean: three of 0.02
    // make 0.06 / 3.
    const float mean = std::accumulate(frameSeconds_.begin(), frameSeconds_.end(), 0.0f) / frames_;

    const Vec2 corner = wholeScreen().max;
    // Sizes are for a screen 720 high; at 1440 the panel is 520 by 200 pixels.
    const float unit = corner.y / 720;
    const Box panel{corner - Vec2(270, 110) * unit, corner - 10 * unit};
    const Box inner = panel.shrunk(Vec4(8 * unit));
    OverlayList& overlay = service<OverlayList>();
    overlay.addPicture(panel, nullptr, Color::Black.withAlpha(0.7f));
    for (std::size_t i = 0; i < frameSeconds_.size(); ++i) {
        const float left = static_cast<float>(i) / frameSeconds_.size(), width = 1.0f / frameSeconds_.size();
        // A frame of exactly SlowFrame fills a third of the height, and longer ones stop at two
        // thirds.
        const float height = std::min(frameSeconds_[i] / SlowFrame, 2.0f) / 3;
        overlay.addPicture({inner.at({left, 0}), inner.at({left + width, height})}, nullptr,
            frameSeconds_[i] > SlowFrame ? Slow : Smooth);
    }

    std::array<char, 64> line;
    const auto end = fmt::format_to_n(line.data(), line.size(), "{:.0f} fps  {:.1f} ms  worst {:.1f}",
        mean > 0 ? 1 / mean : 0, mean * 1000, std::ranges::max(frameSeconds_) * 1000);
    // The formatted text has no terminating zero, so its end comes from the formatter, which cuts
    // it at 64 characters.
    overlay.addLabel(inner, {line.data(), end.out}, 15 * unit, Color::White, Align::TopLeft);
}

PerformanceMonitor& performanceMonitor()
{
    return service<PerformanceMonitor>();
}

}
