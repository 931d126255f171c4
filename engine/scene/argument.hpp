#pragma once

#include <string>
#include <variant>

namespace engine {

/// What a call by name may carry: nothing, or one value.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

}
