#pragma once

#include "engine/math/color.hpp"
#include "engine/math/curve.hpp"
#include "engine/math/random.hpp"
#include "engine/math/rotation.hpp"
#include "engine/math/scalar.hpp"
#include "engine/math/vector.hpp"
