// What a player who started the game from a terminal sees of its log and of its store links.
#include "desktop/desktop_system.h"
#include "scratch_folder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace desktop {
namespace {

using testing::IsEmpty;

/// All that `work` writes on stderr, and whatever it starts writes there until the last of those has ended.
std::string stderrOf(const std::function<void()>& work) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe");
    }
    const int saved = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    work();
    dup2(saved, STDERR_FILENO);
    close(saved);

    std::string written;
    std::array<char, 256> chunk{};
    for (ssize_t size = 0; (size = read(ends[0], chunk.data(), chunk.size())) > 0;) {
        written.append(chunk.data(), static_cast<std::size_t>(size));
    }
    close(ends[0]);
    return written;
}

class DesktopSystemTest : public testing::Test {
protected:
    void TearDown() override {
        unsetenv(DesktopSystem::DebugSwitch);
        SDL_LogResetPriorities();
        setenv("PATH", path_.c_str(), 1);
    }

    /// Puts a stand-in for the system's URL opener first on the PATH, or leaves none on it at all.
    void useOpener(const std::string& script) {
        if (script.empty()) {
            std::filesystem::remove(folder_.path() / "xdg-open");
            setenv("PATH", folder_.path().c_str(), 1);
            return;
        }
        folder_.write("xdg-open", "#!/bin/sh\n" + script);
        std::filesystem::permissions(folder_.path() / "xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (folder_.path().string() + ":" + path_).c_str(), 1);
    }

    ScratchFolder folder_;

private:
    std::string path_ = std::getenv("PATH");
};

TEST_F(DesktopSystemTest, DevelopersLinesShowOnlyWhenSwitchedOn) {
    EXPECT_THAT(stderrOf([] { DesktopSystem().log("push: initialised"); }), IsEmpty());

    setenv(DesktopSystem::DebugSwitch, "1", 1);
    EXPECT_THAT(stderrOf([] { DesktopSystem().log("push: initialised"); }),
                testing::MatchesRegex(".*push: initialised\n"));
}

TEST_F(DesktopSystemTest, AnAddressReachesTheOpenerWholeAndItsFailureIsOneLine) {
    // Spaces, quotes and a shell's special characters, which must reach the opener as they are.
    const std::string address = "https://example.org/a b?c='1'&d=$HOME;`true`";
    const std::string seen =
        "printf '%s\\n' \"$#\" \"$1\" > \"" + (folder_.path() / "seen").string() + "\"\n";
    const std::string oneLine = "vorlune: cannot open " + address + ": no web browser answered\n";
    const std::string screenful = "for line in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do\n"
                                  "    echo \"xdg-open: no method available for opening $1\" >&2\n"
                                  "done\n";
    const struct {
        const char* what;
        std::string opener;
        std::string printed;
    } cases[] = {
        {"a browser opens it", seen, ""},
        {"none does, at length", seen + screenful + "exit 3\n", oneLine},
        {"there is no opener at all", "", oneLine},
    };
    for (const auto& [what, opener, printed] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(folder_.path() / "seen");
        useOpener(opener);

        EXPECT_EQ(stderrOf([&] { DesktopSystem().openUrl(address); }), printed);
        if (!opener.empty()) {
            EXPECT_EQ(folder_.read("seen"), "1\n" + address + "\n");
        }
    }
}

} // namespace
} // namespace desktop
