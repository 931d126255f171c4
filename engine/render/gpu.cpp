/*
 * Keeps the driver's copy of each mesh and texture in the object's own upload_, made when first
 * asked for and filled again when marked stale. Changes to a mesh only set that mark, so several
 * between two draws cost one transfer. The copies delete their driver objects when they are
 * destroyed, provided the context is still alive.
 */
#include "engine/render/gpu.hpp"

#include <GLES3/gl3.h>

namespace engine {

Gpu::MeshBuffers::~MeshBuffers()
{
    if (contextAlive) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
    }
}

Gpu::TextureImage::~TextureImage()
{
    if (contextAlive)
        glDeleteTextures(1, &name);
}

const Gpu::MeshBuffers& Gpu::buffers(const Mesh& mesh)
{
    if (!mesh.upload_) {
        auto made = std::make_unique<MeshBuffers>();
        glGenVertexArrays(1, &made->vertexArray);
        glGenBuffers(1, &made->vertices);
        glGenBuffers(1, &made->indices);
        // The vertex array must be bound first: it records the index buffer and the attribute
        // layout set below, so a draw need bind nothing else.
        glBindVertexArray(made->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, made->vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->indices);
        constexpr auto Stride = static_cast<GLsizei>(sizeof(Vertex));
        const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        // Places 0 to 3 are position, normal, uv and colour; the shaders' inputs must use the same
        // numbers.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride, at(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, Stride, at(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, Stride, at(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, Stride, at(offsetof(Vertex, color)));
        glBindVertexArray(0);
        mesh.upload_ = std::move(made);
    }
    auto& buffers = static_cast<MeshBuffers&>(*mesh.upload_);
    if (buffers.stale) {
        // Binding an index buffer changes whichever vertex array is bound. Without this,
        // refreshing one mesh could put its indices into another's array.
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices_.size() * sizeof(Vertex)),
            mesh.vertices_.data(), GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles_.size() * sizeof(int)),
            mesh.triangles_.data(), GL_DYNAMIC_DRAW);
        buffers.stale = false;
    }
    return buffers;
}

// The texture is bound only when it is refreshed, so callers must bind the returned name
// themselves.
std::uint32_t Gpu::image(const Texture& texture)
{
    if (!texture.upload_) {
        auto made = std::make_unique<TextureImage>();
        glGenTextures(1, &made->name);
        texture.upload_ = std::move(made);
    }
    auto& image = static_cast<TextureImage&>(*texture.upload_);
    // The filter settings and the smaller copies depend on `smooth`, so a change of it alone also
    // uploads again.
    if (image.stale || image.smooth != texture.smooth) {
        const std::span<const Pixel> pixels = texture.pixels();
        glBindTexture(GL_TEXTURE_2D, image.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
            pixels.empty() ? nullptr : pixels.data());
        // Large pictures are atlases drawn at their own size, which gain nothing from smaller copies.
        constexpr int LargestWithMipmaps = 1024;
        const bool smooth = texture.smooth;
        // A smooth picture of 1024 by 512 gets smaller copies; one of 1025 by 16 does not.
        const bool mipmaps = smooth && std::max(texture.width(), texture.height()) <= LargestWithMipmaps;
        if (mipmaps)
            glGenerateMipmap(GL_TEXTURE_2D);
        // The driver's default filter expects smaller copies, and a texture without them would
        // count as incomplete, so the filter is set in every case.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
            mipmaps      ? GL_LINEAR_MIPMAP_LINEAR
                : smooth ? GL_LINEAR
                         : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        image.smooth = smooth;
        image.stale = false;
    }
    return image.name;
}

}
