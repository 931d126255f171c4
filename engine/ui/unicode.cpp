/*
 * Upper-cases UTF-8 by decoding one code point at a time, mapping it and encoding it again, so a
 * malformed byte comes out as U+FFFD and the rest of the text still goes through.
 */
#include "engine/ui/unicode.hpp"

#include <bit>
#include <clocale>
#include <cwctype>

namespace engine {

namespace {

constexpr char32_t Replacement = 0xfffd;

// The lead byte carries the length and the top bits, each later byte six more: U+00E9 becomes
// 0xC3, 0xA9.
void appendCharacter(std::string& text, char32_t character)
{
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned leads[] = {0, 0xc0, 0xe0, 0xf0};
    text += static_cast<char>(leads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

}

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // No leading ones is ASCII, one is a stray continuation byte, two to four are the length.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    char32_t character = lead & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character: C3 41
        // gives U+FFFD, then 'A'.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Longer than needed, a surrogate, or past the last code point: each could pass for something it is not.
    constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    return character >= Least[length] && !surrogate && character <= 0x10ffff ? character : Replacement;
}

std::string toUpper(std::string_view text)
{
    // Made once and kept; where it cannot be made, the current locale does the mapping.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string upper;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        appendCharacter(upper, unicode ? towupper_l(character, unicode) : std::towupper(character));
    }
    return upper;
}

}
