#pragma once

#include "tools/drive/script.hpp"

namespace drive {

/// Runs frames until the game has seen all that was fed to it.
void deliverInput(Session& session);

void press(Session& session, const Line& line);
/// The device that `press`, `hold` and `axis` come from from now on.
void device(Session& session, const Line& line);
void hold(Session& session, const Line& line);
void axis(Session& session, const Line& line);
/// Leaves the action at the value until it is pushed again, so that other input can come meanwhile.
void push(Session& session, const Line& line);
void key(Session& session, const Line& line);
void type(Session& session, const Line& line);
void monkey(Session& session, const Line& line);
void heard(Session& session, const Line& line);

}
