/*
 * Reads glTF files through tinygltf, either flattened into one mesh with the nodes' transforms
 * worked in, or as a Model that keeps nodes, meshes, skins and clips apart. Both ways load the
 * file, then wrap it in a ModelReader, which checks indices and ranges and turns buffer bytes into
 * numbers, and both share the builders for materials and primitives. Vertices, poses, bind
 * matrices and animation keys are all mirrored along X, and must stay so together, or meshes and
 * bones would part. Damage is thrown as a ContentError and handed at the entry points to the node
 * that named the file.
 */
#include "engine/render/model_file.hpp"

#include "engine/content/content.hpp"
#include "engine/render/model.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <tiny_gltf.h>

namespace engine {

namespace {

/// glTF's X points left: mirroring it gives our axes, and turns every winding round.
Vec3 mirrored(Vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

// Checked access to a parsed file. It keeps references to the model and to the file's name, not
// copies, so both must outlive it.
class ModelReader {
public:
    ModelReader(const tinygltf::Model& model, const std::string& file)
        : model_(model)
        , file_(file)
    {
    }

    [[noreturn]] void fail(std::string_view why) const
    {
        throw ContentError(fmt::format("the model \"{}\" is damaged: {}", file_, why));
    }

    /// Each element of an accessor as up to four floats; normalized integers come out as 0 to 1.
    std::vector<Vec4> floats(int index) const
    {
        const tinygltf::Accessor& accessor = at(model_.accessors, index, "accessor");
        const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        const Elements elements = elementsOf(accessor);
        std::vector<Vec4> values(accessor.count);
        read(accessor, elements, [&](std::size_t element, const unsigned char* bytes) {
            // Components beyond the fourth are dropped, as a Vec4 has no room for them.
            for (int c = 0; c < std::min(components, 4); ++c)
                values[element][c] = component(accessor, bytes, c);
        });
        return values;
    }

    /// Sixteen floats for each element of a MAT4 accessor of floats.
    std::vector<float> matrices(int index) const
    {
        const tinygltf::Accessor& accessor = at(model_.accessors, index, "accessor");
        // Tested before the copy, which takes 64 bytes from each element: elementsOf has only
        // checked room for the accessor's own type, and a smaller one would be read past its end.
        if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.type != TINYGLTF_TYPE_MAT4)
            fail("expected matrices of floats");
        const Elements elements = elementsOf(accessor);
        std::vector<float> values(accessor.count * 16);
        read(accessor, elements, [&](std::size_t element, const unsigned char* bytes) {
            std::memcpy(values.data() + 16 * element, bytes, 16 * sizeof(float));
        });
        return values;
    }

    std::vector<int> indices(int index) const
    {
        const tinygltf::Accessor& accessor = at(model_.accessors, index, "accessor");
        const Elements elements = elementsOf(accessor);
        std::vector<int> values(accessor.count);
        read(accessor, elements, [&](std::size_t element, const unsigned char* bytes) {
            values[element] = static_cast<int>(integer(accessor.componentType, bytes));
        });
        return values;
    }

    template <class T>
    const T& at(const std::vector<T>& list, int index, std::string_view what) const
    {
        // tinygltf marks an absent reference with -1, which fails here like any other bad index,
        // so callers test optional ones before they ask.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            fail(fmt::format("it names {} {}, of which it has {}", what, index, list.size()));
        return list[index];
    }

private:
    /// Where an accessor's elements lie in their buffer.
    struct Elements {
        const unsigned char* first = nullptr;
        std::size_t stride = 0;
    };

    /// Fails unless all of the accessor's elements lie inside its view and its buffer, before anything is made for
    /// them: a damaged file may claim any number.
    Elements elementsOf(const tinygltf::Accessor& accessor) const
    {
        const tinygltf::BufferView& view = at(model_.bufferViews, accessor.bufferView, "buffer view");
        const tinygltf::Buffer& buffer = at(model_.buffers, view.buffer, "buffer");
        const int stride = accessor.ByteStride(view);
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType))
            * tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        if (stride <= 0 || size <= 0)
            fail("an accessor has an unknown type");
        // Whether `count` elements of `size` bytes, `stride` apart from `offset` on, end within `length` bytes.
        const auto fits = [&](std::size_t offset, std::size_t length) {
            const auto step = static_cast<std::size_t>(stride);
            const auto bytes = static_cast<std::size_t>(size);
            // Each term guards the subtraction in the next, and dividing instead of multiplying
            // keeps a huge count from overflowing. For 3 elements of 12 bytes, 16 apart, from
            // offset 8 in 52 bytes: 52 - 8 - 12 = 32, and 32 / 16 = 2 steps, just the count - 1
            // needed. The last element needs its size, not a whole stride.
            return accessor.count == 0
                || (offset <= length && bytes <= length - offset
                    && accessor.count - 1 <= (length - offset - bytes) / step);
        };
        // The offsets are held against the buffer first, so that their sum further on cannot wrap
        // round. The elements must then fit both the view and the buffer, because the view's
        // length is itself only a claim of the file.
        if (view.byteOffset > buffer.data.size() || accessor.byteOffset > buffer.data.size() - view.byteOffset
            || !fits(accessor.byteOffset, view.byteLength)
            || !fits(view.byteOffset + accessor.byteOffset, buffer.data.size()))
            fail("an accessor reaches beyond its buffer");
        return {buffer.data.data() + view.byteOffset + accessor.byteOffset, static_cast<std::size_t>(stride)};
    }

    // Calls visit with each element's number and first byte, in order. It checks nothing itself,
    // so the elements must come from elementsOf for the same accessor.
    template <class Visit>
    void read(const tinygltf::Accessor& accessor, const Elements& elements, Visit visit) const
    {
        for (std::size_t i = 0; i < accessor.count; ++i)
            visit(i, elements.first + i * elements.stride);
    }

    // Widens an unsigned number of one, two or four bytes. Other types end in fail, which does not
    // return, so nothing need follow the switch.
    std::uint32_t integer(int type, const unsigned char* bytes) const
    {
        switch (type) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return *bytes;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return load<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return load<std::uint32_t>(bytes);
        default:
            fail("expected unsigned integers");
        }
    }

    float component(const tinygltf::Accessor& accessor, const unsigned char* bytes, int index) const
    {
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
        bytes += static_cast<std::ptrdiff_t>(index) * size;
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return load<float>(bytes);
        // The clamp is for the one value that has no positive twin: -128 / 127 is about -1.008 and
        // becomes -1. Shorts have the same case at -32768.
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return std::max(static_cast<float>(load<std::int8_t>(bytes)) / 127.0f, -1.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return std::max(static_cast<float>(load<std::int16_t>(bytes)) / 32767.0f, -1.0f);
        default: {
            const auto value = static_cast<float>(integer(accessor.componentType, bytes));
            // Plain integers keep their value, which joint numbers depend on: joint 7 must come
            // out as 7, not as 7 / 255.
            if (!accessor.normalized)
                return value;
            return value / (size == 1 ? 255.0f : size == 2 ? 65535.0f : 4294967295.0f);
        }
        }
    }

    // Copies the bytes instead of casting the pointer, since an element may lie at an address that
    // is not aligned for T.
    template <class T>
    static T load(const unsigned char* bytes)
    {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    const tinygltf::Model& model_;
    const std::string& file_;
};

// A node's transform within its parent, still in glTF's axes: addPrimitive mirrors after the whole
// chain of parents is multiplied. A full matrix wins over separate parts. The parts scale first,
// then turn, then shift, so with scale 2 and translation (1, 0, 0) the point (1, 0, 0) goes to (3,
// 0, 0). Absent parts change nothing.
Mat4 localMatrix(const tinygltf::Node& node)
{
    if (node.matrix.size() == 16)
        return glm::make_mat4(node.matrix.data());
    Mat4 matrix(1);
    if (node.translation.size() == 3)
        matrix = glm::translate(matrix, Vec3(glm::make_vec3(node.translation.data())));
    if (node.rotation.size() == 4)
        matrix *= glm::mat4_cast(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
            static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    if (node.scale.size() == 3)
        matrix = glm::scale(matrix, Vec3(glm::make_vec3(node.scale.data())));
    return matrix;
}

/// The file's materials, as far as they show here: the base colour and its picture, the glow, blending and two sides.
std::vector<Ref<Material>> readMaterials(const ModelReader& reader, const tinygltf::Model& model)
{
    // One slot for each image, filled at its first use, so that materials naming the same image
    // share one texture.
    std::vector<Ref<Texture>> pictures(model.images.size());
    const auto picture = [&](int textureIndex) -> Ref<Texture> {
        if (textureIndex < 0)
            return nullptr;
        const int source = reader.at(model.textures, textureIndex, "texture").source;
        if (source < 0)
            return nullptr;
        const tinygltf::Image& image = reader.at(model.images, source, "image");
        Ref<Texture>& made = pictures[source];
        if (made)
            return made;
        const int channels = image.component;
        // Everything the loop below relies on is checked before the pixels are allocated. The
        // width is cast first, so the whole product is worked out in size_t and not in int.
        if (image.width <= 0 || image.height <= 0 || channels < 1 || channels > 4 || image.bits != 8
            || image.image.size() < static_cast<std::size_t>(image.width) * image.height * channels)
            reader.fail(fmt::format("its picture {} cannot be read", source));
        std::vector<Pixel> pixels(static_cast<std::size_t>(image.width) * image.height);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const unsigned char* p = image.image.data() + i * channels;
            const std::uint8_t grey = p[0];
            // One channel is grey, and two are grey with alpha: (80, 200) becomes (80, 80, 80,
            // 200). Without an alpha channel the pixel is opaque.
            pixels[i] = channels >= 3 ? Pixel{p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}}
                                      : Pixel{grey, grey, grey, channels == 2 ? p[1] : std::uint8_t{255}};
        }
        made = content().create<Texture>();
        made->reset(image.width, image.height);
        made->write(0, 0, image.width, pixels);
        return made;
    };

    std::vector<Ref<Material>> materials;
    for (const tinygltf::Material& source : model.materials) {
        Ref<Material> made = content().create<Material>();
        const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
        if (base.size() == 4)
            made->color = {static_cast<float>(base[0]), static_cast<float>(base[1]), static_cast<float>(base[2]),
                static_cast<float>(base[3])};
        made->texture = picture(source.pbrMetallicRoughness.baseColorTexture.index);
        const std::vector<double>& glow = source.emissiveFactor;
        // glTF's default glow is black, so the keyword is turned on only when some channel is
        // above zero.
        if (glow.size() == 3 && (glow[0] > 0 || glow[1] > 0 || glow[2] > 0)) {
            made->setColor("_EmissionColor",
                {static_cast<float>(glow[0]), static_cast<float>(glow[1]), static_cast<float>(glow[2]), 1});
            made->setKeyword("_EMISSION", true);
        }
        // Only "BLEND" blends; a "MASK" material comes out opaque like the rest.
        made->blend = source.alphaMode == "BLEND" ? Material::Blend::Alpha : Material::Blend::Opaque;
        made->twoSided = source.doubleSided;
        materials.push_back(made);
    }
    return materials;
}

// Appends one primitive to the data as a part of its own, its vertices moved by the matrix and
// then mirrored. Any mode but plain triangles adds nothing at all, which ModelFiller::fill
// recognizes by the unchanged number of vertices.
void addPrimitive(MeshData& data, const ModelReader& reader, const tinygltf::Primitive& primitive, const Mat4& matrix,
    const std::vector<Ref<Material>>& materials)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        return;
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end())
        reader.fail("a primitive has no positions");
    const std::vector<Vec4> positions = reader.floats(position->second);
    // An attribute that is absent gives an empty list, and the vertices keep their defaults for
    // it. One with values must have as many as there are positions, because the loop below reads
    // them all by the same index.
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values =
            found == primitive.attributes.end() ? std::vector<Vec4>() : reader.floats(found->second);
        if (!values.empty() && values.size() != positions.size())
            reader.fail(fmt::format("its {} do not match its positions", name));
        return values;
    };
    const std::vector<Vec4> normals = attribute("NORMAL");
    const std::vector<Vec4> uvs = attribute("TEXCOORD_0");
    const std::vector<Vec4> colors = attribute("COLOR_0");

    const auto first = static_cast<int>(data.vertices.size());
    // The inverse transpose keeps normals upright under uneven scale. When x is doubled, the
    // surface direction (1, 1) becomes (2, 1) and its normal (1, -1) becomes (0.5, -1), and their
    // dot product is still 0.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vertex vertex;
        vertex.position = mirrored(Vec3(matrix * Vec4(Vec3(positions[i]), 1)));
        if (!normals.empty())
            vertex.normal = mirrored(normalized(turn * Vec3(normals[i])));
        if (!uvs.empty())
            vertex.uv = Vec2(uvs[i]);
        if (!colors.empty())
            vertex.color = {colors[i].x, colors[i].y, colors[i].z, colors[i].w};
        data.vertices.push_back(vertex);
    }

    // Without an index list, the vertices are used in the order they stand, three to a triangle.
    std::vector<int> indices = primitive.indices >= 0 ? reader.indices(primitive.indices) : std::vector<int>();
    if (primitive.indices < 0) {
        indices.resize(positions.size());
        std::iota(indices.begin(), indices.end(), 0);
    }
    // The loop that adds triangles takes three indices at a time and would read past the end if
    // the count did not divide by three.
    if (indices.size() % 3 != 0
        || std::ranges::any_of(indices, [&](int index) { return index >= static_cast<int>(positions.size()); }))
        reader.fail("its triangles name vertices that it lacks");
    // A start counts indices, not triangles, and so must be taken before this primitive's own are
    // added. Starts and materials grow together, with null for a primitive that names no material.
    data.partStarts.push_back(static_cast<int>(data.triangles.size()));
    data.partMaterials.push_back(
        primitive.material >= 0 ? reader.at(materials, primitive.material, "material") : nullptr);
    // The file counts from the primitive's own first vertex, so each index is shifted by those
    // already there. The last two corners change places because mirroring has turned the winding
    // round: with first at 10, the triangle 0, 1, 2 becomes 10, 12, 11.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        data.triangles.insert(
            data.triangles.end(), {first + indices[i], first + indices[i + 2], first + indices[i + 1]});
}

// Adds a node's mesh and then its children's, depth first, passing down the product of all
// transforms from the root. A mesh that several nodes name is added again for each of them, under
// that node's matrix.
void addNode(MeshData& data, const ModelReader& reader, const tinygltf::Model& model, int index, const Mat4& parent,
    int depth, const std::vector<Ref<Material>>& materials)
{
    // Deeper than any real model goes: a file whose nodes form a loop.
    constexpr int DeepestNode = 256;
    if (depth > DeepestNode)
        reader.fail("its nodes form a loop");
    const tinygltf::Node& node = reader.at(model.nodes, index, "node");
    const Mat4 matrix = parent * localMatrix(node);
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : reader.at(model.meshes, node.mesh, "mesh").primitives)
            addPrimitive(data, reader, primitive, matrix, materials);
    }
    for (const int child : node.children)
        addNode(data, reader, model, child, matrix, depth + 1, materials);
}

}

namespace {

/// Reads a file that a model names, such as its buffers and pictures, only from inside the content folder.
bool readInsideContent(std::vector<unsigned char>* bytes, std::string* error, const std::string& file, void* user)
{
    // tinygltf reads the model's own file through this callback too, so that file must lie inside
    // the content folder as well.
    if (!content().holds(file)) {
        if (error)
            *error += fmt::format("\"{}\" leaves the content folder\n", file);
        return false;
    }
    return tinygltf::ReadWholeFile(bytes, error, file, user);
}

tinygltf::Model loadModel(const Node& name)
{
    const std::filesystem::path path = content().locate(name);
    const std::string extension = path.extension().string();
    if (extension != ".gltf" && extension != ".glb")
        name.fail(fmt::format("expected a shape (cube, sphere, capsule, cylinder, cone, pyramid, wedge, torus, quad, "
                              "plane) or a glTF file, not \"{}\"",
            name.text()));
    tinygltf::TinyGLTF loader;
    // Only reading is replaced; the other callbacks are tinygltf's own.
    loader.SetFsCallbacks(
        {&tinygltf::FileExists, &tinygltf::ExpandFilePath, &readInsideContent, &tinygltf::WriteWholeFile, nullptr});
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const bool read = extension == ".glb" ? loader.LoadBinaryFromFile(&model, &error, &warning, path.string())
                                          : loader.LoadASCIIFromFile(&model, &error, &warning, path.string());
    if (!read)
        name.fail(fmt::format("cannot read the model \"{}\": {}", name.text(), error.empty() ? "unreadable" : error));
    return model;
}

// Mirroring X keeps turns about X and reverses those about Y and Z. A quarter turn about Y, with w
// 0.707 and y 0.707, becomes one with y -0.707, which turns the other way.
Quat mirrored(Quat rotation)
{
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

// The right flip takes a mirrored point back to glTF's axes, where the matrix applies, and the
// left one mirrors the result. A shift by (3, 0, 0) becomes one by (-3, 0, 0), while a plain scale
// stays as it is.
Mat4 mirrored(const Mat4& matrix)
{
    const Mat4 flip = glm::scale(Mat4(1), Vec3(-1, 1, 1));
    return flip * matrix * flip;
}

// Splits a node's transform into the separate position, rotation and scale that objects are posed
// with, then mirrors the first two. Scale is a length along each axis, which mirroring does not
// change.
void decompose(const tinygltf::Node& node, Model::Place& place)
{
    if (node.matrix.size() == 16) {
        const Mat4 matrix = glm::make_mat4(node.matrix.data());
        place.position = Vec3(matrix[3]);
        place.scale = {length(Vec3(matrix[0])), length(Vec3(matrix[1])), length(Vec3(matrix[2]))};
        // A node shrunk to nothing along an axis, as files hide nodes, keeps a turn of its own.
        const Vec3 unscale = glm::mix(Vec3(1), 1.0f / place.scale, glm::greaterThan(place.scale, Vec3(0)));
        // Dividing each column by its length leaves only the turn: with scale 2, the column (0, 0,
        // 2) becomes (0, 0, 1). Where the scale is 0, mix picks the factor 1, so the infinity from
        // the division is not used.
        place.rotation = glm::normalize(glm::quat_cast(
            glm::mat3(Vec3(matrix[0]) * unscale.x, Vec3(matrix[1]) * unscale.y, Vec3(matrix[2]) * unscale.z)));
    } else {
        if (node.translation.size() == 3)
            place.position = Vec3(glm::make_vec3(node.translation.data()));
        if (node.rotation.size() == 4)
            place.rotation = Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        if (node.scale.size() == 3)
            place.scale = Vec3(glm::make_vec3(node.scale.data()));
    }
    place.position = mirrored(place.position);
    place.rotation = mirrored(place.rotation);
}

}

// Flattens one scene into a single mesh: the file's default scene, or its first when it names
// none. A file without scenes adds no nodes and so ends in the failure for having no triangles.
MeshData readModelFile(const Node& name)
{
    const tinygltf::Model model = loadModel(name);
    MeshData data;
    try {
        const ModelReader reader(model, name.text());
        const std::vector<Ref<Material>> materials = readMaterials(reader, model);
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (!model.scenes.empty()) {
            for (const int root : reader.at(model.scenes, scene, "scene").nodes)
                addNode(data, reader, model, root, Mat4(1), 0, materials);
        }
        if (data.vertices.empty())
            reader.fail("it holds no triangles");
    } catch (const ContentError& error) {
        name.fail(error.what());
    }
    return data;
}

// Fills the model in the order its parts depend on each other: nodes get their places first, since
// skins and clips refer to places. It appends to the target's lists without clearing them, so the
// target must come in empty, or the positions stored here would point at the wrong entries.
void ModelFiller::fill(Model& target, const Node& name)
{
    const tinygltf::Model model = loadModel(name);
    try {
        const ModelReader reader(model, name.text());
        const std::vector<Ref<Material>> materials = readMaterials(reader, model);

        // Parents before children, in the order the scene gives them.
        std::vector<int> order;
        // Both lists are indexed by the file's node numbers. parents holds file numbers too, while
        // placeOf holds positions in places_, with -1 for a node the scene does not reach. If the
        // scene visits node 2 and then node 0, placeOf[2] is 0 and placeOf[0] is 1.
        std::vector<int> parents(model.nodes.size(), -1);
        std::vector<int> placeOf(model.nodes.size(), -1);
        const auto visit = [&](auto& self, int node, int parent, int depth) -> void {
            constexpr int DeepestNode = 256;
            reader.at(model.nodes, node, "node");
            // A node visited before is either part of a loop or has two parents, and a place can
            // have only one. The depth limit also bounds the recursion for a long chain without a
            // loop.
            if (depth > DeepestNode || placeOf[node] >= 0)
                reader.fail("its nodes form a loop");
            placeOf[node] = static_cast<int>(order.size());
            parents[node] = parent;
            order.push_back(node);
            for (const int child : model.nodes[node].children)
                self(self, child, node, depth + 1);
        };
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (!model.scenes.empty()) {
            for (const int root : reader.at(model.scenes, scene, "scene").nodes)
                visit(visit, root, -1, 0);
        }

        for (const int node : order) {
            const tinygltf::Node& source = model.nodes[node];
            Model::Place place;
            place.name = source.name.empty() ? fmt::format("node {}", node) : source.name;
            // Turns the parent's file number into its place, which is already known because the
            // parent was visited first.
            place.parent = parents[node] >= 0 ? placeOf[parents[node]] : -1;
            decompose(source, place);
            place.mesh = source.mesh;
            place.skin = source.skin;
            // Mesh and skin numbers stay as the file has them, since pieces_ and skins_ are filled
            // in the file's order. ModelInstance indexes the skins without a check of its own and
            // relies on this one.
            if (place.mesh >= 0)
                reader.at(model.meshes, place.mesh, "mesh");
            if (place.skin >= 0)
                reader.at(model.skins, place.skin, "skin");
            target.places_.push_back(place);
        }

        // Each mesh of the file gives a piece, even one left without triangles, or the meshes
        // after it would shift away from their numbers. Vertices stay in the mesh's own space,
        // because here the nodes' objects carry the transforms.
        for (const tinygltf::Mesh& mesh : model.meshes) {
            MeshData data;
            std::vector<Model::Influence> influences;
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                const std::size_t before = data.vertices.size();
                addPrimitive(data, reader, primitive, Mat4(1), materials);
                const auto joints = primitive.attributes.find("JOINTS_0");
                const auto weights = primitive.attributes.find("WEIGHTS_0");
                // Lines and points are left out, and their joints with them.
                if (data.vertices.size() == before || joints == primitive.attributes.end()
                    || weights == primitive.attributes.end())
                    continue;
                // Joint numbers pass through floats unharmed, as a float holds every byte and
                // short exactly.
                const std::vector<Vec4> indices = reader.floats(joints->second);
                const std::vector<Vec4> amounts = reader.floats(weights->second);
                if (indices.size() != data.vertices.size() - before || amounts.size() != indices.size())
                    reader.fail("its joints or weights do not match its positions");
                // Earlier primitives without joints get entries of zero weight, which posed()
                // leaves at rest. After 100 such vertices, a primitive with 50 weighted ones takes
                // the list from 0 to 100 and then to 150, in step with the vertices.
                influences.resize(before);
                for (std::size_t i = 0; i < indices.size(); ++i)
                    influences.push_back({glm::ivec4(indices[i]), amounts[i]});
            }
            // Does the same for primitives without joints at the end. A list with no entries stays
            // empty, which tells ModelInstance to use a plain MeshRenderer.
            if (!influences.empty())
                influences.resize(data.vertices.size());
            Ref<Mesh> made = content().create<Mesh>();
            made->set(data.vertices, data.triangles, data.partStarts);
            made->setFileMaterials(std::move(data.partMaterials));
            target.pieces_.push_back({made, std::move(influences)});
        }

        for (const tinygltf::Skin& skin : model.skins) {
            Model::Skin made;
            for (const int joint : skin.joints) {
                reader.at(model.nodes, joint, "node");
                // ModelInstance makes objects only for nodes of the scene, so a joint outside it
                // would have no object to follow.
                if (placeOf[joint] < 0)
                    reader.fail("a skin's joint is in no scene");
                made.joints.push_back(placeOf[joint]);
            }
            if (skin.inverseBindMatrices >= 0) {
                const tinygltf::Accessor& accessor = reader.at(model.accessors, skin.inverseBindMatrices, "accessor");
                // Matrices belong to joints by position, so there must be one for each.
                if (accessor.type != TINYGLTF_TYPE_MAT4 || accessor.count != skin.joints.size())
                    reader.fail("a skin's inverse bind matrices do not match its joints");
                const std::vector<float> numbers = reader.matrices(skin.inverseBindMatrices);
                // Mirrored like the poses of the nodes, so that at the binding pose a bone's
                // matrix and its inverse bind still cancel out.
                for (std::size_t i = 0; i < accessor.count; ++i)
                    made.inverseBinds.push_back(mirrored(glm::make_mat4(numbers.data() + 16 * i)));
            } else {
                // glTF takes the identity for each joint when a skin gives no matrices.
                made.inverseBinds.assign(made.joints.size(), Mat4(1));
            }
            target.skins_.push_back(std::move(made));
        }

        // The path of each node below the model's object, as an animation names it.
        std::vector<std::string> paths;
        // Parents come first in places_, so a parent's path is ready when its child needs it:
        // "hip" below "root" gives "root/hip". ModelInstance::onFrame looks its bones up by these
        // paths.
        for (const Model::Place& place : target.places_)
            paths.push_back(place.parent >= 0 ? paths[place.parent] + "/" + place.name : place.name);
        for (std::size_t a = 0; a < model.animations.size(); ++a) {
            const tinygltf::Animation& animation = model.animations[a];
            Ref<AnimationClip> clip = content().create<AnimationClip>();
            clip->Loop = true;
            for (const tinygltf::AnimationChannel& channel : animation.channels) {
                const tinygltf::AnimationSampler& sampler = reader.at(animation.samplers, channel.sampler, "sampler");
                if (channel.target_node < 0)
                    continue;
                reader.at(model.nodes, channel.target_node, "node");
                // A node outside the scene has no path and will have no object, so its channel is
                // left out and the rest of the clip is kept.
                if (placeOf[channel.target_node] < 0)
                    continue;
                AnimationClip::Channel made;
                made.bone = paths[placeOf[channel.target_node]];
                const std::string& property = channel.target_path;
                if (property == "translation")
                    made.property = AnimationClip::Property::Position;
                else if (property == "rotation")
                    made.property = AnimationClip::Property::Rotation;
                else if (property == "scale")
                    made.property = AnimationClip::Property::Scale;
                else
                    continue;
                // Cubic splines are played as linear too: their tangents are dropped below and
                // only the values are kept.
                made.interpolation = sampler.interpolation == "STEP" ? AnimationClip::Interpolation::Step
                                                                     : AnimationClip::Interpolation::Linear;
                const std::vector<Vec4> times = reader.floats(sampler.input);
                std::vector<Vec4> values = reader.floats(sampler.output);
                // Cubic splines keep an in and an out tangent around each value.
                const bool cubic = sampler.interpolation == "CUBICSPLINE";
                // Four times need 4 values, or 12 entries for a cubic spline. The loop below
                // relies on this to stay inside the list.
                if (values.size() != times.size() * (cubic ? 3 : 1))
                    reader.fail("an animation's keys do not match its times");
                for (std::size_t i = 0; i < times.size(); ++i) {
                    // For key 2 of a cubic spline, entries 6, 7 and 8 are the in tangent, the
                    // value and the out tangent, and 3 * 2 + 1 picks entry 7.
                    Vec4 value = values[cubic ? 3 * i + 1 : i];
                    // The same mirroring as for the nodes' poses, since a key replaces the pose
                    // its node was given. Rotations are still in the file's order here, x, y, z,
                    // w, and scales need no change.
                    if (made.property == AnimationClip::Property::Position)
                        value.x = -value.x;
                    else if (made.property == AnimationClip::Property::Rotation)
                        value = {value.x, -value.y, -value.z, value.w};
                    made.keys.push_back({times[i].x, value});
                }
                clip->addChannel(std::move(made));
            }
            // Clip and name are added together, as Model::clip finds one by the position of the
            // other. An unnamed animation is called by its number in the file.
            target.clips_.push_back(clip);
            target.clipNames_.push_back(animation.name.empty() ? fmt::format("animation {}", a) : animation.name);
        }
    } catch (const ContentError& error) {
        name.fail(error.what());
    }
}

}
