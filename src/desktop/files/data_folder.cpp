#include "desktop/files/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>

namespace desktop {
namespace {

std::filesystem::path pathIn(const char* variable) {
    const char* const value = std::getenv(variable);
    return value == nullptr ? "" : value;
}

std::filesystem::path homeFolder() {
    if (std::filesystem::path home = pathIn("HOME"); !home.empty()) {
        return home;
    }
    if (const passwd* user = getpwuid(getuid())) {
        return user->pw_dir;
    }
    throw std::runtime_error("there is no home folder to keep the profile in; set HOME or XDG_DATA_HOME");
}

int makeAndOpen(const std::filesystem::path& folder) {
    std::error_code reportedByTheFirstSave;
    std::filesystem::create_directories(folder, reportedByTheFirstSave);
    // Not inherited, or a browser opened from the game would hold the lock after the game has ended.
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

std::filesystem::path dataFolder() {
    // By the XDG rules, a relative path counts as not set.
    const std::filesystem::path base = pathIn("XDG_DATA_HOME");
    return (base.is_absolute() ? base : homeFolder() / ".local/share") / "vorlune";
}

// The lock is on the folder itself and not on a file in it, so it also works where nothing can be written.
FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(makeAndOpen(folder)) {
    if (folder_.isOpen() && flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the profile in " + folder.string());
    }
}

} // namespace desktop
