#pragma once

#include "engine/navigation/navigation.hpp"

namespace engine {

struct Route;

/// Follows paths over the navigation mesh with a simulated position, which may carry its object along. It takes its
/// object's position when enabled and forgets its path when disabled. Off or off the mesh, it ignores every request.
class NavAgent : public Component {
public:
    float Speed = 3.5f;
    float TurnSpeed = 120; ///< degrees a second
    float StoppingDistance = 0;
    bool MovesObject = true;
    bool TurnsObject = true;

    NavAgent();
    ~NavAgent() override;
    static void describe(Type<NavAgent>& type);

    bool isOnMesh();

    /// Finds the path at once; a target that cannot be reached gives a partial one.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    void clearPath();
    /// From the simulated position onwards.
    const NavPath& path() const { return path_; }
    /// Along the path; infinite without one.
    float remainingDistance() const { return path_.length(); }
    /// Level, towards the next corner at full speed; zero within the stopping distance and without a path.
    Vec3 desiredVelocity() const;

    Vec3 simulatedPosition();
    /// Takes the nearest point of the mesh, and the path then leads on from there. Beyond the mesh, it takes the point
    /// itself and forgets its path.
    void setSimulatedPosition(Vec3 position);

    /// As Navigation::findPath from the simulated position; the agent's own path stays as it is.
    bool findPath(Vec3 target, NavPath& path);

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;
    void advance(float seconds);
    /// Its mesh, found from the simulated position when it has none yet; null off every mesh. On its way when its mesh
    /// was built again, it plans afresh to its destination on the new one.
    std::shared_ptr<NavMesh> locate();
    /// Brings the path up to the simulated position, or finds it anew when the position has left it.
    void follow(const NavMesh& mesh);

    std::weak_ptr<NavMesh> mesh_;
    std::unique_ptr<Route> route_;
    NavPath path_;
    Vec3 destination_;
};

}
