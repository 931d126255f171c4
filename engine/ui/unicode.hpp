#pragma once

#include <string>
#include <string_view>

namespace engine {

/// For UTF-8 in any script that has capitals, whatever the system's locale.
std::string toUpper(std::string_view text);

/// Takes the first character off a text that is not empty. A malformed byte gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

}
