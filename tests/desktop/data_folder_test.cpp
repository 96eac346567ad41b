/*
 * Checks where the game's data folder lies and how FolderLock guards it against a second copy. A
 * lock already held makes the constructor throw, as does a folder without the needed permissions,
 * but a failing lock call or a folder that cannot be made lets the game go on. Permissions are set
 * on real folders, while failures of the lock call are faked through FileCalls.
 */
#include "desktop/files/data_folder.h"

#include "plain_user.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace desktop {
namespace {

TEST(DataFolder, FollowsTheXdgRules) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(dataFolder(), "/data/vorlune");
    // The XDG rules treat an empty variable as unset and ignore a relative path, so both fall back
    // on HOME.
    for (const char* unusable : {"", "relative/path"}) {
        setenv("XDG_DATA_HOME", unusable, 1);
        EXPECT_EQ(dataFolder(), "/home/ada/.local/share/vorlune");
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dataFolder(), "/home/ada/.local/share/vorlune");
}

TEST(FolderLock, KeepsOutASecondCopyForAsLongAsTheFirstLives) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "not/made/yet";
    {
        const FolderLock first(folder);
        // The second lock is refused even within one process, as flock ties a lock to the open
        // file and not to the process.
        EXPECT_THROW(FolderLock{folder}, std::runtime_error);
        EXPECT_NO_THROW(FolderLock{scratch.path() / "another"});
    }
    // The first lock ended with the block above, so the folder is free again.
    EXPECT_NO_THROW(FolderLock{folder});
}

/// Whether making a FolderLock throws, with `expected` in its message.
bool refuses(const std::filesystem::path& folder, std::string_view expected) {
    try {
        const FolderLock lock(folder);
    } catch (const std::runtime_error& refusal) {
        if (std::string_view(refusal.what()).find(expected) != std::string_view::npos) {
            return true;
        }
        std::fprintf(stderr, "refused with: %s\n", refusal.what());
        return false;
    }
    std::fprintf(stderr, "a second lock was taken\n");
    return false;
}

TEST(FolderLock, KeepsOutASecondCopyFromAFolderThatCanBeWrittenButNotRead) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "vorlune";
    std::filesystem::create_directory(folder);
    // Permission bits do not hold back root, hence the plain user.
    expectAsPlainUser(scratch.path(), [&] {
        // Write and execute allow files to be made inside, but opening the folder itself for
        // reading fails.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::owner_exec);
        if (const Descriptor reader(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)); reader.isOpen()) {
            std::fprintf(stderr, "the folder can still be read, so this proves nothing\n");
            return false;
        }
        const FolderLock first(folder);
        return refuses(folder, "already running");
    });
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST(FolderLock, RefusesToStartWhereNoLockCanBeHad) {
    const ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "vorlune";
    std::filesystem::create_directory(folder);
    expectAsPlainUser(scratch.path(), [&] {
        // Execute alone lets a path pass through the folder, but no new file can be made in it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_exec);
        return refuses(folder, "Permission denied");
    });
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST(FolderLock, SaysInOneLineWhereTheFileSystemCannotLockAndLetsThePlayerPlay) {
    struct Case {
        int failure; ///< Of the lock call; 0 for none.
        bool isSaid;
    };
    // With EINVAL the lock is not held either, yet nothing is printed.
    for (const Case& each :
         {Case{0, false}, Case{ENOLCK, true}, Case{EOPNOTSUPP, true}, Case{EINVAL, false}}) {
        SCOPED_TRACE(each.failure);
        const ScratchFolder scratch;
        FileCalls calls;
        // The capture copies the original call before the assignment replaces it, so the case
        // without a failure still takes a true lock.
        calls.flock = [real = calls.flock, failure = each.failure](int file, int how) {
            errno = failure;
            return failure == 0 ? real(file, how) : -1;
        };
        testing::internal::CaptureStderr();
        const FolderLock lock(scratch.path(), calls);
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(lock.isHeld(), each.failure == 0);
        EXPECT_EQ(std::ranges::count(said, '\n'), each.isSaid ? 1 : 0) << said;
        if (each.isSaid) {
            EXPECT_THAT(said,
                        testing::AllOf(testing::HasSubstr("cannot lock"),
                                       testing::HasSubstr(std::generic_category().message(each.failure))));
        }
    }
}

TEST(FolderLock, AFolderThatCannotBeMadeDoesNotStopTheGame) {
    const ScratchFolder scratch;
    // A plain file stands where a parent folder is needed, so the folder below it cannot be
    // created.
    scratch.write("file", "");
    EXPECT_NO_THROW(FolderLock{scratch.path() / "file/vorlune"});
}

} // namespace
} // namespace desktop
