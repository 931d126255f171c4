#pragma once

#include "engine/content/asset.hpp"
#include "engine/ui/box.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::ui {

class Typeface;

/// A TrueType or OpenType file of the content. What it lacks is taken from the system's fonts.
class Font : public Asset {
public:
    static void describe(Type<Font>& type);

    Typeface* typeface() const { return typeface_; }

private:
    void open(const Node& name);

    Typeface* typeface_ = nullptr;
};

struct TextStyle {
    Ref<Font> font; ///< absent for the system's sans-serif
    float size = 24; ///< of the em, in the units of the box
    Align align = Align::Center;
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = true;
    /// Follows <color=red>, <color=#rrggbb>, <b> and their closing tags, and <lt> for a "<". Any other is shown as it
    /// is written.
    bool tags = true;
};

struct GlyphQuad {
    Box box;
    Box uv; ///< in the atlas, from its top left; `uv.min` belongs to `box.min`
    std::optional<Color> color; ///< from a tag
};

/// The glyphs laid out so far: white, with their coverage as alpha.
struct GlyphAtlas {
    static constexpr int Size = 2048;

    Ref<Texture> texture; ///< absent until the first glyph
    int generation = 0; ///< grows when the full atlas is emptied, which spoils all quads made before
};

const GlyphAtlas& glyphAtlas();

/// Text that a text with tags shows as it stands, such as what a player typed.
std::string literalText(std::string_view text);

/// The room that the UTF-8 text takes, wrapped to the width if the style says so.
Vec2 measureText(std::string_view text, const TextStyle& style, float width = Infinity);

/// Replaces the quads by those of the text, aligned in the box and free to overflow it. An unwrapped text may be
/// aligned on an empty box. `pixelsPerUnit` says how finely the glyphs are drawn into the atlas.
void layOutText(
    std::string_view text, const TextStyle& style, const Box& box, float pixelsPerUnit, std::vector<GlyphQuad>& quads);

}
