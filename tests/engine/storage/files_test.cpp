/*
 * Checks file storage against real files in a temporary folder: writes replace a file whole or not
 * at all, files set aside never overwrite each other, and unfit files are refused with an
 * exception. One test kills a writing child process to prove the first.
 */
#include "engine/app/temporary_folder.hpp"
#include "engine/storage/files.hpp"

#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(Files, WritingReplacesWholeAndLeavesNothingBeside)
{
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "game.profile";
    writeWholeFile(file, "first", Existing::Refuse);
    writeWholeFile(file, "second", Existing::Replace);
    EXPECT_EQ(readWholeFile(file), "second");
    EXPECT_THROW(writeWholeFile(file, "third", Existing::Refuse), std::system_error);
    EXPECT_EQ(readWholeFile(file), "second");
    EXPECT_THROW(writeWholeFile(folder.path() / "missing/game.profile", "x", Existing::Replace), std::system_error);
    // Counts the folder's entries: neither the writes that worked nor those that threw left a
    // second file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Files, AKillAtAnyMomentOfAWriteLeavesTheOldFileOrTheNewOneWhole)
{
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "game.profile";
    const std::string old(1 << 20, 'o');
    const std::string fresh(1 << 20, 'n');
    // The fixed seed repeats the same delays, from 0 to 20 ms, in each run.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        writeWholeFile(file, old, Existing::Replace);
        const pid_t child = fork();
        if (child == 0) {
            // The child must not fall out of this branch into the test's own code, so it writes
            // until killed.
            for (;;)
                writeWholeFile(file, fresh, Existing::Replace);
        }
        usleep(std::uniform_int_distribution(0, 20000)(random));
        kill(child, SIGKILL);
        // Only once the child is gone can the file no longer change under the read.
        waitpid(child, nullptr, 0);
        const std::string found = readWholeFile(file);
        EXPECT_TRUE(found == old || found == fresh) << "round " << round << ": " << found.size() << " bytes";
    }
}

TEST(Files, SettingAsideTakesAFreeName)
{
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "game.profile";
    for (const char* expected : {"game.profile.bad", "game.profile.bad2", "game.profile.bad3"}) {
        // The content is the name expected, so reading it back shows that this round's file got
        // that name.
        writeWholeFile(file, expected, Existing::Replace);
        EXPECT_EQ(setAside(file, ".bad").filename(), expected);
        EXPECT_EQ(readWholeFile(folder.path() / expected), expected);
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THROW(setAside(file, ".bad"), std::system_error);
}

TEST(Files, OnlyRegularFilesOfModestSizeAreRead)
{
    const TemporaryFolder folder;
    EXPECT_THROW(readWholeFile(folder.path()), std::exception);
    EXPECT_THROW(readWholeFile(folder.path() / "none"), std::exception);
    const fs::path big = folder.path() / "big";
    writeWholeFile(big, std::string(17 << 20, 'x'), Existing::Replace);
    EXPECT_THROW(readWholeFile(big), std::system_error);
}

}
