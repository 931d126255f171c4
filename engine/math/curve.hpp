#pragma once

#include <vector>

namespace engine {

/// A value over time, given by keys and held level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve linear(float fromTime, float from, float toTime, float to);
    static Curve easeInOut(float fromTime, float from, float toTime, float to);

    /// 0 for a curve without keys.
    float evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}
