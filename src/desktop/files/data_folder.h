// The folder in which the player's files live, held by one copy of the game at a time.
#pragma once

#include "desktop/files/descriptor.h"

#include <filesystem>

namespace desktop {

/// $XDG_DATA_HOME/vorlune, or ~/.local/share/vorlune. Throws std::runtime_error if there is no home.
std::filesystem::path dataFolder();

/// Makes the folder if need be, and keeps other copies of the game out of it until this one ends, in
/// whatever way. A folder that cannot be made or locked stops nobody from playing.
class FolderLock {
public:
    /// Throws std::runtime_error if another copy holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor folder_;
};

} // namespace desktop
