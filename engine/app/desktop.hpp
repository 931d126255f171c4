#pragma once

#include "engine/app/engine.hpp"
#include "engine/render/window.hpp"

namespace engine {

/// The folder named "content" beside the running program's own folder.
std::filesystem::path installedContentFolder();

/// The user's private folder for a program's files, made when missing. Throws a std::runtime_error when it cannot be.
std::filesystem::path userDataFolder(const std::string& program);

/// The machine's language and memory and a fresh seed. The two folders are left to the caller.
Environment desktopEnvironment();

/// Gives the running engine a window, the input devices and the sound device, if there is one. Throws a
/// std::runtime_error when there can be no window.
void openDesktop(const WindowOptions& options);

/// Runs frames on the wall clock until the application exits.
void runInRealTime(Engine& running);

}
