/*
 * Looks for the assets beside the program first, then in the installed place, and takes the first
 * folder that is not empty.
 */
#include "desktop/asset_location.h"

#include <stdexcept>

namespace desktop {

AssetFolder findAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "assets";
    const fs::path installed = (programFolder / VORLUNE_ASSETS_FROM_PROGRAM).lexically_normal();

    for (const fs::path& folder : {built, installed}) {
        // `is_empty` returns false on an error too, so `error` has to be checked last.
        if (std::error_code error;
            fs::is_directory(folder, error) && !fs::is_empty(folder, error) && !error) {
            return AssetFolder(folder);
        }
    }
    throw std::runtime_error("the game's assets are neither in " + built.string() + " nor in " +
                             installed.string());
}

} // namespace desktop
