// What a player who started the game from a terminal sees of its log and of its store links.
#include "desktop/desktop_system.h"
#include "scratch_folder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Takes what is written on stderr while it lives, by this process and by whatever it starts.
class CaughtStderr {
public:
    CaughtStderr() {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        reading_ = ends[0];
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    }
    ~CaughtStderr() {
        giveBack();
        close(reading_);
    }
    CaughtStderr(const CaughtStderr&) = delete;
    CaughtStderr& operator=(const CaughtStderr&) = delete;

    /// All that was written, once the last writer has ended.
    std::string all() {
        giveBack();
        std::string written;
        for (char letter = 0; read(reading_, &letter, 1) == 1;) {
            written += letter;
        }
        return written;
    }

    /// The next line, or as much of it as came before the patience ran out.
    std::string nextLine(std::chrono::milliseconds patience) const {
        const auto end = std::chrono::steady_clock::now() + patience;
        std::string line;
        pollfd waiting{.fd = reading_, .events = POLLIN};
        for (char letter = 0; letter != '\n';) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1 ||
                read(reading_, &letter, 1) != 1) {
                break;
            }
            line += letter;
        }
        return line;
    }

private:
    void giveBack() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    int reading_ = -1;
};

std::string stderrOf(const std::function<void()>& work) {
    CaughtStderr caught;
    work();
    return caught.all();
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

    static std::string complaintOf(const std::string& address) {
        return "vorlune: cannot open " + address + ": no web browser answered\n";
    }

    ScratchFolder folder_;

private:
    std::string path_ = std::getenv("PATH");
};

TEST_F(DesktopSystemTest, DevelopersLinesShowOnlyWhenSwitchedOnAsSdlSwitchesAre) {
    const struct {
        const char* value;
        bool shown;
    } cases[] = {
        {nullptr, false}, {"", false}, {"0", false},   {"01", false}, {"false", false},
        {"FALSE", false}, {"1", true}, {"true", true}, {"yes", true},
    };
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value == nullptr ? "unset" : value);
        if (value != nullptr) {
            setenv(DesktopSystem::DebugSwitch, value, 1);
        }
        const std::string printed = stderrOf([] { DesktopSystem().log("push: initialised"); });
        if (shown) {
            EXPECT_THAT(printed, testing::MatchesRegex(".*push: initialised\n"));
        } else {
            EXPECT_THAT(printed, IsEmpty());
        }
        SDL_LogResetPriorities();
    }
}

TEST_F(DesktopSystemTest, AnAddressReachesTheOpenerWholeAndAnyFailureIsOneLine) {
    // Spaces, quotes and a shell's special characters, which must reach the opener as they are.
    const std::string address = "https://example.org/a b?c='1'&d=$HOME;`true`";
    const std::string seen =
        "printf '%s\\n' \"$#\" \"$1\" > \"" + (folder_.path() / "seen").string() + "\"\n";
    const std::string screenful = "for line in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do\n"
                                  "    echo \"xdg-open: no method available for opening $1\" >&2\n"
                                  "    echo \"xdg-open: trying the next method\"\n"
                                  "done\n";
    const struct {
        const char* what;
        std::string opener;
        bool fails;
    } cases[] = {
        {"a browser opens it", seen, false},
        {"none does, at length", seen + screenful + "exit 3\n", true},
        {"the opener fails quietly", seen + "exec false\n", true},
        {"the opener is killed", seen + "kill -KILL $$\n", true},
        {"there is no opener at all", "", true},
    };
    for (const auto& [what, opener, fails] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(folder_.path() / "seen");
        useOpener(opener);

        EXPECT_EQ(stderrOf([&] { openUrlAndWait(address); }), fails ? complaintOf(address) : "");
        if (!opener.empty()) {
            EXPECT_EQ(folder_.read("seen"), "1\n" + address + "\n");
        }
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the opener was reaped";
    }
}

TEST_F(DesktopSystemTest, TheOpenerGetsItsMutedStandardFilesAndNoneOfTheGamesOthers) {
    // Held as the game holds its fonts and its music: opened without close-on-exec.
    folder_.write("held.ttf", "");
    const int held = open((folder_.path() / "held.ttf").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // The stand-in lists what a browser in its place would be handed.
    const std::filesystem::path seen = folder_.path() / "seen";
    useOpener("exec ls -l /proc/self/fd > '" + seen.string() + "'\n");

    EXPECT_EQ(stderrOf([] { openUrlAndWait("https://example.org/more-games"); }), "");
    close(held);

    // Each line of the listing reads "... 3 -> /some/file", after a first line with the total.
    std::map<int, std::string> files;
    std::istringstream listing(folder_.read(seen.filename()));
    for (std::string line; std::getline(listing, line);) {
        const std::size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos) {
            continue;
        }
        const std::size_t number = line.rfind(' ', arrow - 1) + 1;
        const std::string file = line.substr(arrow + 4);
        // The lister's own look at its table of files.
        if (!file.starts_with("/proc/")) {
            files[std::stoi(line.substr(number, arrow - number))] = file;
        }
    }
    EXPECT_THAT(files, ElementsAre(Pair(STDIN_FILENO, "/dev/null"),
                                   Pair(STDOUT_FILENO, std::filesystem::canonical(seen).string()),
                                   Pair(STDERR_FILENO, "/dev/null")));
}

TEST_F(DesktopSystemTest, TheGameGoesOnWhileTheOpenerRunsAndHearsOfItsFailureWhenItEnds) {
    // The stand-in waits for the game to go on, and gives up with success if it never does.
    const std::filesystem::path goOn = folder_.path() / "go-on";
    useOpener("for tenth in $(seq 100); do\n"
              "    [ -e '" +
              goOn.string() +
              "' ] && exit 1\n"
              "    sleep 0.1\n"
              "done\n");
    const std::string address = "https://example.org/more-games";
    CaughtStderr caught;

    DesktopSystem().openUrl(address);
    folder_.write(goOn.filename(), "");

    EXPECT_EQ(caught.nextLine(std::chrono::seconds(30)), complaintOf(address));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the opener was reaped";
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
} // namespace desktop
