#include "desktop/desktop_system.h"

#include "desktop/files/report.h"

#include <SDL.h>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

/// Waits for the opener and puts one line in place of its own screenful of complaints, which it prints where
/// no browser is installed. The address is the shell's $1, which it hands on untouched as one argument.
constexpr const char* OpenOrComplain =
    R"(xdg-open "$1" </dev/null >/dev/null 2>&1 || printf '%s\n' "$2" >&2)";

} // namespace

DesktopSystem::DesktopSystem() {
    if (const char* const wanted = std::getenv(DebugSwitch); wanted != nullptr && *wanted != '\0') {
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
    const std::string address(url);
    const std::string complaint = "vorlune: cannot open " + address + ": no web browser answered";
    const std::array<const char*, 7> command{
        "/bin/sh", "-c", OpenOrComplain, "vorlune", address.c_str(), complaint.c_str(), nullptr};

    // The shell is started by a child that ends at once, so that the game neither waits for the browser
    // nor leaves a zombie behind. Between the fork and the exec, only calls that are safe there.
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) {
            // execv changes none of the strings, whatever its older signature says.
            execv(command[0], const_cast<char* const*>(command.data()));
        }
        _exit(EXIT_SUCCESS);
    }
    if (child < 0 || waitpid(child, nullptr, 0) != child) {
        report("cannot open " + address + ": " + std::strerror(errno));
    }
}

void DesktopSystem::log(std::string_view line) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
}

} // namespace desktop
