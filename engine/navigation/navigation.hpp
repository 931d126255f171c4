#pragma once

#include "engine/app/engine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/roster.hpp"

namespace engine {

class NavAgent;
class NavMesh;

struct NavPath {
    enum class Status {
        None,
        Partial, ///< it ends as near to the target as one can get
        Complete,
    };

    Status status = Status::None;
    std::vector<Vec3> corners; ///< from the start to the end

    /// Infinite without a path.
    float length() const;
};

/// Gives a scene its navigation mesh, which is built when first needed from the enabled solid colliders, on active
/// objects or not, that belong to no body and are InNavigation.
class NavSurface : public Component {
public:
    LayerMask Layers = LayerMask::all();
    float AgentRadius = 0.4f;
    float AgentHeight = 1.8f;
    float StepHeight = 0.3f;
    float MaxSlope = 45; ///< degrees
    float CellSize = 0.15f; ///< the finest detail that the mesh follows

    NavSurface();
    ~NavSurface() override;
    static void describe(Type<NavSurface>& type);

private:
    friend class Navigation;

    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<NavMesh> mesh_;
};

class Navigation : public Service {
public:
    Navigation();

    /// False, and no path, when either end is not on or beside a mesh. A partial path counts.
    bool findPath(Vec3 from, Vec3 to, NavPath& path);

private:
    friend class NavAgent;
    friend class NavSurface;

    /// Null when there is none on or beside the point.
    std::shared_ptr<NavMesh> meshAt(Vec3 point);

    Roster<NavSurface> surfaces_;
    Roster<NavAgent> agents_;
};

Navigation& navigation();

}
