#pragma once

#include "engine/content/asset.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace engine {

/// How a mouth moves during one spoken line.
class LipSyncData : public Asset {
public:
    Curve Opening; ///< 0 (shut) to 1 over seconds; the line ends with its last key

    static void describe(Type<LipSyncData>& type);
};

/// Moves a character's jaw.
class LipSync : public Component {
public:
    Ref<Object> Jaw; ///< absent: the object named "Jaw" under this one
    Vec3 OpenRotation{22, 0, 0}; ///< Euler degrees of the wide open jaw

    static void describe(Type<LipSync>& type);

    void play(const Ref<LipSyncData>& data);
    /// Without `shut`, the mouth stays as it is.
    void stop(bool shut = true);
    bool isPlaying() const { return bool(data_); }

private:
    void onCreate() override;
    void onLateFrame() override;
    void open(float amount);

    Ref<LipSyncData> data_;
    float time_ = 0;
    std::optional<Quat> shut_;
};

}
