/*
 * Measures what frames cost in time and heap allocations. The replaced global operator new raises
 * a counter per thread, and the meter reads that counter and a steady clock before and after each
 * frame. The samples are kept whole and turned into quantiles only when asked for.
 */
#include "tools/measure.hpp"

#include "engine/app/engine.hpp"

#include <algorithm>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// Per thread, so a frame's count holds only what the thread calling runFrame allocates.
thread_local std::size_t allocationCount = 0;

double quantile(std::vector<float> samples, double share)
{
    if (samples.empty())
        return 0;
    // The place is rounded down: for 10 samples the share 0.5 gives index 4 and 1 gives index 9,
    // the largest. The share must lie in 0 to 1.
    const auto place = samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    // Reorders the samples, hence the copy taken by value.
    std::ranges::nth_element(samples, place);
    return *place;
}

}

// The address sanitizer has its own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

namespace tools {

void FrameMeter::runFrame(engine::Engine& game, double seconds)
{
    const std::size_t before = allocationCount;
    const auto began = std::chrono::steady_clock::now();
    game.runFrame(seconds);
    const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - began;
    // Taken before the samples are stored, so the vectors' own growth is not counted.
    const std::size_t allocated = allocationCount - before;
    milliseconds_.push_back(took.count());
    allocations_.push_back(static_cast<float>(allocated));
}

double FrameMeter::milliseconds(double share) const
{
    return quantile(milliseconds_, share);
}

double FrameMeter::allocations(double share) const
{
    return quantile(allocations_, share);
}

FrameMeter measureAfterWarming(engine::Engine& game, int warmFrames, int measuredFrames, double seconds)
{
    FrameMeter warm;
    for (int frame = 0; frame < warmFrames; ++frame)
        warm.runFrame(game, seconds);
    FrameMeter meter;
    for (int frame = 0; frame < measuredFrames; ++frame)
        meter.runFrame(game, seconds);
    return meter;
}

void printFrameCosts(const FrameMeter& meter)
{
    fmt::print("frame_ms_p50: {:.3f}\nframe_ms_max: {:.3f}\n", meter.milliseconds(0.5), meter.milliseconds(1));
    fmt::print("allocations_per_frame p50 {} and most {}\n", meter.allocations(0.5), meter.allocations(1));
}

double peakMemoryMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}
