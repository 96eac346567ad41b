#include "desktop/files/data_folder.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(DataFolder, FollowsTheXdgRules) {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(dataFolder(), "/data/vorlune");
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
        EXPECT_THROW(FolderLock{folder}, std::runtime_error);
        EXPECT_NO_THROW(FolderLock{scratch.path() / "another"});
    }
    EXPECT_NO_THROW(FolderLock{folder});
}

TEST(FolderLock, AFolderThatCannotBeMadeDoesNotStopTheGame) {
    const ScratchFolder scratch;
    scratch.write("file", "");
    EXPECT_NO_THROW(FolderLock{scratch.path() / "file/vorlune"});
}

} // namespace
} // namespace desktop
