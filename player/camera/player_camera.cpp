/*
 * Turns input and player flags into a camera pose in three stages: the frame update picks a style,
 * the physics step adds input to the yaw and pitch, and the late frame builds the pose from both
 * and then shakes it. The game state decides who moves the view: Playing and Action leave it to
 * the orbit, other states to the scripted routines, which run across frames. The control flag is
 * refreshed in the late frame, so the first two stages act on the value of the frame before.
 * Focus, aberration, blur and exposure are eased separately, mostly on a shared post-processing
 * profile.
 */
#include "player/camera/player_camera.hpp"

#include "core/common.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_processing.hpp"
#include "player/camera/auto_aim.hpp"
#include "player/control/player_control.hpp"
#include "player/movement/player_physics.hpp"

namespace Tarsel::Player {
namespace {

using engine::input;

constexpr float PadSpeed = 25; ///< of the orbit, for a gamepad or a touch screen
constexpr float MouseSpeed = 1.8f;
constexpr float FreePadSpeed = 9;
constexpr float FreeFlight = 10; ///< units a second
constexpr float CentreHeightBlend = 0.9f; ///< a frame, whatever its length
constexpr float AimEasing = 7;
constexpr float ProbeDepth = 0.02f;
constexpr float MoveEasing = 6;
constexpr float MoveBudget = 3.2f; ///< seconds before an eased move snaps
constexpr float Settled = 0.001f; ///< degrees, and units
constexpr float CallBack = 0.1f; ///< seconds

/// Wraps once past a full turn either way, then holds within the limits.
float clampAngle(float angle, float min, float max)
{
    // Turning from 359 to 365 gives 5, so the yaw can go round without end and its number stays
    // small. A single wrap is enough for steps under a full turn; 725 would become 365 and then be
    // held at 360.
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return std::clamp(angle, min, max);
}

float orbitSpeedFactor(float pad)
{
    const InputState device = inputState();
    return device == InputState::Joystick || device == InputState::Touch ? pad : MouseSpeed;
}

// Both the orbit and the scripted moves ask this, with opposite answers, so a fixed shot does not
// start while place() would overwrite its pose.
bool underControl(GameState state)
{
    return state == GameState::Playing || state == GameState::Action;
}

}

void Tarsel_PlayerCamera::CameraSettings::describe(engine::Type<CameraSettings>& type)
{
    type.field("Target", &CameraSettings::Target);
    type.field("TargetHeight", &CameraSettings::TargetHeight);
    type.field("Distance", &CameraSettings::Distance);
    type.field("Smoothing", &CameraSettings::Smoothing);
    type.field("HorizontalSpeed", &CameraSettings::HorizontalSpeed);
    type.field("VerticalSpeed", &CameraSettings::VerticalSpeed);
    type.field("VerticalMin", &CameraSettings::VerticalMin);
    type.field("VerticalMax", &CameraSettings::VerticalMax);
    type.field("Layers", &CameraSettings::Layers);
}

void Tarsel_PlayerCamera::CameraStyleData::describe(engine::Type<CameraStyleData>& type)
{
    type.field("Name", &CameraStyleData::Name);
    type.field("Vertical", &CameraStyleData::Vertical);
    type.field("Horizontal", &CameraStyleData::Horizontal);
    type.field("Distance", &CameraStyleData::Distance);
    type.field("Rotation", &CameraStyleData::Rotation);
    type.field("DOF_Focus_Distance", &CameraStyleData::DOF_Focus_Distance);
    type.field("DOF_FStop", &CameraStyleData::DOF_FStop);
}

void Tarsel_PlayerCamera::describe(engine::Type<Tarsel_PlayerCamera>& type)
{
    type.field("Settings", &Tarsel_PlayerCamera::Settings);
    type.field("Styles", &Tarsel_PlayerCamera::Styles);
    type.field("Style", &Tarsel_PlayerCamera::Style);
    type.field("AimTargetDist", &Tarsel_PlayerCamera::AimTargetDist);
    type.field("FreeCameraEnabled", &Tarsel_PlayerCamera::FreeCameraEnabled);
    type.readable("CameraX", &Tarsel_PlayerCamera::x);
    type.readable("CameraY", &Tarsel_PlayerCamera::y);
    type.readable("Distance", &Tarsel_PlayerCamera::currentDistance);
    type.readable("Obstructed", &Tarsel_PlayerCamera::obstructed);
    type.readable("IsRepositioning", &Tarsel_PlayerCamera::isRepositioning);
    type.method("RestoreExposure", &Tarsel_PlayerCamera::RestoreExposure);
    type.method("SetManualRotation", &Tarsel_PlayerCamera::SetManualRotation);
}

void Tarsel_PlayerCamera::onCreate()
{
    Instance = *this;
    camera_ = get<engine::Camera>();
    blur_ = get<engine::BlurEffect>();
    AimTarget = engine::createObject("AimTarget");
    autoAim_ = get<Tarsel_AutoAim>();
    if (autoAim_)
        autoAim_->SetTargetAim(AimTarget);
}

void Tarsel_PlayerCamera::onDestroy()
{
    // A camera made later has already taken over Instance, and destroying the older one must not
    // clear it.
    if (Instance.get() == this)
        Instance = nullptr;
    destroy(AimTarget);
}

engine::Ref<engine::Object> Tarsel_PlayerCamera::TCamera() const
{
    return object();
}

void Tarsel_PlayerCamera::onFirstFrame()
{
    // Both distances start at the goal, so the first placed frame does not zoom out from 0.
    const CameraStyleData* style = entryAt(Styles, Style);
    currentDistance = desiredDistance = Settings.Distance + (style ? style->Distance : 0);
    // The view starts in its style's place, not eased out from the middle of the player.
    if (style)
        offset = finalOffset = {style->Horizontal, style->Vertical, 1};
    states_ = System::Tarsel_SystemStates::Instance;
    CheckPortProcessProfile();
}

// Run before each update, because the singletons may appear after the camera; the empty references
// are looked up again until found. The call that fills in the target still returns false, so the
// work begins with the next one.
bool Tarsel_PlayerCamera::guard()
{
    if (!System::Tarsel_ProfileManager::Instance)
        return false;
    if (!player_)
        player_ = Tarsel_PlayerControl::Instance;
    if (!states_)
        states_ = System::Tarsel_SystemStates::Instance;
    if (!player_ || !states_)
        return false;
    if (!Settings.Target) {
        Settings.Target = player_->object();
        return false;
    }
    return true;
}

void Tarsel_PlayerCamera::onFrame()
{
    if (!guard())
        return;
    if (FreeCameraEnabled)
        freeCamera();
    else if (_canControl)
        selectStyle();
}

void Tarsel_PlayerCamera::selectStyle()
{
    const PlayerStates& states = player_->PStates;
    const auto& physics = player_->PPhysics;
    // Holding the button is not enough: without a vertical speed above 0 the style stays Walking.
    const bool running = (states.CanRun || states.CanJog) && !states.IsUsingAmulet && states.IsRunningButton && physics
        && physics->CurrentVerticalSpeed() > 0;
    StyleIndex style = StyleIndex::Walking;
    // The order is the priority. Seated beats all the rest, and a player who runs with the
    // flashlight on gets the Flashlight style, not Running.
    if (states.IsSitted)
        style = StyleIndex::Seated;
    else if (states.IsUsingAmulet)
        style = StyleIndex::Amulet;
    else if (states.IsUsingFlashLightZoom)
        style = StyleIndex::Zoom;
    else if (states.IsUsingFlashLight)
        style = StyleIndex::Flashlight;
    else if (running)
        style = StyleIndex::Running;
    // The number indexes Styles directly, so the enum and the authored list must keep the same
    // order.
    Style = static_cast<int>(style);
}

void Tarsel_PlayerCamera::onPhysicsStep()
{
    if (!guard() || !_canControl || FreeCameraEnabled)
        return;
    orbit();
}

void Tarsel_PlayerCamera::orbit()
{
    const float factor = orbitSpeedFactor(PadSpeed);
    // Read again at each step, so a change in the options works at once. With a sensitivity of 2
    // on a gamepad the speed is 2 * 25 = 50, and a fully held stick turns the view 50 degrees in a
    // second.
    if (const System::Tarsel_ProfileCfg* settings = liveSettings()) {
        Settings.HorizontalSpeed = settings->CameraXSensitivity * factor;
        Settings.VerticalSpeed = settings->CameraYSensitivity * factor;
        invertX = settings->InvertCameraX;
        invertY = settings->InvertCameraY;
    }
    inputV = input().axis("Camera Vertical") * (invertY ? -1.0f : 1.0f);
    inputH = input().axis("Camera Horizontal") * (invertX ? -1.0f : 1.0f);
    const float step = engine::Clock::PhysicsStep;
    y -= inputV * Settings.VerticalSpeed * step;
    // place() subtracts x from the style's base yaw, so the two minus signs cancel: an input that
    // lowers x by 3 raises the yaw by 3 degrees.
    x -= inputH * Settings.HorizontalSpeed * step;
    y = clampAngle(y, Settings.VerticalMin, Settings.VerticalMax);
    x = clampAngle(x, -360, 360);
}

// The order matters. testControl() sets the flags the later steps read; place() writes a fresh
// pose, so while it runs the shake of one frame does not add to that of the last; the auto aim
// then measures from the final view and can override the aim point that place() has just eased.
void Tarsel_PlayerCamera::onLateFrame()
{
    if (!guard())
        return;
    testControl();
    if (_canControl && !FreeCameraEnabled)
        place();
    shake();
    if (autoAim_)
        autoAim_->PostLateUpdate();
    easeDepthOfField();
    chromaticAberration();
    blur();
}

void Tarsel_PlayerCamera::easeDepthOfField()
{
    const CameraStyleData* style = entryAt(Styles, Style);
    if (!_profile || !_profile->depthOfField || !_canControl || !style)
        return;
    // With Smoothing 3 and a frame of 0.02 seconds, t is 0.06: a focus distance of 0 heading for 5
    // becomes 0.3. SetDOFSettings() stores the result, which is the next frame's starting point.
    const float t = engine::deltaTime() * Settings.Smoothing;
    // Unclamped, as the easing of the style's focus has always been.
    if (_dofDist != style->DOF_Focus_Distance || _dofFstop != style->DOF_FStop)
        SetDOFSettings(
            _dofDist + (style->DOF_Focus_Distance - _dofDist) * t, _dofFstop + (style->DOF_FStop - _dofFstop) * t);
}

void Tarsel_PlayerCamera::chromaticAberration()
{
    if (!_profile || !_profile->chromaticAberration || !_canControl || !underControl(states_->CurrentState))
        return;
    const float dt = engine::deltaTime();
    float& intensity = _profile->aberrationIntensity;
    // Fades in over one second and out over two thirds of a second, held between 0 and 1.
    intensity = player_->PStates.IsUsingAmulet ? std::min(1.0f, intensity + dt) : std::max(0.0f, intensity - 1.5f * dt);
}

void Tarsel_PlayerCamera::blur()
{
    constexpr float Rate = 40; ///< iterations a second
    constexpr float Most = 10;
    if (!blur_)
        return;
    const float dt = engine::deltaTime();
    // The count takes a quarter of a second to climb to 10 or fall to 0, and the effect is
    // switched off only once it has reached 0. It is kept as a float because a frame of 0.01
    // seconds adds just 0.4, which whole numbers would lose.
    if (_canBlur) {
        if (!blur_->enabled()) {
            blur_->setEnabled(true);
            blurIterations = 0;
        }
        blurIterations = blurIterations > Most - 1 ? Most : blurIterations + Rate * dt;
    } else if (blur_->enabled()) {
        blurIterations -= Rate * dt;
        if (blurIterations <= 0) {
            blurIterations = 0;
            blur_->setEnabled(false);
        }
    }
    blur_->iterations = static_cast<int>(blurIterations);
}

void Tarsel_PlayerCamera::testControl()
{
    const GameState state = states_->CurrentState;
    _canControl = underControl(state);
    _canBlur = !_canControl
        && (state == GameState::GameOverMenu || state == GameState::ShowItem || state == GameState::Inventory);
}

// Builds the orbit's centre and the wanted pose, probes for walls between the two, and settles on
// a distance along the same direction. Without a style for the current index the camera keeps its
// last pose.
void Tarsel_PlayerCamera::place()
{
    const CameraStyleData* style = entryAt(Styles, Style);
    if (!style || !camera_)
        return;
    const float dt = engine::deltaTime();
    engine::Object& view = object();

    // The z of 1 makes the offset a direction measured in orbit distances. With no rotation, a
    // distance of 4 and a Horizontal of 0.5, the camera sits 2 units to the negative x side of the
    // centre and 4 behind it.
    finalOffset = {style->Horizontal, style->Vertical, 1};
    // An eased value only creeps toward its goal, so the last 0.001 is jumped.
    offset = engine::distance(offset, finalOffset) > 0.001f ? engine::lerp(offset, finalOffset, dt * Settings.Smoothing)
                                                            : finalOffset;
    desiredDistance = Settings.Distance + style->Distance;
    desiredRotation = engine::fromEuler(y + style->Rotation.y, style->Rotation.x - x, style->Rotation.z);

    const engine::Vec3 target = Settings.Target->position();
    targetPostion.x = target.x;
    targetPostion.z = target.z;
    // The sideways position follows the target exactly, while the height closes nine tenths of its
    // gap each frame, which softens steps and bumps: from 1 toward 2 it goes 1.9, then 1.99.
    targetPostion.y = engine::lerp(targetPostion.y, target.y + Settings.TargetHeight + offset.y, CentreHeightBlend);
    desiredPosition = targetPostion - desiredRotation * offset * desiredDistance;

    // Not the half-angle: content tuned at a field of view of 60 relies on these wide probes.
    const float nearClip = camera_->nearClip;
    rvd.z = nearClip;
    rvd.x = std::tan(camera_->fieldOfView / 0.56f) * nearClip;
    rvd.y = rvd.x / camera_->aspect();
    // Four corners around the wanted position and one point just behind it. The pose has not been
    // set yet, so the last point uses the view direction left by the previous frame.
    rvp = {
        desiredPosition + desiredRotation * engine::Vec3(-rvd.x, rvd.y, ProbeDepth),
        desiredPosition + desiredRotation * engine::Vec3(rvd.x, rvd.y, ProbeDepth),
        desiredPosition + desiredRotation * engine::Vec3(-rvd.x, -rvd.y, ProbeDepth),
        desiredPosition + desiredRotation * engine::Vec3(rvd.x, -rvd.y, ProbeDepth),
        desiredPosition - view.forward() * ProbeDepth,
    };

    obstructed = false;
    nearhit = 0;
    // One blocked probe is enough, so a wall that would cut only a corner of the view still pulls
    // the camera in. The nearest hit wins; 0 marks that none has been found yet.
    for (const engine::Vec3& point : rvp) {
        if (const auto hit = engine::physics().castLine(targetPostion, point, Settings.Layers)) {
            nearhit = nearhit == 0 ? hit->distance : std::min(nearhit, hit->distance);
            obstructed = true;
        }
    }
    // The probes can lie farther from the centre than the wanted distance, so a hit at 4.1 with a
    // distance of 4 must count as 4.
    nearhit = std::min(nearhit, desiredDistance);
    // Moving in is immediate, since easing would leave the camera inside the wall for some frames;
    // moving out is eased. At a distance of 4, a hit at 2.5 gives 2.5 at once; if the hit then
    // moves to 3.5, a frame of 0.02 seconds with Smoothing 3 gives only 2.56.
    if (!obstructed)
        currentDistance = engine::lerp(currentDistance, desiredDistance, dt * Settings.Smoothing);
    else if (nearhit > currentDistance)
        currentDistance = engine::lerp(currentDistance, nearhit, dt * Settings.Smoothing);
    else
        currentDistance = nearhit;

    // The distance scales the whole offset, so the sideways shift shrinks along with it when a
    // wall pushes the camera in.
    currentPosition = targetPostion - desiredRotation * offset * currentDistance;
    view.setPose(currentPosition, desiredRotation);
    if (AimTarget) {
        // Taken after the pose is set, so the point belongs to this frame's view. The easing makes
        // it trail behind quick turns.
        const engine::Vec3 centre = camera_->viewportToWorld({0.5f, 0.5f, AimTargetDist});
        AimTarget->setPosition(engine::lerp(AimTarget->position(), centre, dt * AimEasing));
    }
}

void Tarsel_PlayerCamera::ShakeCamera(float power, float duration)
{
    // The starting values are kept because the fade is a fraction of them. A new call replaces a
    // running shake rather than adding to it, and a duration of 0 or less ends it.
    shakePower = shakeStartPower = power;
    shakeTime = shakeStartTime = duration;
}

void Tarsel_PlayerCamera::shake()
{
    if (shakeTime <= 0)
        return;
    engine::Random& dice = engine::random();
    engine::Vec3 r;
    // Draws again until the point falls inside the unit sphere, so no direction is favoured as the
    // corners of the cube would be.
    do
        r = {dice.range(-1.0f, 1.0f), dice.range(-1.0f, 1.0f), dice.range(-1.0f, 1.0f)};
    while (engine::length(r) > 1);
    r *= shakePower;
    // Fades in a straight line: power 2 over 1 second has 0.5 left when 0.25 seconds remain. The
    // division is sound because shakeTime above 0 means the shake began with a duration above 0.
    // The new power is used from the next frame.
    shakePower = shakeTime / shakeStartTime * shakeStartPower;
    shakeTime -= engine::deltaTime();
    object().setEuler(object().euler() + engine::Vec3(r.x, r.y, 0));
}

void Tarsel_PlayerCamera::freeCamera()
{
    // Unlike in the orbit, touch gets the mouse factor here, and the inversion settings are not
    // applied.
    const float factor = inputState() == InputState::Joystick ? FreePadSpeed : MouseSpeed;
    if (const System::Tarsel_ProfileCfg* settings = liveSettings()) {
        Settings.HorizontalSpeed = settings->CameraXSensitivity * factor;
        Settings.VerticalSpeed = settings->CameraYSensitivity * factor;
    }
    engine::Object& view = object();
    // The physics step's length, although this runs each frame.
    const float step = engine::Clock::PhysicsStep;
    const engine::Vec3 euler = view.localEuler();
    // The roll is written as 0, so any tilt left by a style is dropped.
    view.setLocalEuler({euler.x - input().axis("Camera Vertical") * Settings.VerticalSpeed * step,
        euler.y + input().axis("Camera Horizontal") * Settings.HorizontalSpeed * step, 0});
    const float dt = engine::deltaTime();
    view.translate(view.forward() * FreeFlight * input().axis("Move Vertical") * dt, engine::Space::World);
    view.translate(view.right() * FreeFlight * input().axis("Move Horizontal") * dt, engine::Space::World);
}

void Tarsel_PlayerCamera::GoToPosition(engine::Ref<engine::Object> pos)
{
    if (!underControl(gameState()))
        start(cutTo(std::move(pos)));
}

void Tarsel_PlayerCamera::GoToPosition(engine::Ref<engine::Object> pos, float sec)
{
    if (!underControl(gameState()))
        start(easeTo(std::move(pos), sec, nullptr, {}, false));
}

void Tarsel_PlayerCamera::GoToPosition(
    engine::Ref<engine::Object> pos, float sec, engine::Ref<engine::Component> obj, std::string finishMethod)
{
    if (!underControl(gameState()))
        start(easeTo(std::move(pos), sec, std::move(obj), std::move(finishMethod), true));
}

engine::Routine Tarsel_PlayerCamera::cutTo(engine::Ref<engine::Object> pos)
{
    // Waits until the late frame is over, then tests the reference. The routines take their
    // parameters by value, since references could dangle once the caller has returned.
    co_await engine::endOfFrame();
    if (pos)
        object().setPose(pos->position(), pos->rotation());
}

// Shared by both eased moves; callsBack chooses whether the end is reported to a component or
// returns the game to Playing. Without a target it ends at once, and neither happens.
engine::Routine Tarsel_PlayerCamera::easeTo(engine::Ref<engine::Object> pos, float sec,
    engine::Ref<engine::Component> obj, std::string finishMethod, bool callsBack)
{
    if (!pos)
        co_return;
    isRepositioning = true;
    // The goal is read once, so an object that moves afterwards is not followed.
    const engine::Vec3 goalPosition = pos->position();
    const engine::Quat goalRotation = pos->rotation();
    float budget = MoveBudget;
    engine::Object& view = object();
    // Each frame covers a share of what is left, so a move of 10 units settles in about 1.5
    // seconds. The budget ends moves that would not settle in time, and the pose set after the
    // loop makes the arrival exact either way.
    do {
        const float dt = engine::deltaTime();
        view.setPose(engine::lerp(view.position(), goalPosition, dt * MoveEasing),
            engine::lerp(view.rotation(), goalRotation, dt * MoveEasing));
        budget -= dt;
        const bool reached = engine::angle(view.rotation(), goalRotation) <= Settled
            && engine::distance(view.position(), goalPosition) <= Settled;
        co_await engine::endOfFrame();
        if (reached)
            break;
    } while (budget > 0);
    view.setPose(goalPosition, goalRotation);

    if (callsBack) {
        if (sec > 0)
            co_await engine::seconds(sec);
        // The call is only scheduled here, and the flag below is cleared before it runs, so the
        // called method no longer sees the camera as repositioning.
        if (obj)
            obj->callLater(finishMethod, CallBack);
    } else if (sec > 0) {
        // With 0 seconds the game state is left as it was, for the caller to change.
        co_await engine::seconds(sec);
        setGameState(GameState::Playing);
    }
    // Cleared after the wait as well as the move, so those who poll it also sit through the hold
    // time.
    isRepositioning = false;
}

void Tarsel_PlayerCamera::CheckPortProcessProfile()
{
    if (_profile)
        return;
    if (const auto effects = get<engine::PostProcessing>())
        _profile = effects->profile;
    // Only a warning: the code that uses the profile tests it first, so the camera runs on without
    // these effects.
    if (!_profile)
        engine::logWarning("WARNING :: Post Process Profile is null");
}

void Tarsel_PlayerCamera::SetDOFSettings(float distance, float aperture)
{
    if (!_profile)
        return;
    _profile->focusDistance = distance;
    _profile->aperture = aperture;
    // The easing starts from these copies, so values set by a script during a scene glide back to
    // the style's once control returns.
    _dofDist = distance;
    _dofFstop = aperture;
}

void Tarsel_PlayerCamera::SetExposure(float exposure, engine::Ref<engine::Component> obj, std::string finishMethod)
{
    start(waitExposure(exposure, std::move(obj), std::move(finishMethod)));
}

engine::Routine Tarsel_PlayerCamera::waitExposure(
    float exposure, engine::Ref<engine::Component> obj, std::string finishMethod)
{
    if (_profile) {
        // From 0.5 to 3 the steps are 1.5, 2.5 and 3, one a frame whatever its length. An exposure
        // already at or above the goal is left alone, since this only raises.
        for (float t = _profile->exposure; t < exposure;) {
            t = std::min(exposure, t + 1);
            _profile->exposure = t;
            co_await engine::endOfFrame();
        }
    }
    // Scheduled even when there is no profile, so a script waiting for the fade does not hang.
    if (obj)
        obj->callLater(finishMethod, CallBack);
}

void Tarsel_PlayerCamera::RestoreExposure()
{
    if (_profile && liveSettings())
        _profile->exposure = liveSettings()->Brightness;
}

}
