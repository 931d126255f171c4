#include "engine/navigation/navigation.hpp"

#include "engine/content/type.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {

namespace {

/// The static solids of every loaded scene that the surface walks on.
NavGeometry gather(const NavSurface& surface)
{
    NavGeometry geometry;
    std::vector<Vec3> shape;
    scenes().search(Inactive::Include, [&](Object& object) {
        if (!surface.Layers.contains(object.layer()))
            return false;
        for (const Ref<Collider>& collider : object.getAll<Collider>()) {
            if (collider->enabled() && !collider->isTrigger() && collider->InNavigation && !collider->body()) {
                shape.clear();
                collider->appendTriangles(shape);
                geometry.add(shape);
            }
        }
        return false;
    });
    return geometry;
}

}

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

void NavSurface::describe(Type<NavSurface>& type)
{
    type.field("Layers", &NavSurface::Layers);
    type.field("AgentRadius", &NavSurface::AgentRadius);
    type.field("AgentHeight", &NavSurface::AgentHeight);
    type.field("StepHeight", &NavSurface::StepHeight);
    type.field("MaxSlope", &NavSurface::MaxSlope);
    type.field("CellSize", &NavSurface::CellSize);
}

void NavSurface::onEnable()
{
    navigation().surfaces_.add(*this);
}

void NavSurface::onDisable()
{
    navigation().surfaces_.remove(*this);
    mesh_.reset();
}

Navigation::Navigation()
{
    Engine::current().on(Stage::Navigation, [this] {
        const float seconds = deltaTime();
        agents_.forEach([&](NavAgent& agent) { guarded(&agent, "navigation", [&] { agent.advance(seconds); }); });
    });
}

bool Navigation::findPath(Vec3 from, Vec3 to, NavPath& path)
{
    path = {};
    const std::shared_ptr<NavMesh> mesh = meshAt(from);
    std::optional<NavPath> found = mesh ? mesh->findPath(from, to) : std::nullopt;
    if (found)
        path = std::move(*found);
    return path.status != NavPath::Status::None;
}

std::shared_ptr<NavMesh> Navigation::meshAt(Vec3 point)
{
    std::shared_ptr<NavMesh> found;
    surfaces_.forEach([&](NavSurface& surface) {
        if (found)
            return;
        if (!surface.mesh_) {
            const NavSettings settings{
                surface.AgentRadius, surface.AgentHeight, surface.StepHeight, surface.MaxSlope, surface.CellSize};
            surface.mesh_ = NavMesh::build(gather(surface), settings);
        }
        if (surface.mesh_->nearest(point))
            found = surface.mesh_;
    });
    return found;
}

Navigation& navigation()
{
    return service<Navigation>();
}

}
