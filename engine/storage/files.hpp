#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Each throws a std::system_error or a std::filesystem::filesystem_error that names the file.

/// Refuses what is no regular file, or is too large to be one of a game's own.
std::string readWholeFile(const std::filesystem::path& file);

enum class Existing { Replace, Refuse };

/// Whenever it fails or the process is killed, the old file or the new one is there, whole. The temporary file on the
/// way has the file's name and a further ending.
void writeWholeFile(const std::filesystem::path& file, std::string_view bytes, Existing existing);

/// Renames a file to its name followed by the ending, and by a number where that is taken. Gives the new path.
std::filesystem::path setAside(const std::filesystem::path& file, std::string_view ending);

}
