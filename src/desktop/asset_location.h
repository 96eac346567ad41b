// Finds the assets from where the program lies, so that it runs from any working directory and any prefix.
#pragma once

#include "desktop/files/asset_folder.h"

namespace desktop {

/// Beside the program, as in the build tree, or where an installation puts them. Throws std::runtime_error.
AssetFolder findAssetFolder();

} // namespace desktop
