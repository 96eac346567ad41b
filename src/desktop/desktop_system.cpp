#include "desktop/desktop_system.h"

#include "desktop/files/report.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace desktop {
namespace {

constexpr const char* Opener = "xdg-open";

void reportUnopened(const std::string& address) {
    report("cannot open " + address + ": no web browser answered");
}

/// The opener's process, with nothing on its stdin and its stdout and stderr muted, or -1 if it did not
/// start. Where no browser is installed, it prints a screenful that would bury our one line. It gets no other
/// file of ours: some, as the fonts and the music, are open without close-on-exec, and a browser that it
/// starts would hold them after the game has quit.
pid_t startOpener(const std::string& address) {
    posix_spawn_file_actions_t actions{};
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return -1;
    }
    const bool prepared =
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0 &&
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0;
    // posix_spawnp changes none of the strings, whatever its signature says.
    const std::array arguments{const_cast<char*>(Opener), const_cast<char*>(address.c_str()),
                               static_cast<char*>(nullptr)};
    pid_t opener = -1;
    const bool started =
        prepared && posix_spawnp(&opener, Opener, &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? opener : -1;
}

/// Whether the process ended by itself with the status of success. Waiting also reaps it.
bool succeeds(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) != process) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

DesktopSystem::DesktopSystem() {
    if (SDL_GetHintBoolean(DebugSwitch, SDL_FALSE) == SDL_TRUE) {
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
    }
}

int DesktopSystem::randomInt(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(random_);
}

int DesktopSystem::dayOfMonth() {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_mday;
}

void DesktopSystem::openUrl(std::string_view url) {
    // The opener may wait for the browser to close, and the game must not.
    try {
        std::thread(openUrlAndWait, std::string(url)).detach();
    } catch (const std::system_error&) {
        reportUnopened(std::string(url));
    }
}

void DesktopSystem::log(std::string_view line) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
}

void openUrlAndWait(const std::string& address) {
    const pid_t opener = startOpener(address);
    if (opener < 0 || !succeeds(opener)) {
        reportUnopened(address);
    }
}

} // namespace desktop
