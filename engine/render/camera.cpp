/*
 * Turns a camera's settings and its object's pose into matrices and into conversions between world
 * and viewport. Enabled cameras register with the scenery, where main() looks for one. The
 * viewport conversions share halfViewAt(), which in turn takes the aspect from the display.
 */
#include "engine/render/camera.hpp"

#include "engine/render/display.hpp"
#include "engine/render/scenery.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

constexpr std::string_view MainCameraTag = "MainCamera";

}

void Camera::describe(Type<Camera>& type)
{
    type.field("FieldOfView", &Camera::fieldOfView);
    type.field("Orthographic", &Camera::orthographic);
    type.field("OrthographicSize", &Camera::orthographicSize);
    type.field("NearClip", &Camera::nearClip);
    type.field("FarClip", &Camera::farClip);
    type.field("Layers", &Camera::layers);
    type.field("Clear", &Camera::clear);
    type.field("Background", &Camera::background);
    type.field("Order", &Camera::order);
}

Ref<Camera> Camera::main()
{
    Ref<Camera> tagged;
    Ref<Camera> clearing;
    scenery().cameras.forEach([&](Camera& camera) {
        // The tests for null keep the first match of each kind while the loop runs on.
        if (!tagged && camera.hasTag(MainCameraTag))
            tagged = camera;
        if (!clearing && camera.clear == Clear::Background)
            clearing = camera;
    });
    return tagged ? tagged : clearing;
}

float Camera::aspect() const
{
    const Vec2 size = display().size();
    // A height of zero yields a square view instead of a division by zero.
    return size.y > 0 ? size.x / size.y : 1;
}

Vec2 Camera::halfViewAt(float depth) const
{
    // An orthographic view is equally large at every depth. In perspective, 60 degrees at depth 10
    // gives 10 * tan(30°), about 5.77.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(toRadians(fieldOfView) / 2);
    return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::viewportToWorld(Vec3 point) const
{
    const Vec2 half = halfViewAt(point.z);
    // Maps 0..1 to -1..1 before scaling, so 0.5 falls on the view's axis.
    const Vec3 local{(2 * point.x - 1) * half.x, (2 * point.y - 1) * half.y, point.z};
    return object().position() + object().rotation() * local;
}

Vec3 Camera::worldToViewport(Vec3 point) const
{
    // For a unit quaternion the conjugate is the inverse rotation.
    const Vec3 local = glm::conjugate(object().rotation()) * (point - object().position());
    const Vec2 half = halfViewAt(local.z);
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Mat4 Camera::viewMatrix() const
{
    // The camera's pose without its scale, inverted.
    return glm::mat4_cast(glm::conjugate(object().rotation())) * glm::translate(Mat4(1), -object().position());
}

Mat4 Camera::projectionMatrix() const
{
    if (orthographic) {
        const Vec2 half = halfViewAt(0);
        // Left-handed, with depth from -1 to 1, as in the perspective case.
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(toRadians(fieldOfView), aspect(), nearClip, farClip);
}

void Camera::onEnable()
{
    scenery().cameras.add(*this);
}

void Camera::onDisable()
{
    scenery().cameras.remove(*this);
}

}
