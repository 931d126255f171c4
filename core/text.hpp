#pragma once

#include <string>

namespace Tarsel {

/// The text with every occurrence of a part replaced.
std::string replaced(std::string_view text, std::string_view part, std::string_view with);

/// How many letters a UTF-8 text has, rather than bytes.
int letterCount(std::string_view text);

}
