/*
 * Holds a mesh's vertices, indices and parts, whether they come from a shape, a model file,
 * written content or code. All of these go through set, which checks the data before storing it.
 * Every edit ends in changed, which renews the bounds and marks the driver's copy stale, so that
 * Gpu sends the new data at the next draw.
 */
#include "engine/render/mesh.hpp"

#include "engine/render/model_file.hpp"
#include "engine/render/shapes.hpp"

namespace engine {

void Mesh::describe(Type<Mesh>& type)
{
    type.opensFiles(&Mesh::open);
    // Positions and uvs are read into lists of their own and joined into vertices by onLoaded;
    // indices and part starts go straight into their final fields.
    type.field("Vertices", &Mesh::writtenVertices_);
    type.field("Uvs", &Mesh::writtenUvs_);
    type.field("Triangles", &Mesh::triangles_);
    type.field("Parts", &Mesh::partStarts_);
    type.readable("VertexCount", [](const Mesh& mesh) { return static_cast<int>(mesh.vertices_.size()); });
}

std::vector<Vec3> Mesh::positions() const
{
    std::vector<Vec3> positions;
    positions.reserve(vertices_.size());
    for (const Vertex& vertex : vertices_)
        positions.push_back(vertex.position);
    return positions;
}

// A part ends where the next one starts, and the last at the end of the indices. With 12 indices
// and starts {0, 6}, part 0 is 0 to 5 and part 1 is 6 to 11. An unknown number gives an empty
// span.
std::span<const int> Mesh::part(int number) const
{
    if (number < 0 || number >= partCount())
        return {};
    const auto start = static_cast<std::size_t>(partStarts_[number]);
    const std::size_t end = number + 1 < partCount() ? partStarts_[number + 1] : triangles_.size();
    return std::span(triangles_).subspan(start, end - start);
}

// Everything is checked before anything is stored, so a throw leaves the mesh as it was. The spans
// must not point into this mesh's own vectors, which are overwritten here.
void Mesh::set(std::span<const Vertex> vertices, std::span<const int> triangles, std::span<const int> partStarts)
{
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("a mesh needs three indices for each triangle");
    const auto count = static_cast<int>(vertices.size());
    if (std::ranges::any_of(triangles, [&](int index) { return index < 0 || index >= count; }))
        throw std::invalid_argument(fmt::format("a triangle names a vertex beyond the {} there are", count));
    std::vector<int> starts(partStarts.begin(), partStarts.end());
    // The first part must start at 0, or the triangles before it would belong to none: {6} becomes
    // {0, 6}, and an empty list makes one part.
    if (starts.empty() || starts.front() != 0)
        starts.insert(starts.begin(), 0);
    // Equal starts, or a start at the very end, are allowed and give empty parts. A negative start
    // fails the order test, as it would follow the 0.
    if (!std::ranges::is_sorted(starts) || starts.back() > static_cast<int>(triangles.size())
        || std::ranges::any_of(starts, [](int start) { return start % 3 != 0; }))
        throw std::invalid_argument("a mesh's parts must start at triangles, in order");

    vertices_.assign(vertices.begin(), vertices.end());
    triangles_.assign(triangles.begin(), triangles.end());
    partStarts_ = std::move(starts);
    changed();
}

// Normals stay as they were; call recalculateNormals afterwards if the shape has changed.
void Mesh::setPositions(std::span<const Vec3> positions)
{
    if (positions.size() != vertices_.size())
        throw std::invalid_argument(
            fmt::format("expected {} positions, one for each vertex, not {}", vertices_.size(), positions.size()));
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices_[i].position = positions[i];
    changed();
}

// Sums the faces around each vertex, so triangles that share a vertex are shaded smoothly across
// it, while separate vertices at one place keep a hard edge.
void Mesh::recalculateNormals()
{
    std::vector<Vec3> sums(vertices_.size());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Unnormalized, so that larger triangles weigh more.
        const Vec3 face =
            cross(vertices_[b].position - vertices_[a].position, vertices_[c].position - vertices_[a].position);
        for (const int corner : {a, b, c})
            sums[corner] += face;
    }
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        vertices_[i].normal = normalized(sums[i]);
    changed();
}

void Mesh::open(const Node& name)
{
    // Shape names are tried first, so a file with the same name as a shape is not reached.
    std::optional<MeshData> data = shape(name.text());
    if (!data)
        data = readModelFile(name);
    set(data->vertices, data->triangles, data->partStarts);
    fileMaterials_ = std::move(data->partMaterials);
}

Ref<Material> Mesh::fileMaterial(int part) const
{
    return part >= 0 && part < static_cast<int>(fileMaterials_.size()) ? fileMaterials_[part] : nullptr;
}

void Mesh::onLoaded(const Node& source)
{
    if (writtenVertices_.empty() && triangles_.empty())
        return;
    if (!writtenUvs_.empty() && writtenUvs_.size() != writtenVertices_.size())
        source.nearest("Uvs").fail(fmt::format("expected {} uvs, one for each vertex", writtenVertices_.size()));
    std::vector<Vertex> vertices(writtenVertices_.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = writtenVertices_[i];
        if (!writtenUvs_.empty())
            vertices[i].uv = writtenUvs_[i];
    }
    // Moved out first because set assigns to these same members and must not read from what it
    // overwrites.
    const std::vector<int> triangles = std::move(triangles_);
    const std::vector<int> starts = std::move(partStarts_);
    try {
        set(vertices, triangles, starts);
    } catch (const std::invalid_argument& error) {
        // Turns the exception into a content error at the written triangles, so the author sees
        // where it is.
        source.nearest("Triangles").fail(error.what());
    }
    // Written meshes carry no normals, so they are worked out here once the triangles are known to
    // be valid.
    recalculateNormals();
}

void Mesh::onCloned(const Asset& original)
{
    const auto& mesh = static_cast<const Mesh&>(original);
    vertices_ = mesh.vertices_;
    partStarts_ = mesh.partStarts_;
    fileMaterials_ = mesh.fileMaterials_;
    bounds_ = mesh.bounds_;
    // The copy gets buffers of its own when it is first drawn, so edits to it never reach the
    // original's.
    upload_.reset();
}

void Mesh::changed()
{
    if (vertices_.empty()) {
        bounds_ = {};
    } else {
        // Starts from a real vertex, not the origin: vertices at x = 2 and x = 5 give bounds from
        // 2 to 5.
        bounds_ = {vertices_.front().position, vertices_.front().position};
        for (const Vertex& vertex : vertices_) {
            bounds_.min = glm::min(bounds_.min, vertex.position);
            bounds_.max = glm::max(bounds_.max, vertex.position);
        }
    }
    // Before the first draw there is no copy to mark.
    if (upload_)
        upload_->stale = true;
}

}
