/*
 * Turns text with optional tags into lines of letters, and those into textured quads. The shared
 * Typesetter works in two steps: `set` reads the letters, breaks them into lines and gives the
 * room they take, then `makeQuads` places the glyphs of the lines that the last `set` left behind.
 * Measuring stops after the first step. As there is one Typesetter, each measurement replaces the
 * lines of the text before.
 */
#include "engine/ui/font.hpp"

#include "engine/content/content.hpp"
#include "engine/ui/typeface.hpp"
#include "engine/ui/unicode.hpp"

namespace engine::ui {

namespace {

constexpr int SmallestPixelSize = 4;
/// Stands for a "<" that begins no tag.
constexpr std::string_view LessThanTag = "<lt>";
constexpr int LargestPixelSize = 192;

/// These scripts leave no space between words, so a line may end after any of their signs.
bool isIdeographic(char32_t character)
{
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

// After a space the break waits for the next other sign, so a run of spaces stays at the end of
// its line. Without a space one side must be ideographic, and no closing sign may begin a line nor
// an opening one end it.
bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view closers = U" ,.!?:;)、。，！？：；）」』》”…";
    constexpr std::u32string_view openers = U"(（「『《“";
    if (before == ' ')
        return after != ' ';
    return (isIdeographic(before) || isIdeographic(after)) && closers.find(after) == closers.npos
        && openers.find(before) == openers.npos;
}

/// Turns a text into lines of letters. Its lists are kept from one text to the next.
class Typesetter : public Service {
public:
    /// Gives the room taken.
    Vec2 set(std::string_view text, const TextStyle& style, float width)
    {
        // Emptied before the early return, so that `makeQuads` gives no quads for an empty text.
        lines_.clear();
        face_ = text.empty() ? nullptr : service<Typefaces>().primary(style, style.bold);
        if (!face_)
            return {};
        read(text, style);
        breakLines(style.wrap ? width : Infinity);

        // `breakLines` adds at least one line, so the subtraction cannot wrap. Three lines, each
        // 24 high, at a spacing of 1.5 take 24 * (1 + 2 * 1.5) = 96.
        Vec2 room(0, face_->lineHeight() * style.size * (1 + (lines_.size() - 1) * style.lineSpacing));
        for (const Line& line : lines_)
            room.x = std::max(room.x, line.width);
        return room;
    }

    void makeQuads(
        const TextStyle& style, const Box& box, float height, float pixelsPerUnit, std::vector<GlyphQuad>& quads) const
    {
        quads.clear();
        if (lines_.empty())
            return;
        // A size of 24 at 1.1 pixels per unit wants 26.4 pixels: glyphs are drawn at 26 and not
        // stretched. A wanted 300 is clamped to 192, and `unit` enlarges the quads to make up for
        // it.
        const float wanted = style.size * pixelsPerUnit;
        const int pixelSize =
            static_cast<int>(std::clamp<float>(std::round(wanted), SmallestPixelSize, LargestPixelSize));
        // Where it can be, a pixel of the atlas is one of the screen.
        const float unit = std::abs(pixelSize - wanted) <= 0.5f ? 1 / pixelsPerUnit : style.size / pixelSize;
        const Vec2 shares = share(style.align);

        // Starts at the top of the whole text, aligned by its height, and goes down by the ascent
        // to the first baseline.
        Vec2 pen(0, box.at(shares).y + height * (1 - shares.y) - face_->ascent() * style.size);
        for (const Line& line : lines_) {
            pen.x = box.at(shares).x - line.width * shares.x;
            for (const Letter& letter : std::span(letters_).subspan(line.first, line.end - line.first)) {
                const auto glyph = service<Typefaces>().glyph(*letter.typeface, letter.character, pixelSize);
                if (!glyph.box.isEmpty())
                    quads.push_back({{pen + glyph.box.min * unit, pen + glyph.box.max * unit}, glyph.uv, letter.color});
                pen.x += letter.advance;
            }
            pen.y -= face_->lineHeight() * style.size * style.lineSpacing;
        }
    }

private:
    // A line feed has no typeface and no advance. `breakLines` keeps it out of the lines, so
    // `makeQuads` never follows the null pointer.
    struct Letter {
        char32_t character;
        Typeface* typeface;
        float advance;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t first;
        std::size_t end;
        float width;
    };

    std::optional<Color> color() const { return colors_.empty() ? std::nullopt : colors_.back(); }

    /// A colour that cannot be read changes nothing, and neither does closing what is not open.
    bool takeTag(std::string_view& text)
    {
        constexpr std::string_view colorTag = "color=";
        // Another "<" before the ">" means that this one began no tag: it is shown as a letter,
        // and the next is tried by itself.
        const std::size_t end = text.find_first_of("<>\n", 1);
        if (end == text.npos || text[end] != '>')
            return false;

        std::string_view tag = text.substr(1, end - 1);
        if (tag.starts_with(colorTag)) {
            tag.remove_prefix(colorTag.size());
            if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
                tag = tag.substr(1, tag.size() - 2);
            const std::optional<Color> named = Color::parse(tag);
            // An unreadable colour repeats the current one, so that its closing tag takes off this
            // entry and not that of an outer tag.
            colors_.push_back(named ? named : color());
        } else if (tag == "/color") {
            if (!colors_.empty())
                colors_.pop_back();
        } else if (tag == "b" || tag == "/b") {
            // Counts nested tags. It stops at zero, or a stray closing tag would cancel the next
            // opening one.
            boldness_ = std::max(0, boldness_ + (tag == "b" ? 1 : -1));
        } else {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    void read(std::string_view text, const TextStyle& style)
    {
        letters_.clear();
        colors_.clear();
        boldness_ = 0;
        while (!text.empty()) {
            if (style.tags && text.starts_with(LessThanTag)) {
                text.remove_prefix(LessThanTag.size());
                addLetter('<', style);
                continue;
            }
            if (style.tags && text.front() == '<' && takeTag(text))
                continue;
            addLetter(takeCharacter(text), style);
        }
    }

    // Tabs become spaces, line feeds are kept as marks for `breakLines`, and other control
    // characters are dropped.
    void addLetter(char32_t character, const TextStyle& style)
    {
        Typefaces& typefaces = service<Typefaces>();
        if (character == '\t')
            character = ' ';
        if (character == '\n') {
            letters_.push_back({character});
        } else if (character >= ' ') {
            Typeface* bold = boldness_ > 0 ? typefaces.primary(style, true) : nullptr;
            const auto [typeface, advance] = typefaces.letter(bold ? *bold : *face_, character);
            letters_.push_back({character, typeface, advance * style.size, color()});
        }
    }

    // Fills each line as far as it goes, then returns to the last allowed break, or cuts the word
    // if there was none. With letters and spaces 10 wide and a width of 45, "ab cd" overflows at
    // "d" and breaks before "c"; the first line counts as 20 wide, without its space.
    void breakLines(float width)
    {
        constexpr float Slack = 0.01f; ///< so that a text fits the width it was measured at
        for (std::size_t first = 0; first <= letters_.size();) {
            std::size_t end = first;
            std::optional<Line> broken;
            float pen = 0, inked = 0;
            bool full = false;
            for (; end < letters_.size() && letters_[end].character != '\n'; ++end) {
                const Letter& letter = letters_[end];
                if (inked > 0 && mayBreakBetween(letters_[end - 1].character, letter.character))
                    broken = {first, end, inked};
                // Spaces may hang over the edge. The first letter is taken even if it is too wide,
                // or the loop would never advance.
                full = end > first && letter.character != ' ' && pen + letter.advance > width + Slack;
                if (full)
                    break;
                pen += letter.advance;
                if (letter.character != ' ')
                    inked = pen;
            }
            // A line that was not cut keeps its trailing spaces in its width, so a caret measured
            // after a typed space moves on. Only a line feed is skipped; a cut loses no letter.
            lines_.push_back(full ? broken.value_or(Line{first, end, inked}) : Line{first, end, pen});
            first = lines_.back().end + (full ? 0 : 1);
        }
    }

    Typeface* face_ = nullptr;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    std::vector<std::optional<Color>> colors_;
    int boldness_ = 0;
};

}

void Font::describe(Type<Font>& type)
{
    type.opensFiles(&Font::open);
}

void Font::open(const Node& name)
{
    typeface_ = service<Typefaces>().open(content().locate(name).string());
    if (!typeface_)
        name.fail(fmt::format("\"{}\" is damaged, or is no font", name.text()));
}

const GlyphAtlas& glyphAtlas()
{
    return service<Typefaces>().atlas();
}

// A ">" can stay, since only a "<" can begin a tag.
std::string literalText(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size());
    for (const char character : text) {
        if (character == '<')
            literal += LessThanTag;
        else
            literal += character;
    }
    return literal;
}

Vec2 measureText(std::string_view text, const TextStyle& style, float width)
{
    return service<Typesetter>().set(text, style, width);
}

void layOutText(
    std::string_view text, const TextStyle& style, const Box& box, float pixelsPerUnit, std::vector<GlyphQuad>& quads)
{
    Typesetter& typesetter = service<Typesetter>();
    const float height = typesetter.set(text, style, box.size().x).y;
    const int generation = glyphAtlas().generation;
    typesetter.makeQuads(style, box, height, pixelsPerUnit, quads);
    // Drawing a new glyph may have emptied the full atlas and spoiled the quads made before it in
    // the same pass. The lines still hold, so only the quads are made again.
    if (glyphAtlas().generation != generation)
        typesetter.makeQuads(style, box, height, pixelsPerUnit, quads);
}

}
