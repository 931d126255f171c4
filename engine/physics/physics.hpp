#pragma once

#include "engine/app/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"

#include <optional>

namespace engine {

class World;

inline const Vec3 Gravity{0, -9.81f, 0};

/// Whether a cast can hit trigger volumes.
enum class Triggers { Ignore, Hit };

struct Hit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0; ///< how far the ray, or the sphere's centre, went
};

/// Steps the simulation and answers casts. A cast sees every collider where its object is now, and gives the nearest
/// hit; it never hits a collider that it starts inside. Directions may have any length.
///
/// Which layers collide, and set off each other's triggers, is read from the manifest's resource "Physics", a
/// PhysicsSettings; a body collides by its own object's layer.
class Physics : public Service {
public:
    Physics();
    ~Physics() override;

    std::optional<Hit> castRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers = LayerMask::all(),
        Triggers triggers = Triggers::Ignore);
    std::optional<Hit> castLine(
        Vec3 from, Vec3 to, LayerMask layers = LayerMask::all(), Triggers triggers = Triggers::Ignore);
    std::optional<Hit> castSphere(Vec3 origin, float radius, Vec3 direction, float distance,
        LayerMask layers = LayerMask::all(), Triggers triggers = Triggers::Ignore);

    bool layersCollide(int a, int b) const;
    void setLayersCollide(int a, int b, bool collide);

    World& world() { return *world_; }

private:
    std::unique_ptr<World> world_;
};

Physics& physics();

}
