#include "desktop/files/data_folder.h"

#include "desktop/files/report.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <stdexcept>
#include <system_error>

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

/// Not inherited, or a browser opened from the game would hold the lock after the game has ended.
constexpr int LockFlags = O_RDONLY | O_CLOEXEC;

/// The folder itself, so that the lock also works where nothing can be written; failing that, a file in it,
/// which a folder that can be written but not read still lets the game make and open.
int openForLocking(const std::filesystem::path& folder, const FileCalls& calls) {
    std::error_code reportedByTheFirstSave;
    std::filesystem::create_directories(folder, reportedByTheFirstSave);
    const int opened = calls.open(folder.c_str(), LockFlags | O_DIRECTORY, 0);
    if (opened >= 0 || errno != EACCES) {
        return opened;
    }
    constexpr mode_t NewFileMode = 0666;
    const int lockFile = calls.open((folder / "lock").c_str(), LockFlags | O_CREAT, NewFileMode);
    if (lockFile < 0) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot keep a second copy of the game off the profile in " +
                                    folder.string());
    }
    return lockFile;
}

} // namespace

std::filesystem::path dataFolder() {
    // By the XDG rules, a relative path counts as not set.
    const std::filesystem::path base = pathIn("XDG_DATA_HOME");
    return (base.is_absolute() ? base : homeFolder() / ".local/share") / "vorlune";
}

FolderLock::FolderLock(const std::filesystem::path& folder, const FileCalls& calls)
    : file_(openForLocking(folder, calls)) {
    if (!file_.isOpen()) {
        return;
    }
    isHeld_ = calls.flock(file_.number(), LOCK_EX | LOCK_NB) == 0;
    const int failure = isHeld_ ? 0 : errno;
    if (failure == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the profile in " + folder.string());
    }
    if (failure == ENOLCK || failure == EOPNOTSUPP) {
        report("the file system of " + folder.string() + " cannot lock files (" +
               std::generic_category().message(failure) +
               "), so nothing keeps a second copy of the game off the profile");
    }
}

} // namespace desktop
