/*
 * Helpers that turn the words and nodes of content into numbers, word lists and item spans.
 */
#include "engine/animation/read_on_load.hpp"

#include <charconv>

namespace engine {

float readNumber(std::string_view word, const Node& node)
{
    // from_chars accepts a minus but no plus, so "+0.5" is read as "0.5".
    if (word.starts_with('+'))
        word.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Refuses trailing letters as in "1.5x", and also "inf" and "nan", which from_chars parses.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        node.fail(fmt::format("expected a number, found \"{}\"", word));
    return number;
}

std::vector<std::string_view> splitWords(std::string_view sentence)
{
    std::vector<std::string_view> words;
    constexpr std::string_view Spaces = " \t";
    for (std::size_t begin = sentence.find_first_not_of(Spaces); begin != sentence.npos;) {
        // The last word has no space after it, so npos is cut down to the sentence's length.
        const std::size_t end = std::min(sentence.find_first_of(Spaces, begin), sentence.size());
        words.push_back(sentence.substr(begin, end - begin));
        begin = sentence.find_first_not_of(Spaces, end);
    }
    return words;
}

std::span<const Node> oneOrMany(const Node* node)
{
    if (!node || node->isNull())
        return {};
    return node->isList() ? node->items() : std::span<const Node>(node, 1);
}

}
