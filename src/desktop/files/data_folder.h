// The folder in which the player's files live, held by one copy of the game at a time.
#pragma once

#include "desktop/files/descriptor.h"
#include "desktop/files/file_calls.h"

#include <filesystem>

namespace desktop {

/// $XDG_DATA_HOME/vorlune, or ~/.local/share/vorlune. Throws std::runtime_error if there is no home.
std::filesystem::path dataFolder();

/// Makes the folder if need be, and keeps other copies of the game out of it until this one ends, in
/// whatever way. A folder that cannot be made holds nothing to lose, and stops nobody from playing; nor does
/// a file system that cannot lock at all, as on some network homes, which is said in one line.
class FolderLock {
public:
    /// Throws std::runtime_error if another copy holds the folder, or if the folder is there and cannot be
    /// opened to be locked.
    explicit FolderLock(const std::filesystem::path& folder, const FileCalls& calls = {});

    /// Whether this copy has the folder to itself. Where it has not, another may be saving in it now.
    bool isHeld() const { return isHeld_; }

private:
    Descriptor file_;
    bool isHeld_ = false;
};

} // namespace desktop
