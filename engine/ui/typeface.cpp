/*
 * Loads fonts, finds one for a character and packs drawn glyphs into a shared texture. Text takes
 * a primary font for its style, asks letter() which font has a character and how far it advances,
 * then glyph() for its place in the atlas at a pixel size. Results are cached along the way. When
 * the atlas is full it is emptied and its generation rises, which tells holders of quads to build
 * them again.
 */
#include "engine/ui/typeface.hpp"

#include "engine/content/content.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace engine::ui {

namespace {

constexpr int MeasuredSize = 512; ///< pixels; large, because the library rounds its measures
constexpr int AtlasGap = 2;
// White even where clear, so that smoothing at a glyph's edge does not mix in a dark colour.
constexpr Pixel NoInk{255, 255, 255, 0};

}

std::unique_ptr<Typeface> Typeface::open(const std::string& file, int index)
{
    Handle measured(TTF_OpenFontIndex(file.c_str(), MeasuredSize, index), TTF_CloseFont);
    // The file is opened twice because draw() changes the size of its font, while measures must
    // stay at MeasuredSize and unhinted.
    Handle drawn(TTF_OpenFontIndex(file.c_str(), MeasuredSize, index), TTF_CloseFont);
    if (!measured || !drawn)
        return nullptr;
    TTF_SetFontHinting(measured.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawn.get(), TTF_HINTING_LIGHT);
    return std::unique_ptr<Typeface>(new Typeface(std::move(measured), std::move(drawn)));
}

Typeface::Typeface(Handle measured, Handle drawn)
    : measured_(std::move(measured))
    , drawn_(std::move(drawn))
{
}

float Typeface::ascent() const
{
    return static_cast<float>(TTF_FontAscent(measured_.get())) / MeasuredSize;
}

float Typeface::lineHeight() const
{
    return static_cast<float>(TTF_FontHeight(measured_.get())) / MeasuredSize;
}

bool Typeface::has(char32_t character) const
{
    return TTF_GlyphIsProvided32(measured_.get(), character);
}

float Typeface::advance(char32_t character) const
{
    int advance = 0;
    TTF_GlyphMetrics32(measured_.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // Measures are shares of the font size: 256 pixels at 512 is 0.5, or 12 units at size 24. A
    // failed lookup leaves 0.
    return static_cast<float>(advance) / MeasuredSize;
}

Typeface::Picture Typeface::draw(char32_t character, int pixelSize)
{
    TTF_Font* font = drawn_.get();
    if (std::exchange(drawnSize_, pixelSize) != pixelSize)
        TTF_SetFontSize(font, pixelSize);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line)
        return {};

    const auto ink = [&](int x, int y) {
        // Rows are stepped by pitch, as they may be padded. The pixels are 32-bit with alpha in
        // the top byte.
        const auto* row = static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out and close around the ink. With no ink, as for a space, last
    // stays at -1.
    glm::ivec2 first(line->w, line->h), last(-1);
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (ink(x, y) > 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    if (last.x < 0)
        return {};

    // The library widens its line for a glyph that reaches left of the pen or above the ascent.
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // The corner is the ink's top left, from the pen and up from the baseline. With an ascent of
    // 20 and ink starting in row 5, it is 15 up. The 1 is added because last is inclusive.
    Picture picture{{first.x + std::min(left, 0), std::max(top, TTF_FontAscent(font)) - first.y}, last - first + 1};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x)
            picture.pixels.push_back({255, 255, 255, ink(x, y)});
    }
    return picture;
}

Typefaces::Typefaces()
{
    TTF_Init();
}

Typefaces::~Typefaces()
{
    // Fonts have to be closed before the library shuts down.
    open_.clear();
    TTF_Quit();
    if (system_)
        FcConfigDestroy(system_);
}

Typeface* Typefaces::open(const std::string& file, int index)
{
    std::unique_ptr<Typeface>& typeface = open_[{file, index}];
    // A file that failed to open leaves a null entry and is tried again at the next call.
    if (!typeface)
        typeface = Typeface::open(file, index);
    return typeface.get();
}

Typeface* Typefaces::primary(const TextStyle& style, bool bold)
{
    // A style's own font is used whether or not bold is asked for.
    if (style.font && style.font->typeface())
        return style.font->typeface();
    // An empty optional means not looked for yet, a null inside it means none was found. The error
    // is thus logged once for each weight.
    std::optional<Typeface*>& standard = standard_[bold];
    if (!standard) {
        standard = match('A', bold);
        if (!*standard)
            logError("no font is installed, so no text can be shown: install fonts-dejavu-core");
    }
    return *standard;
}

Typeface* Typefaces::match(char32_t character, bool bold)
{
    if (!system_)
        system_ = FcInitLoadConfigAndFonts();
    // The character goes in as hex, so 'A' gives charset=41. Fontconfig returns the closest font
    // even when that lacks the character, which is why letter() checks again.
    const std::string wish = fmt::format("DejaVu Sans,WenQuanYi Micro Hei,sans-serif:scalable=true:{}:charset={:x}",
        bold ? "bold" : "regular", static_cast<std::uint32_t>(character));
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(wish.c_str())), FcPatternDestroy);
    if (!system_ || !wanted)
        return nullptr;
    // Both substitutions have to run before the match, to fill in the configured rules and
    // defaults.
    FcConfigSubstitute(system_, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern found(FcFontMatch(system_, wanted.get(), &result), FcPatternDestroy);
    // This will point into the found pattern, which must outlive the call to open() below.
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
    return open(reinterpret_cast<const char*>(file), index);
}

Typefaces::Letter Typefaces::letter(Typeface& primary, char32_t character)
{
    // The key includes the primary font, since the same character may resolve differently under
    // another. The entry is filled in at the end.
    const auto [entry, isNew] = letters_.try_emplace({&primary, character});
    if (!isNew)
        return entry->second;

    Typeface* typeface = &primary;
    if (!primary.has(character)) {
        // Fonts that already helped out are tried before the costlier system search, which also
        // keeps the list free of duplicates. A character found nowhere stays with the primary
        // font, and that answer is remembered too.
        const auto known = std::ranges::find_if(fallbacks_, [&](Typeface* other) { return other->has(character); });
        if (known != fallbacks_.end())
            typeface = *known;
        else if (Typeface* other = match(character, false); other && other->has(character))
            typeface = fallbacks_.emplace_back(other);
    }
    return entry->second = {typeface, typeface->advance(character)};
}

Typefaces::Glyph Typefaces::glyph(Typeface& typeface, char32_t character, int pixelSize)
{
    const std::tuple key(&typeface, character, pixelSize);
    if (const auto known = glyphs_.find(key); known != glyphs_.end())
        return known->second;

    const Typeface::Picture picture = typeface.draw(character, pixelSize);
    // Blank and oversized glyphs are stored as empty, so they are not drawn again. The limit of
    // half the atlas ensures that reserve() can place the rest after emptying it.
    if (picture.pixels.empty() || std::max(picture.size.x, picture.size.y) > GlyphAtlas::Size / 2)
        return glyphs_[key];
    // This may clear glyphs_, so the new entry is made afterwards.
    const glm::ivec2 place = reserve(picture.size);
    atlas_.texture->write(place.x, place.y, picture.size.x, picture.pixels);

    const Vec2 corner(picture.corner), size(picture.size), texel(1.0f / GlyphAtlas::Size);
    // The box has y upwards and the texture downwards, so the box's lower edge takes the larger
    // texture row. A corner of (1, 15) with a size of (10, 12) spans (1, 3) to (11, 15).
    return glyphs_[key] = {{corner - Vec2(0, size.y), corner + Vec2(size.x, 0)},
               {(Vec2(place) + Vec2(0, size.y)) * texel, (Vec2(place) + Vec2(size.x, 0)) * texel}};
}

glm::ivec2 Typefaces::reserve(glm::ivec2 size)
{
    size += AtlasGap;
    // Glyphs fill shelves from left to right. When one does not fit, a new shelf starts below the
    // tallest glyph of the last: from y 2 with a height of 30, at 32.
    if (shelf_.x + size.x > GlyphAtlas::Size)
        shelf_ = {AtlasGap, shelf_.y + std::exchange(shelfHeight_, 0)};
    // Tested after the wrap, as the new shelf may be the one that runs off the bottom.
    if (!atlas_.texture || shelf_.y + size.y > GlyphAtlas::Size)
        emptyAtlas();
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(shelf_, shelf_ + glm::ivec2(size.x, 0));
}

void Typefaces::emptyAtlas()
{
    if (atlas_.texture) {
        // Stored places go together with the pixels they point to. letters_ may stay, because it
        // holds nothing about the atlas.
        glyphs_.clear();
        ++atlas_.generation;
    } else {
        atlas_.texture = content().create<Texture>();
    }
    atlas_.texture->reset(GlyphAtlas::Size, GlyphAtlas::Size, NoInk);
    shelf_ = glm::ivec2(AtlasGap);
    shelfHeight_ = 0;
}

}
