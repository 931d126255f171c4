/*
 * Builds small glTF files as text, with their binary data embedded, so that tests need no model
 * files on disk. Vertex data is appended to one byte buffer while the JSON for its views and
 * accessors grows alongside, and in the end the buffer goes through base64() into a data URI. The
 * JSON refers to its parts by index, so the order of the appends decides the numbers written. One
 * builder makes a skinned, animated strip, the other plain meshes from lists of triangle corners.
 */
#include "tests/engine/render/model_files.hpp"

#include <cstring>
#include <fmt/format.h>

namespace test {

// Packs three bytes at a time into 24 bits and reads them back as four groups of six. A short last
// group is padded: the single byte "A" is 0x41, whose groups are 16 and 16, giving "QQ==". Empty
// input gives empty text.
std::string base64(const std::string& bytes)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte keeps a char above 127 from spreading its sign bit over the
        // other bytes of the group.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        // Bytes given make one digit more than their number: one byte gives two digits, two give
        // three, and the rest becomes '='.
        const std::size_t given = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += digit <= given ? Digits[(group >> (18 - 6 * digit)) & 63] : '=';
    }
    return text;
}

namespace {

/// Appends the values to the buffer and describes them as a view and an accessor.
template <class T>
int addValues(std::string& buffer, std::string& views, std::string& accessors, int& count, const std::vector<T>& values,
    int componentType, const char* type, int elements)
{
    // glTF wants data aligned to its component size, and four bytes suffice for the types used
    // here. The offset is taken after the padding, so the view does not include it.
    while (buffer.size() % 4 != 0)
        buffer += '\0';
    const std::size_t offset = buffer.size();
    buffer.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    const char* comma = count ? "," : "";
    views += fmt::format(R"({}{{"buffer":0,"byteOffset":{},"byteLength":{}}})", comma, offset, buffer.size() - offset);
    std::string bounds;
    // glTF requires bounds for positions and for animation times, which are the float VEC3 and
    // SCALAR lists here. Triangle indices are SCALAR too, but they are not floats and get none.
    if (std::string_view(type) == "VEC3" || std::string_view(type) == "SCALAR") {
        const int width = std::string_view(type) == "VEC3" ? 3 : 1;
        std::vector<float> low(width, 1e9f), high(width, -1e9f);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The remainder picks the axis: in a VEC3 list, value 4 is the y of the second vertex,
            // as 4 % 3 = 1.
            low[i % width] = std::min(low[i % width], static_cast<float>(values[i]));
            high[i % width] = std::max(high[i % width], static_cast<float>(values[i]));
        }
        if (componentType == 5126)
            bounds = fmt::format(R"(,"min":[{}],"max":[{}])", fmt::join(low, ","), fmt::join(high, ","));
    }
    accessors += fmt::format(R"({}{{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})", comma, count,
        componentType, elements, type, bounds);
    // A call adds one view and one accessor, so the same number names both, and the caller can
    // write it into the JSON.
    return count++;
}

}

std::string bendingGltfFile()
{
    std::string buffer, views, accessors;
    int count = 0;
    const std::vector<float> positions{-0.1f, 0, 0, 0.1f, 0, 0, -0.1f, 1, 0, 0.1f, 1, 0, -0.1f, 2, 0, 0.1f, 2, 0};
    // Four joint slots per vertex. The lower four vertices follow joint 0, the top two joint 1;
    // the weights below put everything on the first slot.
    const std::vector<std::uint8_t> joints{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::vector<float> weights(24, 0);
    for (int i = 0; i < 6; ++i)
        weights[4 * i] = 1;
    // Two triangles for the lower square and two for the upper, which share the vertices 2 and 3
    // so that the strip bends without a gap.
    const std::vector<std::uint16_t> triangles{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};
    // The inverse of each joint's place at rest: the root at the origin, the tip one up.
    std::vector<float> inverseBinds{
        1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    // Sine and cosine of 45 degrees, the half angle. The quaternion (0, 0, turn, turn), with w
    // last, is thus a quarter turn about Z.
    const float turn = std::sqrt(0.5f);
    const std::vector<float> times{0, 1};
    const std::vector<float> rotations{0, 0, 0, 1, 0, 0, turn, turn};
    const int p = addValues(buffer, views, accessors, count, positions, 5126, "VEC3", 6);
    const int j = addValues(buffer, views, accessors, count, joints, 5121, "VEC4", 6);
    const int w = addValues(buffer, views, accessors, count, weights, 5126, "VEC4", 6);
    const int t = addValues(buffer, views, accessors, count, triangles, 5123, "SCALAR", 12);
    const int b = addValues(buffer, views, accessors, count, inverseBinds, 5126, "MAT4", 2);
    const int in = addValues(buffer, views, accessors, count, times, 5126, "SCALAR", 2);
    const int out = addValues(buffer, views, accessors, count, rotations, 5126, "VEC4", 2);
    // Doubled braces come out as single ones in fmt. Joint and animation targets are node numbers:
    // 0 is Root, 1 is Tip, 2 carries the mesh. The byte length is that of the raw buffer, not of
    // its longer base64 text.
    return fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0,2]}}],)"
        R"("nodes":[{{"name":"Root","children":[1]}},{{"name":"Tip","translation":[0,1,0]}},{{"name":"Strip","mesh":0,"skin":0}}],)"
        R"("meshes":[{{"primitives":[{{"attributes":{{"POSITION":{},"JOINTS_0":{},"WEIGHTS_0":{}}},"indices":{}}}]}}],)"
        R"("skins":[{{"joints":[0,1],"inverseBindMatrices":{}}}],)"
        R"("animations":[{{"name":"Bend","channels":[{{"sampler":0,"target":{{"node":1,"path":"rotation"}}}}],)"
        R"("samplers":[{{"input":{},"output":{}}}]}}],)"
        R"("accessors":[{}],"bufferViews":[{}],)"
        R"("buffers":[{{"byteLength":{},"uri":"data:application/octet-stream;base64,{}"}}]}})",
        p, j, w, t, b, in, out, accessors, views, buffer.size(), base64(buffer));
}

// View, accessor, mesh and node are added once per round, so the index i fits them all. Corners
// are written without an index list, three to a triangle.
std::string gltfFile(const std::vector<std::vector<engine::Vec3>>& meshes, engine::Vec3 firstNodePlace)
{
    std::string buffer;
    std::string views;
    std::string accessors;
    std::string meshList;
    std::string nodes;
    std::string roots;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const std::size_t offset = buffer.size();
        // The bounds start the wrong way round, so the first corner replaces both.
        engine::Vec3 low(1e9f);
        engine::Vec3 high(-1e9f);
        for (const engine::Vec3& corner : meshes[i]) {
            buffer.append(reinterpret_cast<const char*>(&corner), sizeof corner);
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const char* comma = i ? "," : "";
        views +=
            fmt::format(R"({}{{"buffer":0,"byteOffset":{},"byteLength":{}}})", comma, offset, buffer.size() - offset);
        accessors += fmt::format(
            R"({}{{"bufferView":{},"componentType":5126,"count":{},"type":"VEC3","min":[{},{},{}],"max":[{},{},{}]}})",
            comma, i, meshes[i].size(), low.x, low.y, low.z, high.x, high.y, high.z);
        meshList += fmt::format(R"({}{{"primitives":[{{"attributes":{{"POSITION":{}}}}}]}})", comma, i);
        const engine::Vec3 place = i == 0 ? firstNodePlace : engine::Vec3();
        nodes += fmt::format(R"({}{{"mesh":{},"translation":[{},{},{}]}})", comma, i, place.x, place.y, place.z);
        roots += fmt::format("{}{}", comma, i);
    }
    return fmt::format(
        R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[{}]}}],"nodes":[{}],"meshes":[{}],)"
        R"("accessors":[{}],"bufferViews":[{}],)"
        R"("buffers":[{{"byteLength":{},"uri":"data:application/octet-stream;base64,{}"}}]}})",
        roots, nodes, meshList, accessors, views, buffer.size(), base64(buffer));
}

}
