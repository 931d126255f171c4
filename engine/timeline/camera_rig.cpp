/*
 * Works out what a camera sees from virtual cameras. During a frame, show collects weighted shots;
 * takeView then blends them, fills any weight left over, moves the rig's object and forgets the
 * shots. Virtual cameras and rigs are listed with the timeline system while they are enabled,
 * which is how a favourite is found when the shots do not fill the view.
 */
#include "engine/timeline/camera_rig.hpp"

#include "engine/content/type.hpp"
#include "engine/math/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/timeline/timeline_system.hpp"

namespace engine {
namespace {

// Far apart, so that the three angles swing independently; off whole numbers, where the noise is 0.
constexpr Vec3 NoiseRows{0.5f, 17.5f, 41.5f};

struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
    float weight = 0;

    /// Blends in another view, which then makes up `weight` of all that has been added.
    void add(Vec3 otherPosition, Quat otherRotation, float otherFieldOfView, float otherWeight)
    {
        if (otherWeight <= 0)
            return;
        // A running average: with weights 0.25 and 0.75, the first view has a share of 1 and
        // replaces the zeros, and the second has a share of 0.75. Weights that sum to more than 1
        // are thereby scaled down.
        weight += otherWeight;
        const float share = otherWeight / weight;
        position = lerp(position, otherPosition, share);
        rotation = slerp(rotation, otherRotation, share);
        fieldOfView = lerp(fieldOfView, otherFieldOfView, share);
    }

    void add(const VirtualCamera& camera, float cameraWeight)
    {
        add(camera.object().position(), camera.viewRotation(), camera.FieldOfView, cameraWeight);
    }
};

}

void CameraNoise::describe(Type<CameraNoise>& type)
{
    type.field("AmplitudeGain", &CameraNoise::AmplitudeGain);
    type.field("FrequencyGain", &CameraNoise::FrequencyGain);
    type.field("Angles", &CameraNoise::Angles);
    type.field("Frequency", &CameraNoise::Frequency);
}

Quat CameraNoise::shake() const
{
    if (!isLive() || AmplitudeGain == 0)
        return Quat();
    const Vec3 swing{
        noise(Vec2(phase_, NoiseRows.x)), noise(Vec2(phase_, NoiseRows.y)), noise(Vec2(phase_, NoiseRows.z))};
    return fromEuler(Angles * swing * AmplitudeGain);
}

void CameraNoise::onLateFrame()
{
    // Adding up the phase, rather than multiplying the time by the frequency, keeps the shake from
    // jumping when a gain changes.
    phase_ += deltaTime() * Frequency * FrequencyGain;
}

void VirtualCamera::describe(Type<VirtualCamera>& type)
{
    type.field("FieldOfView", &VirtualCamera::FieldOfView);
    type.field("Priority", &VirtualCamera::Priority);
    type.field("LookAt", &VirtualCamera::LookAt);
    type.field("LookOffset", &VirtualCamera::LookOffset);
}

Quat VirtualCamera::viewRotation() const
{
    Quat rotation = object().rotation();
    if (LookAt) {
        const Vec3 toTarget = LookAt->position() + LookOffset - object().position();
        // A target at the camera's own position gives no direction, so the object's rotation
        // stands.
        if (glm::length(toTarget) > 0)
            rotation = lookRotation(toTarget);
    }
    // Multiplied on the right, the shake turns about the view's own axes.
    if (const Ref<CameraNoise> noise = get<CameraNoise>())
        rotation = rotation * noise->shake();
    return rotation;
}

void VirtualCamera::onEnable()
{
    timelines().cameras.add(*this);
}

void VirtualCamera::onDisable()
{
    timelines().cameras.remove(*this);
}

void CameraRig::show(VirtualCamera& camera, float weight)
{
    if (isLive() && weight > 0)
        shots_.push_back({camera, weight});
}

void CameraRig::onEnable()
{
    timelines().rigs.add(*this);
}

void CameraRig::onDisable()
{
    timelines().rigs.remove(*this);
    shots_.clear();
}

void CameraRig::takeView()
{
    // A shot whose camera has gone by now counts for nothing, and its weight goes to the fallback.
    float shown = 0;
    for (const Shot& shot : shots_)
        shown += shot.camera ? shot.weight : 0;

    const Ref<Camera> camera = get<Camera>();
    View view;
    // A single shot of 0.25 leaves 0.75 to the favourite. Without a favourite, the rig's present
    // pose takes that part; without shots either, the weight stays 0 and the pose is left alone.
    if (shown < 1) {
        if (const VirtualCamera* favourite = timelines().favourite())
            view.add(*favourite, 1 - shown);
        else if (!shots_.empty())
            view.add(object().position(), object().rotation(), camera ? camera->fieldOfView : 0, 1 - shown);
    }
    for (const Shot& shot : shots_) {
        if (shot.camera)
            view.add(*shot.camera, shot.weight);
    }
    shots_.clear();
    if (view.weight <= 0)
        return;
    object().setPose(view.position, view.rotation);
    if (camera)
        camera->fieldOfView = view.fieldOfView;
}

}
