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

void play() {
    const AssetFolder assetFolder = findAssetFolder();
    const std::filesystem::path playerFolder = dataFolder();
    const FolderLock onlyCopy(playerFolder);

    const Window window(game::GameApp::View, assetFolder.pathOf("Icon.png"));
    AssetLibrary assets(assetFolder, window.pixelViewport().pixelsPerUnit());
    BackgroundAudio audio(assetFolder, Effects);
    DesktopSystem system;

    ProfileFile profileFile(playerFolder / "profile.txt");
    ProfileFile purchasesFile(playerFolder / "purchases.txt");
    engine::SettingsStore profile(profileFile);
    engine::SettingsStore purchases(purchasesFile);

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
