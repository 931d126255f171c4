/*
 * Draws a light's glow by stretching a ready-made shape to the light's range and angle and
 * queueing it as a beam. The component is listed among the scenery's beams only between onEnable
 * and onDisable.
 */
#include "engine/render/volumetric_light.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/render/light.hpp"
#include "engine/render/scenery.hpp"
#include "engine/render/shapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void VolumetricLight::describe(Type<VolumetricLight>& type)
{
    type.field("Density", &VolumetricLight::density);
    type.field("Reach", &VolumetricLight::reach);
}

void VolumetricLight::submit(DrawQueue& queue) const
{
    const Ref<Light> light = get<Light>();
    if (!light || !light->isLive() || light->kind == Light::Kind::Directional || !queue.seesLayer(object().layer()))
        return;
    const bool halo = light->kind == Light::Kind::Point;
    Mesh& mesh = halo ? halo_ : cone_;
    // Each shape is built once and kept; later changes to the light alter only the matrix and the
    // colour.
    if (mesh.vertices().empty()) {
        const MeshData data = glowShape(halo);
        mesh.set(data.vertices, data.triangles);
    }

    const float length = std::max(light->range * reach, 0.01f);
    // With a range of 10 and a reach of 0.6 the length is 6: a halo gets radius 3, a 90 degree
    // cone 6 * tan(45°) = 6. The clamp stops short of 180 degrees, where the tangent runs off to
    // infinity.
    const float radius =
        halo ? length / 2 : length * std::tan(toRadians(std::clamp(light->spotAngle, 1.0f, 170.0f)) / 2);
    const Mat4 matrix = glm::translate(Mat4(1), object().position()) * glm::mat4_cast(object().rotation())
        * glm::scale(Mat4(1), halo ? Vec3(radius) : Vec3(radius, radius, length));
    if (!queue.mayShow(mesh.bounds(), matrix))
        return;
    const Color glow = light->color * (light->intensity * density);
    queue.add(mesh, 0, matrix, nullptr, glow.withAlpha(1), object().layer(), false, {DrawLook::Kind::Beam});
}

void VolumetricLight::onEnable()
{
    scenery().beams.add(*this);
}

void VolumetricLight::onDisable()
{
    scenery().beams.remove(*this);
}

}
