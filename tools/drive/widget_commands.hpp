#pragma once

#include "tools/drive/script.hpp"

namespace drive {

/// The mouse at the centre of a shown widget, pressed and released there, through the interface's own hit-testing.
void click(Session& session, const Line& line);

/// A finger landing on the centre of a shown widget and lifting a frame later, as on a touch screen.
void tap(Session& session, const Line& line);

}
