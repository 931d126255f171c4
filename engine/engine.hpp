#pragma once

// What every component needs. Physics, animation, drawing, widgets, input and sound have headers of their own.

#include "engine/app/application.hpp"
#include "engine/app/clock.hpp"
#include "engine/app/log.hpp"
#include "engine/content/content.hpp"
#include "engine/content/type.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/scenes.hpp"
