#pragma once

#include "tools/drive/session.hpp"

namespace drive {

/// Plays the script ("-" for standard input) and gives the exit code: 0 only when every line held and no error was
/// logged that the script did not announce. Otherwise it prints the line, the game time and the game state.
int play(const Options& options, engine::Registry types, const std::string& script);

/// Loads every content file, prints each mistake and the unused components, and gives 1 when there was a mistake.
int checkContent(const Options& options, const engine::Registry& types);

}
