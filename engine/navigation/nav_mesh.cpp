#include "engine/navigation/nav_mesh.hpp"

#include "engine/app/log.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <map>

namespace engine {

namespace {

static_assert(std::is_same_v<dtPolyRef, NavPolygon>);

constexpr int SearchNodes = 4096;
constexpr int LongestCorridor = 1024; ///< polygons
constexpr int MostCorners = 256;
constexpr int MostVisited = 64; ///< polygons crossed in one move
constexpr int CornersPerPolygon = 6;
constexpr int WalkableFlag = 1;

// Regions smaller than this are dropped, and those smaller than the second are merged into neighbours; in cells.
constexpr int SmallestRegion = 8 * 8;
constexpr int MergedRegion = 20 * 20;
constexpr float OutlineError = 1.3f; ///< in cells, how far an outline may stray from the walkable edge
constexpr float LongestEdge = 12; ///< metres
constexpr float HeightSamples = 6; ///< cells between the samples that give the surface its height

constexpr float FinestCell = 0.01f; ///< metres
constexpr long MostCells = 4096L * 4096; ///< seen from above, in a mesh's bounds

/// Points closer than this count as one when shapes are checked for being closed.
constexpr float Weld = 1e-4f;
/// A corner this near the one before it is left out of a path.
constexpr float SameCorner = 1e-3f;
constexpr float RoundingNoise = 1e-3f; ///< in cells

template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* held) const { Free(held); }
};

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Free>>;

const float* raw(const Vec3& point)
{
    return &point.x;
}

float* raw(Vec3& point)
{
    return &point.x;
}

/// Whether every edge meets a reversed twin: the triangles then wrap a volume, all wound the same way.
bool isClosed(std::span<const Vec3> shape)
{
    using Key = std::array<long, 3>;
    const auto key = [](Vec3 point) {
        const glm::vec<3, long> rounded = glm::round(point / Weld);
        return Key{rounded.x, rounded.y, rounded.z};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i + 2 < shape.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Key from = key(shape[i + corner]), to = key(shape[i + (corner + 1) % 3]);
            ++edges[{from, to}];
            --edges[{to, from}];
        }
    }
    return std::ranges::all_of(edges, [](const auto& edge) { return edge.second == 0; });
}

/// Positive when the triangles are wound anticlockwise seen from outside, as cross products go.
float signedVolume(std::span<const Vec3> shape)
{
    // Measured from a corner of the shape, which keeps the sums small wherever it lies.
    const Vec3 origin = shape.empty() ? Vec3() : shape.front();
    float volume = 0;
    for (std::size_t i = 0; i + 2 < shape.size(); i += 3)
        volume += dot(shape[i] - origin, cross(shape[i + 1] - origin, shape[i + 2] - origin));
    return volume / 6;
}

/// A length in cells, rounded down or up as it must be, but not for the rounding noise of the division.
int cellsBelow(float length, float cell)
{
    return static_cast<int>(std::floor(length / cell + RoundingNoise));
}

int cellsAbove(float length, float cell)
{
    return static_cast<int>(std::ceil(length / cell - RoundingNoise));
}

}

float NavPath::length() const
{
    if (status == Status::None)
        return Infinity;
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        total += distance(corners[i - 1], corners[i]);
    return total;
}

void NavGeometry::add(std::span<const Vec3> shape)
{
    const std::size_t whole = shape.size() - shape.size() % 3;
    const bool closed = isClosed(shape.first(whole));
    const bool inverted = closed && signedVolume(shape.first(whole)) < 0;
    for (std::size_t i = 0; i < whole; i += 3) {
        corners.insert(
            corners.end(), {shape[i], inverted ? shape[i + 2] : shape[i + 1], inverted ? shape[i + 1] : shape[i + 2]});
        twoSided.push_back(!closed);
    }
}

struct NavMesh::Detour {
    Owned<dtNavMesh, dtFreeNavMesh> mesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    dtQueryFilter filter;
    Vec3 reach; ///< half the size of the box searched for the nearest polygon
};

namespace {

/// The polygons of a mesh, before they are handed to Detour.
struct Outlines {
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
};

rcConfig configure(const NavSettings& settings)
{
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellSize / 2;
    config.walkableSlopeAngle = settings.maxSlope;
    config.walkableHeight = cellsAbove(settings.agentHeight, config.ch);
    config.walkableClimb = cellsBelow(settings.stepHeight, config.ch);
    config.walkableRadius = cellsAbove(settings.agentRadius, config.cs);
    config.maxEdgeLen = static_cast<int>(LongestEdge / config.cs);
    config.maxSimplificationError = OutlineError;
    config.minRegionArea = SmallestRegion;
    config.mergeRegionArea = MergedRegion;
    config.maxVertsPerPoly = CornersPerPolygon;
    config.detailSampleDist = HeightSamples * config.cs;
    config.detailSampleMaxError = config.ch;
    return config;
}

/// Voxelizes the triangles and traces the outlines of where an agent fits. False, and logged, when it cannot.
bool trace(const NavGeometry& geometry, rcConfig& config, Outlines& outlines)
{
    rcContext context(false);
    const int triangles = static_cast<int>(geometry.twoSided.size());
    const float flattest = std::cos(toRadians(config.walkableSlopeAngle));
    std::vector<unsigned char> areas(geometry.twoSided.size());
    for (int i = 0; i < triangles; ++i) {
        const Vec3* corner = &geometry.corners[3 * i];
        const Vec3 normal = normalized(cross(corner[1] - corner[0], corner[2] - corner[0]));
        const float upness = geometry.twoSided[i] ? std::abs(normal.y) : normal.y;
        areas[i] = upness > flattest ? RC_WALKABLE_AREA : RC_NULL_AREA;
    }

    const float* corners = raw(geometry.corners.front());
    rcCalcBounds(corners, 3 * triangles, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (long{config.width} * config.height > MostCells) {
        logError(
            "The navigation mesh would be {} by {} cells; give it a larger cell size", config.width, config.height);
        return false;
    }

    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const bool voxelized = solid && open
        && rcCreateHeightfield(
            &context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch)
        && rcRasterizeTriangles(&context, corners, areas.data(), triangles, *solid, config.walkableClimb);
    if (voxelized) {
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    }
    const bool traced = voxelized && contours && outlines.polygons && outlines.detail
        && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open)
        && rcErodeWalkableArea(&context, config.walkableRadius, *open) && rcBuildDistanceField(&context, *open)
        && rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea)
        && rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours)
        && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *outlines.polygons)
        && rcBuildPolyMeshDetail(&context, *outlines.polygons, *open, config.detailSampleDist,
            config.detailSampleMaxError, *outlines.detail);
    if (!traced)
        logError("The navigation mesh could not be built from {} triangles at a cell size of {}", triangles, config.cs);
    return traced;
}

/// Null when Detour refuses the polygons, as it does when there are more than a tile can number.
Owned<dtNavMesh, dtFreeNavMesh> assemble(const rcConfig& config, Outlines& outlines, const NavSettings& settings)
{
    rcPolyMesh& polygons = *outlines.polygons;
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = outlines.detail->meshes;
    params.detailVerts = outlines.detail->verts;
    params.detailVertsCount = outlines.detail->nverts;
    params.detailTris = outlines.detail->tris;
    params.detailTriCount = outlines.detail->ntris;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;
    Owned<dtNavMesh, dtFreeNavMesh> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return mesh;
}

}

NavMesh::NavMesh(const NavSettings& settings)
    : settings_(settings)
    , detour_(std::make_unique<Detour>())
{
    detour_->filter.setIncludeFlags(WalkableFlag);
    detour_->reach = {2 * settings.agentRadius, settings.agentHeight, 2 * settings.agentRadius};
}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavSettings& settings)
{
    std::shared_ptr<NavMesh> built(new NavMesh(settings));
    if (geometry.twoSided.empty())
        return built;
    if (!(settings.cellSize >= FinestCell)) {
        logError("A navigation mesh needs a cell size of {} or more, not {}", FinestCell, settings.cellSize);
        return built;
    }

    rcConfig config = configure(settings);
    Outlines outlines;
    if (!trace(geometry, config, outlines))
        return built;
    if (outlines.polygons->npolys == 0)
        return built;

    Owned<dtNavMesh, dtFreeNavMesh> mesh = assemble(config, outlines, settings);
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query(dtAllocNavMeshQuery());
    if (!mesh || !query || dtStatusFailed(query->init(mesh.get(), SearchNodes))) {
        logError("The navigation mesh has {} corners, more than it can number; give it a larger cell size",
            outlines.polygons->nverts);
        return built;
    }
    built->detour_->mesh = std::move(mesh);
    built->detour_->query = std::move(query);
    return built;
}

int NavMesh::polygonCount() const
{
    if (!detour_->mesh)
        return 0;
    const dtNavMesh& mesh = *detour_->mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<NavPoint> NavMesh::nearest(Vec3 point) const
{
    if (!detour_->query)
        return std::nullopt;
    dtPolyRef polygon = 0;
    NavPoint found;
    detour_->query->findNearestPoly(raw(point), raw(detour_->reach), &detour_->filter, &polygon, raw(found.position));
    if (polygon == 0)
        return std::nullopt;
    found.polygon = polygon;
    return found;
}

void NavMesh::plan(NavPoint from, NavPoint to, NavCorridor& corridor) const
{
    corridor.polygons.resize(LongestCorridor);
    int count = 0;
    const dtStatus status = !detour_->query
        ? DT_FAILURE
        : detour_->query->findPath(from.polygon, to.polygon, raw(from.position), raw(to.position), &detour_->filter,
            corridor.polygons.data(), &count, LongestCorridor);
    corridor.polygons.resize(dtStatusFailed(status) ? 0 : count);
    if (corridor.empty())
        return;
    corridor.partial = corridor.polygons.back() != to.polygon;
    corridor.end = to.position;
    if (corridor.partial)
        detour_->query->closestPointOnPoly(corridor.polygons.back(), raw(to.position), raw(corridor.end), nullptr);
}

void NavMesh::corners(Vec3 from, const NavCorridor& corridor, NavPath& path) const
{
    path.status = NavPath::Status::None;
    path.corners.clear();
    if (corridor.empty() || !detour_->query)
        return;
    std::array<Vec3, MostCorners> found;
    int count = 0;
    detour_->query->findStraightPath(raw(from), raw(corridor.end), corridor.polygons.data(),
        static_cast<int>(corridor.polygons.size()), raw(found.front()), nullptr, nullptr, &count, MostCorners);
    if (count == 0)
        return;
    path.status = corridor.partial ? NavPath::Status::Partial : NavPath::Status::Complete;
    path.corners.push_back(found.front());
    for (int i = 1; i < count; ++i) {
        if (distance(found[i], path.corners.back()) > SameCorner)
            path.corners.push_back(found[i]);
    }
}

NavPoint NavMesh::move(NavPoint from, Vec3 target, NavCorridor& corridor) const
{
    if (!detour_->query)
        return from;
    std::array<dtPolyRef, MostVisited> visited;
    int count = 0;
    NavPoint reached;
    detour_->query->moveAlongSurface(from.polygon, raw(from.position), raw(target), &detour_->filter,
        raw(reached.position), visited.data(), &count, MostVisited);
    if (count == 0)
        return from;
    reached.polygon = visited[count - 1];
    float height = 0;
    if (dtStatusSucceed(detour_->query->getPolyHeight(reached.polygon, raw(reached.position), &height)))
        reached.position.y = height;

    // The corridor now begins with the way back from where the move ended to the last polygon of it that was
    // crossed, and goes on from there as before.
    std::vector<NavPolygon>& polygons = corridor.polygons;
    for (int i = count - 1; i >= 0; --i) {
        const auto joined = std::ranges::find(polygons, visited[i]);
        if (joined == polygons.end())
            continue;
        polygons.erase(polygons.begin(), joined + 1);
        polygons.insert(polygons.begin(), visited.rend() - count, visited.rend() - i);
        return reached;
    }
    polygons.clear();
    return reached;
}

std::optional<NavPath> NavMesh::findPath(Vec3 from, Vec3 to) const
{
    const std::optional<NavPoint> start = nearest(from), end = nearest(to);
    if (!start || !end)
        return std::nullopt;
    NavCorridor corridor;
    plan(*start, *end, corridor);
    if (corridor.empty())
        return std::nullopt;
    NavPath path;
    corners(start->position, corridor, path);
    return path;
}

}
