// The desktop program: puts the platform together, launches the game on it and runs it to its end.

#include "app/game_app.h"
#include "desktop/asset_library.h"
#include "desktop/asset_location.h"
#include "desktop/background_audio.h"
#include "desktop/desktop_system.h"
#include "desktop/files/data_folder.h"
#include "desktop/files/profile_file.h"
#include "desktop/files/report.h"
#include "desktop/heap.h"
#include "desktop/main_loop.h"
#include "desktop/window.h"
#include "engine/engine.h"
#include "plugins/offline_plugins.h"

#include <array>
#include <cstdlib>

namespace desktop {
namespace {

constexpr std::array Effects{"tap button.mp3", "lock.mp3", "move.mp3", "blast.mp3", "bgmusic.mp3"};

/// The player's folder, held by this copy of the game for as long as it runs, and the files in it.
struct PlayerFolder {
    explicit PlayerFolder(const std::filesystem::path& folder)
        : onlyCopy(folder), profile(folder / "profile.txt"), purchases(folder / "purchases.txt") {
        // Before anything is written, and never where another copy of the game may be saving.
        if (onlyCopy.isHeld()) {
            profile.removeDraft();
            purchases.removeDraft();
        }
    }

    FolderLock onlyCopy;
    ProfileFile profile;
    ProfileFile purchases;
};

void play() {
    const AssetFolder assetFolder = findAssetFolder();
    PlayerFolder playerFolder(dataFolder());

    const Window window(game::GameApp::View, assetFolder.pathOf("Icon.png"));
    AssetLibrary assets(assetFolder, window.pixelViewport().pixelsPerUnit());
    BackgroundAudio audio(assetFolder, Effects);
    DesktopSystem system;

    engine::SettingsStore profile(playerFolder.profile);
    engine::SettingsStore purchases(playerFolder.purchases);

    engine::Engine engine({assets, audio, system, profile});
    plugins::OfflinePlugins plugins(purchases);
    game::GameApp app(plugins.services());
    app.launch();
    MainLoop(window, assets, engine.director, app).run();

    // A last chance for whatever an earlier flush failed to save.
    profile.flush();
    purchases.flush();
}

} // namespace
} // namespace desktop

int main() {
    desktop::keepTheHeapSmall();
    try {
        desktop::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        desktop::report(failure.what());
        return EXIT_FAILURE;
    }
}
