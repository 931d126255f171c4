#pragma once

#include "tools/drive/script.hpp"

namespace drive {

/// The player walks to the object, steered by the moving axes at a walking push, as seen from the camera; with
/// "until PATH [RELATION] VALUE" he stops as soon as that holds.
void walk(Session& session, const Line& line);
/// The view turns until it looks at the object, by the camera axes.
void aim(Session& session, const Line& line);
/// The view turns until the flashlight's beam, which leaves from the player's hand, points at the object, as a
/// player sees where its light falls.
void beam(Session& session, const Line& line);

}
