#pragma once

#include "engine/content/value.hpp"

namespace engine {

/// Stands for a field that its asset reads by itself in onLoaded, because it depends on other fields.
struct ReadOnLoad {};

template <>
struct Notation<ReadOnLoad> {
    static ReadOnLoad read(const Node&) { return {}; }
    static std::string text(const ReadOnLoad&) { return {}; }
};

/// The number that a word of a key or sentence spells; fails at the node when it is none.
float readNumber(std::string_view word, const Node& node);
std::vector<std::string_view> splitWords(std::string_view sentence);
/// The items of a list, or else the node alone; nothing for a missing or null one.
std::span<const Node> oneOrMany(const Node* node);

}
