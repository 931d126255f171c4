#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// Shakes the view of the virtual camera on its object.
class CameraNoise : public Component {
public:
    float AmplitudeGain = 0;
    float FrequencyGain = 0;
    Vec3 Angles{12, 12, 4}; ///< degrees of pitch, yaw and roll at a gain of 1
    float Frequency = 3; ///< swings a second at a gain of 1

    static void describe(Type<CameraNoise>& type);

    Quat shake() const;

private:
    void onLateFrame() override;

    float phase_ = 0;
};

/// A point of view that a camera rig can take.
class VirtualCamera : public Component {
public:
    float FieldOfView = 45; ///< degrees, top to bottom
    int Priority = 0;
    Ref<Object> LookAt; ///< absent: it looks along its object's forward
    Vec3 LookOffset; ///< from that object, in the world's axes

    static void describe(Type<VirtualCamera>& type);

    /// With its noise.
    Quat viewRotation() const;

private:
    void onEnable() override;
    void onDisable() override;
};

/// While enabled, gives the camera on its object the view of the virtual cameras that a timeline shows, or else of the
/// enabled one with the highest priority. It leaves pose and field of view behind when it is switched off.
class CameraRig : public Component {
public:
    /// Blends a view in, for this frame.
    void show(VirtualCamera& camera, float weight);

private:
    friend class TimelineSystem;

    struct Shot {
        Ref<VirtualCamera> camera;
        float weight;
    };

    void onEnable() override;
    void onDisable() override;
    void takeView();

    std::vector<Shot> shots_;
};

}
