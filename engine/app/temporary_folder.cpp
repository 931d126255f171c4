/*
 * Creates a uniquely named folder on construction and deletes it on destruction.
 */
#include "engine/app/temporary_folder.hpp"

#include <cerrno>
#include <cstdlib>

namespace engine {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "tarsel-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    // mkdtemp has replaced the Xs in place, so the name is final only now.
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}
