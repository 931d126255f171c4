#pragma once

#include "tools/drive/script.hpp"

namespace drive {

/// The player walks to the object, steered by the moving axes at a walking push, as seen from the camera; with
/// "until PATH [RELATION] VALUE" he stops as soon as that holds.
void walk(Session& session, const Line& line);
/// The view turns until it looks at the object, by the camera axes.
void aim(Session& session, const Line& line);

}
