/*
 * Reads whole files within a size limit, and writes them by way of a temporary file that is
 * renamed over the target. The order in writeWholeFile matters: the bytes are synced before the
 * rename gives them the final name, and the folder is synced after it. Until the rename, any
 * failure leaves the target untouched and TemporaryFile removes what was written.
 */
#include "engine/storage/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LargestFile = 16 << 20;

// Reports errno, so it must directly follow the call it checks.
void require(bool succeeded, const char* step, const fs::path& file)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", step, file.string()));
}

bool isTaken(const fs::path& path)
{
    // Does not follow links, so a link that points nowhere still counts as taken.
    return fs::exists(fs::symlink_status(path));
}

/// Removed again unless it was renamed.
struct TemporaryFile {
    // Must stay declared before descriptor: mkostemp fills in the X's in this very buffer.
    std::string name;
    int descriptor;

    explicit TemporaryFile(const fs::path& beside)
        : name(beside.string() + ".XXXXXX")
        , descriptor(mkostemp(name.data(), O_CLOEXEC))
    {
        require(descriptor >= 0, "write beside", beside);
    }

    ~TemporaryFile()
    {
        if (descriptor >= 0)
            close(descriptor);
        if (!name.empty())
            unlink(name.c_str());
    }
};

/// The file is already whole under its name, so a folder that cannot be synced is no failure.
void syncFolderOf(const fs::path& file)
{
    // Made absolute because a bare file name has an empty parent path, which cannot be opened.
    const int folder = open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}

std::string readWholeFile(const fs::path& file)
{
    const std::uintmax_t size = fs::file_size(file);
    if (size > LargestFile)
        throw std::system_error(std::make_error_code(std::errc::file_too_large), file.string());
    std::string bytes(size, '\0');
    require(bool(std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))), "read", file);
    return bytes;
}

void writeWholeFile(const fs::path& file, std::string_view bytes, Existing existing)
{
    TemporaryFile temporary(file);
    while (!bytes.empty()) {
        const ssize_t written = write(temporary.descriptor, bytes.data(), bytes.size());
        require(written > 0 || (written < 0 && errno == EINTR), "write", file);
        // A write may take only part of the bytes. After an interrupted one, -1 becomes 0 and the
        // same bytes are tried again.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    require(fsync(temporary.descriptor) == 0, "sync", file);
    // Gives up the descriptor before the result is known, so the destructor cannot close it twice.
    require(close(std::exchange(temporary.descriptor, -1)) == 0, "close", file);
    if (existing == Existing::Refuse && isTaken(file))
        throw std::system_error(std::make_error_code(std::errc::file_exists), file.string());
    require(rename(temporary.name.c_str(), file.c_str()) == 0, "replace", file);
    temporary.name.clear();
    syncFolderOf(file);
}

fs::path setAside(const fs::path& file, std::string_view ending)
{
    fs::path aside = fmt::format("{}{}", file.string(), ending);
    // With the ending ".bak", "a" becomes "a.bak", then "a.bak2", then "a.bak3".
    for (int number = 2; isTaken(aside); ++number)
        aside = fmt::format("{}{}{}", file.string(), ending, number);
    require(rename(file.c_str(), aside.c_str()) == 0, "set aside", file);
    return aside;
}

}
