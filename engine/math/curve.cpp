/*
 * Joins keys with cubic Hermite pieces, using the slope out of one key and into the next. The
 * constructor sorts by time, which the binary search in evaluate relies on.
 */
#include "engine/math/curve.hpp"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys)
    : keys_(std::move(keys))
{
    // Stable, so keys that share a time keep their order and form a jump; at that very time the
    // last of them counts.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::linear(float fromTime, float from, float toTime, float to)
{
    const float slope = fromTime == toTime ? 0 : (to - from) / (toTime - fromTime);
    return Curve({{fromTime, from, slope, slope}, {toTime, to, slope, slope}});
}

Curve Curve::easeInOut(float fromTime, float from, float toTime, float to)
{
    return Curve({{fromTime, from}, {toTime, to}});
}

float Curve::evaluate(float time) const
{
    if (keys_.empty())
        return 0;
    // The first key strictly later than the time, so the span below is never 0.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys_.end())
        return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * last.value + t * span * last.slopeOut)
        + t * t * ((3 - 2 * t) * next->value - rest * span * next->slopeIn);
}

}
