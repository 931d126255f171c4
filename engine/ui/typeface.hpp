#pragma once

#include "engine/app/engine.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/font.hpp"

#include <map>

struct _TTF_Font;
struct _FcConfig;

namespace engine::ui {

/// An open font file. Its measures are in ems, and so the same on every screen.
class Typeface {
public:
    /// The picture of a glyph, and where its top left corner lies from the pen: in pixels, right and up.
    struct Picture {
        glm::ivec2 corner;
        glm::ivec2 size;
        std::vector<Pixel> pixels;
    };

    /// Null when the file holds no font.
    static std::unique_ptr<Typeface> open(const std::string& file, int index);

    float ascent() const;
    float lineHeight() const;
    bool has(char32_t character) const;
    float advance(char32_t character) const;
    Picture draw(char32_t character, int pixelSize);

private:
    using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Typeface(Handle measured, Handle drawn);

    Handle measured_;
    Handle drawn_;
    int drawnSize_ = 0;
};

/// The open typefaces and the atlas of their glyphs.
class Typefaces : public Service {
public:
    struct Letter {
        Typeface* typeface;
        float advance;
    };

    /// As GlyphQuad, in pixels from the pen.
    struct Glyph {
        Box box;
        Box uv;
    };

    Typefaces();
    ~Typefaces() override;

    /// Null when the file holds no font.
    Typeface* open(const std::string& file, int index = 0);
    /// Null, after one error, on a system without fonts.
    Typeface* primary(const TextStyle& style, bool bold);
    /// From the primary typeface, or else from one of the system's that has the character.
    Letter letter(Typeface& primary, char32_t character);
    Glyph glyph(Typeface& typeface, char32_t character, int pixelSize);
    const GlyphAtlas& atlas() const { return atlas_; }

private:
    Typeface* match(char32_t character, bool bold);
    glm::ivec2 reserve(glm::ivec2 size);
    void emptyAtlas();

    _FcConfig* system_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> open_;
    std::array<std::optional<Typeface*>, 2> standard_; ///< regular and bold
    std::vector<Typeface*> fallbacks_;
    std::map<std::pair<Typeface*, char32_t>, Letter> letters_;
    std::map<std::tuple<Typeface*, char32_t, int>, Glyph> glyphs_;
    GlyphAtlas atlas_;
    glm::ivec2 shelf_; ///< the next free place in the atlas's lowest row
    int shelfHeight_ = 0;
};

}
