/*
 * Two small helpers that work on the bytes of a text, one to substitute parts and one to count
 * letters.
 */
#include "core/text.hpp"

#include <algorithm>

namespace Tarsel {

std::string replaced(std::string_view text, std::string_view part, std::string_view with)
{
    std::string result;
    // An empty part would be found at once forever, so it ends the loop before the search.
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at; !part.empty() && (at = text.find(part)) != text.npos; text.remove_prefix(at + part.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}

int letterCount(std::string_view text)
{
    // Bytes of the form 10xxxxxx continue a letter and are not counted, so the two bytes c3 a9
    // make one.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}
