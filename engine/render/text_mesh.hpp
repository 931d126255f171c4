#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

/// Writing in the scene, centred on its object and read when looking along the object's forward. Without a material
/// it is unlit.
class TextMesh : public Renderer {
public:
    std::string text;
    float size = 0.2f; ///< the font's size, in metres
    float width = 0; ///< at which lines wrap; 0 for never

    static void describe(Type<TextMesh>& type);

    void submit(DrawQueue& queue) override;

private:
    /// What the mesh was last made of.
    struct Made {
        std::string text;
        float size = 0;
        float width = 0;
        int atlasGeneration = -1;

        bool operator==(const Made&) const = default;
    };

    Mesh mesh_;
    Made made_;
};

}
