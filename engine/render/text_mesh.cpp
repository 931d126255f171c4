#include "engine/render/text_mesh.hpp"

#include "engine/render/draw_queue.hpp"
#include "engine/ui/font.hpp"

namespace engine {

namespace {

/// How many atlas pixels a font size gets: enough to stay sharp up close.
constexpr float AtlasPixelsPerEm = 64;
/// The box of an unwrapped text, which it overflows freely.
constexpr float Unbounded = 1e6f;

}

void TextMesh::describe(Type<TextMesh>& type)
{
    type.base<Renderer>();
    type.field("Text", &TextMesh::text);
    type.field("Size", &TextMesh::size);
    type.field("Width", &TextMesh::width);
}

void TextMesh::submit(DrawQueue& queue)
{
    if (text.empty() || size <= 0 || !queue.seesLayer(object().layer()))
        return;
    const Made wanted{text, size, width, ui::glyphAtlas().generation};
    if (!(made_ == wanted) || mesh_.vertices().empty()) {
        ui::TextStyle style;
        style.size = size;
        style.wrap = width > 0;
        const float half = width > 0 ? width / 2 : 0;
        const ui::Box box = width > 0 ? ui::Box{{-half, -Unbounded}, {half, Unbounded}} : ui::Box{};
        static std::vector<ui::GlyphQuad> quads;
        ui::layOutText(text, style, box, AtlasPixelsPerEm / size, quads);
        // Wrapped text is laid out from the top of its box: bring its middle to the object.
        float top = -Unbounded;
        float bottom = Unbounded;
        for (const ui::GlyphQuad& quad : quads) {
            top = std::max(top, quad.box.max.y);
            bottom = std::min(bottom, quad.box.min.y);
        }
        const float lift = quads.empty() || width <= 0 ? 0 : -(top + bottom) / 2;

        std::vector<Vertex> vertices;
        std::vector<int> triangles;
        for (const ui::GlyphQuad& quad : quads) {
            const auto first = static_cast<int>(vertices.size());
            const Color color = quad.color.value_or(Color::White);
            const Vec2 low = quad.box.min + Vec2(0, lift);
            const Vec2 high = quad.box.max + Vec2(0, lift);
            // The glyph's uv.min belongs to its box's min, the bottom left corner.
            vertices.push_back({{low.x, low.y, 0}, -Forward, quad.uv.min, color});
            vertices.push_back({{low.x, high.y, 0}, -Forward, {quad.uv.min.x, quad.uv.max.y}, color});
            vertices.push_back({{high.x, high.y, 0}, -Forward, quad.uv.max, color});
            vertices.push_back({{high.x, low.y, 0}, -Forward, {quad.uv.max.x, quad.uv.min.y}, color});
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        mesh_.set(vertices, triangles);
        made_ = {text, size, width, ui::glyphAtlas().generation};
    }
    const Ref<Texture>& atlas = ui::glyphAtlas().texture;
    if (!atlas || mesh_.vertices().empty() || !queue.mayShow(mesh_.bounds(), object().matrix()))
        return;
    queue.add(mesh_, 0, object().matrix(), sharedMaterial().get(), tint, object().layer(), false,
        {DrawLook::Kind::Glyphs, atlas.get()});
}

}
