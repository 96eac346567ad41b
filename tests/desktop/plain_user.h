// Runs a check as a user whom file permissions bind. Root passes all of them, so a test run as root would
// prove nothing about a folder that cannot be read or written.
#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace desktop {

/// Runs `check` in a child process which, if it is root, becomes a plain user and takes over `folder` and
/// all in it first. The test fails unless `check` returns true and what the child said on stderr matches.
inline void expectAsPlainUser(const std::filesystem::path& folder, const std::function<bool()>& check,
                              const testing::Matcher<const std::string&>& said = testing::_) {
    const auto becomePlainUser = [&] {
        constexpr uid_t Nobody = 65534;
        if (geteuid() != 0) {
            return true;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (lchown(entry.path().c_str(), Nobody, Nobody) != 0) {
                return false;
            }
        }
        return lchown(folder.c_str(), Nobody, Nobody) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
    };
    EXPECT_EXIT(
        {
            if (!becomePlainUser()) {
                std::perror("cannot become a plain user");
                std::_Exit(2);
            }
            const bool passed = check();
            std::fflush(nullptr);
            std::_Exit(passed ? 0 : 1);
        },
        testing::ExitedWithCode(0), said);
}

} // namespace desktop
