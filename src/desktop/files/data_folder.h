// The folder in which the player's files live, held by one copy of the game at a time.
#pragma once

#include "desktop/files/descriptor.h"

#include <filesystem>

namespace desktop {

/// $XDG_DATA_HOME/vorlune, or ~/.local/share/vorlune. Throws std::runtime_error if there is no home.
std::filesystem::path dataFolder();

/// Makes the folder if need be, and keeps other copies of the game out of it until this one ends, in
/// whatever way. A folder that cannot be made holds nothing to lose, and stops nobody from playing.
class FolderLock {
public:
    /// Throws std::runtime_error if another copy holds the folder, or if the folder is there and cannot be
    /// locked.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor held_;
};

} // namespace desktop
