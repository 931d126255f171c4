#pragma once

#include "engine/engine.hpp"

namespace engine {
class BlurEffect;
class Camera;
class PostProfile;
}

namespace Tarsel::System {
class Tarsel_SystemStates;
}

namespace Tarsel::Player {

class Tarsel_PlayerControl;

/// The third-person camera: it orbits the player in one of six styles chosen from the player's flags, keeps walls
/// from coming between, shakes, moves to fixed shots when scripts ask, and keeps an aim point in the middle of the
/// view. One a scene.
class Tarsel_PlayerCamera : public engine::Component {
public:
    struct CameraSettings {
        engine::Ref<engine::Object> Target; ///< what it orbits: the player, filled in when empty
        float TargetHeight = 1; ///< of the orbit's centre above the target
        float Distance = 4; ///< added to the style's
        float Smoothing = 3; ///< the rate of each easing, a second
        float HorizontalSpeed = 1.2f; ///< from the settings, each physics step
        float VerticalSpeed = 1.2f;
        float VerticalMin = -56; ///< degrees
        float VerticalMax = 56;
        engine::LayerMask Layers; ///< what blocks the camera

        static void describe(engine::Type<CameraSettings>& type);
    };

    /// In this order: walking or standing, running, flashlight, zoom, amulet, seated.
    struct CameraStyleData {
        std::string Name;
        float Vertical = 0; ///< shift of the orbit, in orbit distances
        float Horizontal = 0;
        float Distance = 0; ///< added to the settings'
        engine::Vec3 Rotation; ///< y adds to the pitch, x is the base yaw, z the roll; degrees
        float DOF_Focus_Distance = 5.069929f;
        float DOF_FStop = 1.7f;

        static void describe(engine::Type<CameraStyleData>& type);
    };

    enum class StyleIndex { Walking, Running, Flashlight, Zoom, Amulet, Seated };

    static inline engine::Ref<Tarsel_PlayerCamera> Instance; ///< the camera made last
    engine::Ref<engine::Object> AimTarget; ///< made with the camera
    CameraSettings Settings;
    std::vector<CameraStyleData> Styles;
    int Style = 0;
    float AimTargetDist = 10;
    bool FreeCameraEnabled = false; ///< the console's free debug camera

    static void describe(engine::Type<Tarsel_PlayerCamera>& type);

    engine::Ref<engine::Object> TCamera() const;
    engine::Ref<engine::Camera> CameraObject() const { return camera_; }
    float CameraX() const { return x; }
    float CameraY() const { return y; }
    /// A timed scripted move is under way; puzzles wait on it.
    bool IsRepositioning() const { return isRepositioning; }
    float GetMaxVerticalLimit() const { return Settings.VerticalMax; }
    float GetMinVerticalLimit() const { return Settings.VerticalMin; }

    /// Starts or restarts a shake that fades out over the seconds.
    void ShakeCamera(float power, float duration);
    // The fixed shots: each is ignored in Playing and Action.
    /// At the end of the frame.
    void GoToPosition(engine::Ref<engine::Object> pos);
    /// Eased; with seconds above 0, Playing that long after arriving.
    void GoToPosition(engine::Ref<engine::Object> pos, float sec);
    /// Eased, then the method is called by name on the component.
    void GoToPosition(
        engine::Ref<engine::Object> pos, float sec, engine::Ref<engine::Component> obj, std::string finishMethod);
    /// The yaw becomes the style's base yaw minus this many degrees.
    void SetManualRotation(float rotation) { x = rotation; }
    void SetDOFSettings(float distance, float aperture);
    /// Raises the exposure by at most 1 a frame, then calls the method by name on the component.
    void SetExposure(float exposure, engine::Ref<engine::Component> obj, std::string finishMethod);
    /// Back to the settings' brightness.
    void RestoreExposure();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;
    void onDestroy() override;

    bool guard();
    void selectStyle();
    void orbit();
    void testControl();
    void place();
    void shake();
    void freeCamera();
    void CheckPortProcessProfile();
    void easeDepthOfField();
    void chromaticAberration();
    void blur();
    engine::Routine cutTo(engine::Ref<engine::Object> pos);
    engine::Routine easeTo(engine::Ref<engine::Object> pos, float sec, engine::Ref<engine::Component> obj,
        std::string finishMethod, bool callsBack);
    engine::Routine waitExposure(float exposure, engine::Ref<engine::Component> obj, std::string finishMethod);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::BlurEffect> blur_;
    engine::Ref<engine::PostProfile> _profile;
    engine::Ref<System::Tarsel_SystemStates> states_;
    engine::Ref<Tarsel_PlayerControl> player_;
    float shakePower = 0;
    float shakeTime = 0;
    float shakeStartPower = 0;
    float shakeStartTime = 0;
    bool _canControl = false;
    bool _canBlur = false;
    bool invertX = false;
    bool invertY = false;
    float inputV = 0;
    float inputH = 0;
    float x = 0; ///< the yaw accumulator, degrees
    float y = 0; ///< the pitch accumulator, degrees
    float nearhit = 0; ///< the nearest blocking distance this frame, 0 for none
    bool obstructed = false;
    float currentDistance = 0;
    float desiredDistance = 0;
    engine::Quat desiredRotation;
    engine::Vec3 currentPosition;
    engine::Vec3 desiredPosition;
    engine::Vec3 offset;
    engine::Vec3 finalOffset;
    engine::Vec3 targetPostion;
    engine::Vec3 rvd; ///< the near plane's half extents
    std::array<engine::Vec3, 5> rvp; ///< the probe points
    float _dofDist = 0;
    float _dofFstop = 0;
    float blurIterations = 0;
    bool isRepositioning = false;
};

}
