#pragma once

#include "engine/content/registry.hpp"

namespace Tarsel {

/// Every component and asset class that content may name: the engine's and the game's.
engine::Registry registeredTypes();

}
