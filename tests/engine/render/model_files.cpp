#include "tests/engine/render/model_files.hpp"

#include <cstring>
#include <fmt/format.h>

namespace test {

namespace {

std::string base64(const std::string& bytes)
{
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        const std::size_t given = std::min<std::size_t>(3, bytes.size() - i);
        for (std::size_t digit = 0; digit < 4; ++digit)
            text += digit <= given ? Digits[(group >> (18 - 6 * digit)) & 63] : '=';
    }
    return text;
}

}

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
