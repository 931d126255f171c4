#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

#include <cstdint>

namespace engine {

/// The graphics driver's copies of meshes and textures, made or refreshed when they are drawn. Only a painter calls
/// it, with its context current.
class Gpu {
public:
    struct MeshBuffers : Upload {
        std::uint32_t vertexArray = 0;
        std::uint32_t vertices = 0;
        std::uint32_t indices = 0;

        ~MeshBuffers() override;
    };

    struct TextureImage : Upload {
        std::uint32_t name = 0;
        bool smooth = true;

        ~TextureImage() override;
    };

    static const MeshBuffers& buffers(const Mesh& mesh);
    static std::uint32_t image(const Texture& texture);

    /// While false, copies are let go without a word to the driver, which has gone.
    static inline bool contextAlive = false;
};

}
