#include "engine/navigation/nav_agent.hpp"

#include "engine/content/type.hpp"
#include "engine/navigation/nav_mesh.hpp"

namespace engine {

namespace {

/// Corners nearer than this, seen from above, give no heading.
constexpr float Overhead = 1e-3f;
/// How far past the stopping distance a step goes, so that it ends within it however the sums round.
constexpr float Settle = 1e-3f;

void turnTowards(Object& object, Vec3 heading, float mostDegrees)
{
    const float wanted = signedAngle(flattened(object.forward()), heading, Up);
    object.setRotation(angleAxis(std::clamp(wanted, -mostDegrees, mostDegrees), Up) * object.rotation());
}

}

struct Route {
    NavPoint at; ///< the simulated position, with its polygon while it is on a mesh
    NavPoint goal; ///< the point of the mesh nearest to the destination
    NavCorridor corridor;
    Vec3 placed; ///< where the object was when the agent last moved it
};

NavAgent::NavAgent()
    : route_(std::make_unique<Route>())
{
}

NavAgent::~NavAgent() = default;

void NavAgent::describe(Type<NavAgent>& type)
{
    type.field("Speed", &NavAgent::Speed);
    type.field("TurnSpeed", &NavAgent::TurnSpeed);
    type.field("StoppingDistance", &NavAgent::StoppingDistance);
    type.field("MovesObject", &NavAgent::MovesObject);
    type.field("TurnsObject", &NavAgent::TurnsObject);
    type.readable("OnMesh", &NavAgent::isOnMesh);
    type.readable("Destination", &NavAgent::destination);
    type.readable("RemainingDistance", &NavAgent::remainingDistance);
    type.readable("DesiredVelocity", &NavAgent::desiredVelocity);
    type.readable("SimulatedPosition", &NavAgent::simulatedPosition);
}

bool NavAgent::isOnMesh()
{
    return locate() != nullptr;
}

bool NavAgent::setDestination(Vec3 target)
{
    const std::shared_ptr<NavMesh> mesh = locate();
    if (!mesh)
        return false;
    destination_ = target;
    const std::optional<NavPoint> goal = mesh->nearest(target);
    route_->goal = goal.value_or(NavPoint());
    route_->corridor.polygons.clear();
    if (goal)
        mesh->plan(route_->at, *goal, route_->corridor);
    mesh->corners(route_->at.position, route_->corridor, path_);
    return path_.status != NavPath::Status::None;
}

void NavAgent::clearPath()
{
    path_.status = NavPath::Status::None;
    path_.corners.clear();
    route_->corridor.polygons.clear();
}

Vec3 NavAgent::desiredVelocity() const
{
    if (!isLive() || remainingDistance() <= StoppingDistance)
        return {};
    for (std::size_t i = 1; i < path_.corners.size(); ++i) {
        const Vec3 ahead = flattened(path_.corners[i] - path_.corners.front());
        if (length(ahead) > Overhead)
            return normalized(ahead) * Speed;
    }
    return {};
}

Vec3 NavAgent::simulatedPosition()
{
    return route_->at.position;
}

void NavAgent::setSimulatedPosition(Vec3 position)
{
    if (!isLive())
        return;
    const std::shared_ptr<NavMesh> mesh =
        mesh_.expired() && path_.status != NavPath::Status::None ? locate() : mesh_.lock();
    const std::optional<NavPoint> point = mesh ? mesh->nearest(position) : std::nullopt;
    if (!point) {
        // Off the mesh that it knew: it looks for one afresh when next asked.
        route_->at = {0, position};
        mesh_.reset();
        clearPath();
        return;
    }
    route_->at = *point;
    follow(*mesh);
}

bool NavAgent::findPath(Vec3 target, NavPath& path)
{
    path = {};
    const std::shared_ptr<NavMesh> mesh = locate();
    const std::optional<NavPoint> goal = mesh ? mesh->nearest(target) : std::nullopt;
    if (goal) {
        NavCorridor corridor;
        mesh->plan(route_->at, *goal, corridor);
        mesh->corners(route_->at.position, corridor, path);
    }
    return path.status != NavPath::Status::None;
}

void NavAgent::onEnable()
{
    route_->at = {0, object().position()};
    route_->placed = route_->at.position;
    navigation().agents_.add(*this);
}

void NavAgent::onDisable()
{
    navigation().agents_.remove(*this);
    mesh_.reset();
    route_->at.polygon = 0;
    clearPath();
}

void NavAgent::advance(float seconds)
{
    if (MovesObject && object().position() != route_->placed)
        setSimulatedPosition(object().position());
    const std::shared_ptr<NavMesh> mesh = path_.status == NavPath::Status::None ? nullptr : locate();
    if (!mesh || path_.status == NavPath::Status::None || seconds <= 0)
        return;

    const Vec3 heading = desiredVelocity();
    // Each leg between corners is a straight slide over the surface.
    float step = std::min(Speed * seconds, remainingDistance() - StoppingDistance + Settle);
    for (std::size_t next = 1; step > 0 && next < path_.corners.size(); ++next) {
        const Vec3 leg = path_.corners[next] - route_->at.position;
        const float legLength = length(leg);
        const Vec3 target = legLength <= step ? path_.corners[next] : route_->at.position + leg * (step / legLength);
        step -= std::min(step, legLength);
        route_->at = mesh->move(route_->at, target, route_->corridor);
    }
    follow(*mesh);

    if (MovesObject) {
        object().setPosition(route_->at.position);
        route_->placed = object().position();
    }
    if (TurnsObject && heading != Vec3())
        turnTowards(object(), heading, TurnSpeed * seconds);
}

std::shared_ptr<NavMesh> NavAgent::locate()
{
    if (!isLive())
        return nullptr;
    std::shared_ptr<NavMesh> mesh = mesh_.lock();
    if (mesh && route_->at.polygon != 0)
        return mesh;
    // A mesh that went while the agent was on its way was built again, or is gone for good.
    const bool underway = !mesh && path_.status != NavPath::Status::None;
    if (!mesh) {
        route_->at.polygon = 0;
        clearPath();
    }
    mesh = navigation().meshAt(route_->at.position);
    mesh_ = mesh;
    if (mesh) {
        route_->at = *mesh->nearest(route_->at.position);
        if (underway)
            setDestination(destination_);
    }
    return mesh;
}

void NavAgent::follow(const NavMesh& mesh)
{
    if (path_.status == NavPath::Status::None)
        return;
    std::vector<NavPolygon>& polygons = route_->corridor.polygons;
    if (const auto here = std::ranges::find(polygons, route_->at.polygon); here != polygons.end())
        polygons.erase(polygons.begin(), here);
    else
        mesh.plan(route_->at, route_->goal, route_->corridor);
    mesh.corners(route_->at.position, route_->corridor, path_);
}

}
