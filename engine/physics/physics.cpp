/*
 * Owns the World, steps it in the Simulation stage and passes casts and layer queries on to it.
 * The layer rules are applied in the constructor, before the step is registered.
 */
#include "engine/physics/physics.hpp"

#include "engine/content/content.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/world.hpp"

namespace engine {

Physics::Physics()
    : world_(std::make_unique<World>())
{
    if (const Ref<PhysicsSettings> settings = content().resource<PhysicsSettings>("Physics")) {
        for (const PhysicsSettings::Separation& apart : settings->Apart) {
            for (int a = 0; a < LayerCount; ++a) {
                for (int b = 0; b < LayerCount; ++b) {
                    // A layer in both masks is also kept from itself: Layers {1, 2} with From {2}
                    // parts 1 from 2 and 2 from 2.
                    if (apart.Layers.contains(a) && apart.From.contains(b))
                        world_->setLayersCollide(a, b, false);
                }
            }
        }
    }
    Engine::current().on(Stage::Simulation, [this] { world_->step(); });
}

// Defined here because the header only declares World, and unique_ptr needs the whole type to
// delete it.
Physics::~Physics() = default;

std::optional<Hit> Physics::castRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers, Triggers triggers)
{
    return world_->castRay(origin, direction, distance, layers, triggers);
}

std::optional<Hit> Physics::castLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers)
{
    return world_->castRay(from, to - from, length(to - from), layers, triggers);
}

std::optional<Hit> Physics::castSphere(
    Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers, Triggers triggers)
{
    return world_->castSphere(origin, radius, direction, distance, layers, triggers);
}

bool Physics::layersCollide(int a, int b) const
{
    // A layer out of range collides with nothing, and the world is not asked.
    return a >= 0 && b >= 0 && a < LayerCount && b < LayerCount && world_->layersCollide(a, b);
}

void Physics::setLayersCollide(int a, int b, bool collide)
{
    world_->setLayersCollide(a, b, collide);
}

Physics& physics()
{
    return service<Physics>();
}

}
