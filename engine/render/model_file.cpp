#include "engine/render/model_file.hpp"

#include "engine/content/content.hpp"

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
        std::vector<Vec4> values(accessor.count);
        read(accessor, [&](std::size_t element, const unsigned char* bytes) {
            for (int c = 0; c < std::min(components, 4); ++c)
                values[element][c] = component(accessor, bytes, c);
        });
        return values;
    }

    std::vector<int> indices(int index) const
    {
        const tinygltf::Accessor& accessor = at(model_.accessors, index, "accessor");
        std::vector<int> values(accessor.count);
        read(accessor, [&](std::size_t element, const unsigned char* bytes) {
            values[element] = static_cast<int>(integer(accessor.componentType, bytes));
        });
        return values;
    }

    template <class T>
    const T& at(const std::vector<T>& list, int index, std::string_view what) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            fail(fmt::format("it names {} {}, of which it has {}", what, index, list.size()));
        return list[index];
    }

private:
    template <class Visit>
    void read(const tinygltf::Accessor& accessor, Visit visit) const
    {
        const tinygltf::BufferView& view = at(model_.bufferViews, accessor.bufferView, "buffer view");
        const tinygltf::Buffer& buffer = at(model_.buffers, view.buffer, "buffer");
        const int stride = accessor.ByteStride(view);
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType))
            * tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
        if (stride <= 0 || size <= 0)
            fail("an accessor has an unknown type");
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (accessor.count > 0
            && (start + (accessor.count - 1) * stride + size > buffer.data.size()
                || accessor.byteOffset + (accessor.count - 1) * stride + size > view.byteLength))
            fail("an accessor reaches beyond its buffer");
        for (std::size_t i = 0; i < accessor.count; ++i)
            visit(i, buffer.data.data() + start + i * stride);
    }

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
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return std::max(static_cast<float>(load<std::int8_t>(bytes)) / 127.0f, -1.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return std::max(static_cast<float>(load<std::int16_t>(bytes)) / 32767.0f, -1.0f);
        default: {
            const auto value = static_cast<float>(integer(accessor.componentType, bytes));
            if (!accessor.normalized)
                return value;
            return value / (size == 1 ? 255.0f : size == 2 ? 65535.0f : 4294967295.0f);
        }
        }
    }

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

void addPrimitive(MeshData& data, const ModelReader& reader, const tinygltf::Primitive& primitive, const Mat4& matrix)
{
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        return;
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end())
        reader.fail("a primitive has no positions");
    const std::vector<Vec4> positions = reader.floats(position->second);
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

    std::vector<int> indices = primitive.indices >= 0 ? reader.indices(primitive.indices) : std::vector<int>();
    if (primitive.indices < 0) {
        indices.resize(positions.size());
        std::iota(indices.begin(), indices.end(), 0);
    }
    if (indices.size() % 3 != 0
        || std::ranges::any_of(indices, [&](int index) { return index >= static_cast<int>(positions.size()); }))
        reader.fail("its triangles name vertices that it lacks");
    data.partStarts.push_back(static_cast<int>(data.triangles.size()));
    for (std::size_t i = 0; i < indices.size(); i += 3)
        data.triangles.insert(
            data.triangles.end(), {first + indices[i], first + indices[i + 2], first + indices[i + 1]});
}

void addNode(
    MeshData& data, const ModelReader& reader, const tinygltf::Model& model, int index, const Mat4& parent, int depth)
{
    // Deeper than any real model goes: a file whose nodes form a loop.
    constexpr int DeepestNode = 256;
    if (depth > DeepestNode)
        reader.fail("its nodes form a loop");
    const tinygltf::Node& node = reader.at(model.nodes, index, "node");
    const Mat4 matrix = parent * localMatrix(node);
    if (node.mesh >= 0) {
        for (const tinygltf::Primitive& primitive : reader.at(model.meshes, node.mesh, "mesh").primitives)
            addPrimitive(data, reader, primitive, matrix);
    }
    for (const int child : node.children)
        addNode(data, reader, model, child, matrix, depth + 1);
}

}

MeshData readModelFile(const Node& name)
{
    const std::filesystem::path path = content().locate(name);
    const std::string extension = path.extension().string();
    if (extension != ".gltf" && extension != ".glb")
        name.fail(fmt::format("expected a shape (cube, sphere, capsule, cylinder, cone, pyramid, wedge, torus, quad, "
                              "plane) or a glTF file, not \"{}\"",
            name.text()));

    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error;
    std::string warning;
    const bool read = extension == ".glb" ? loader.LoadBinaryFromFile(&model, &error, &warning, path.string())
                                          : loader.LoadASCIIFromFile(&model, &error, &warning, path.string());
    if (!read)
        name.fail(fmt::format("cannot read the model \"{}\": {}", name.text(), error.empty() ? "unreadable" : error));

    MeshData data;
    try {
        const ModelReader reader(model, name.text());
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (!model.scenes.empty()) {
            for (const int root : reader.at(model.scenes, scene, "scene").nodes)
                addNode(data, reader, model, root, Mat4(1), 0);
        }
        if (data.vertices.empty())
            reader.fail("it holds no triangles");
    } catch (const ContentError& error) {
        name.fail(error.what());
    }
    return data;
}

}
