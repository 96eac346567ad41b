// The speed of opening and of drawing each screen with the real renderer. These need a display.
#include "app/navigation.h"
#include "app/profile.h"
#include "app/run_state.h"
#include "desktop/asset_library.h"
#include "desktop/renderer.h"
#include "desktop/window.h"
#include "headless/headless_platform.h"
#include "headless/winning_taps.h"
#include "level/layouts/level_table.h"
#include "plugins/offline_plugins.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using engine::director;

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The game in a real window, with every level open, no sound and no disk.
class WindowedGame {
public:
    WindowedGame() {
        SDL_RenderSetVSync(window_.canvas(), 0);
        app_.launch();
        game::ProfileChange().set(game::Progress, game::LevelCount).save();
    }

    void frame() {
        director().tick();
        desktop::render(window_.canvas(), director().draw(), window_.pixelViewport());
        SDL_RenderPresent(window_.canvas());
        assets_.releaseUnseen();
        assets_.prepareAhead(window_.canvas(), window_.pixelViewport().pixelsPerUnit());
    }

    /// From an empty scene, so that no picture is loaded yet: the time to build a screen, and that of the
    /// slowest frame of its first two seconds, since a picture is loaded when it is first seen.
    double secondsToOpen(const std::function<void()>& open) {
        director().runScene(std::make_unique<engine::Scene>(std::make_unique<engine::Node>()));
        const double building = secondsOf(open);
        double slowestFrame = 0;
        for (int tick = 0; tick < 2 * engine::TicksPerSecond; ++tick) {
            slowestFrame = std::max(slowestFrame, secondsOf([this] { frame(); }));
        }
        return building + slowestFrame;
    }

private:
    desktop::AssetFolder folder_{VORLUNE_ASSET_DIR};
    desktop::Window window_{game::GameApp::View, folder_.pathOf("Icon.png")};
    desktop::AssetLibrary assets_{folder_, window_.pixelViewport().pixelsPerUnit()};
    headless::Assets sounds_;
    headless::Audio audio_{sounds_};
    headless::System system_;
    headless::MemoryStorage file_{""};
    engine::SettingsStore store_{file_};
    engine::Engine engine_{{assets_, audio_, system_, store_}};
    plugins::OfflinePlugins plugins_{store_};
    game::GameApp app_{plugins_.services()};
};

std::unique_ptr<WindowedGame> openWindow(benchmark::State& state) {
    try {
        auto game = std::make_unique<WindowedGame>();
        // The main menu brings the banner, and the first frames compile the driver's shaders.
        game->secondsToOpen([] { game::openMainMenu(game::Transition::Fade); });
        return game;
    } catch (const std::runtime_error& noDisplay) {
        state.SkipWithError(noDisplay.what());
        return nullptr;
    }
}

void openShopOn(game::ShopTab tab) {
    game::WhichSelected = tab;
    game::openShop(game::Transition::Fade);
}

/// The time is that of a frame once the screen stands, and "slowest_ms" that of the slowest such frame, which
/// a display at 60 frames a second waits for; "open_ms" is that of opening it.
void Screen(benchmark::State& state, const std::function<void()>& open) {
    if (const auto game = openWindow(state)) {
        state.counters["open_ms"] = 1000 * game->secondsToOpen(open);
        double slowest = 0;
        for ([[maybe_unused]] const auto iteration : state) {
            slowest = std::max(slowest, secondsOf([&] { game->frame(); }));
        }
        state.counters["slowest_ms"] = 1000 * slowest;
    }
}

/// The time is that of a frame with all of a level's comets flying under its win overlay.
void WonLevel(benchmark::State& state) {
    if (const auto game = openWindow(state)) {
        const auto level = static_cast<int>(state.range(0));
        game::openLevel(level);
        director().tick();
        const std::span<const int> taps = headless::winningTaps(level);
        for (int tick = 1; tick < taps.back() + 8 * engine::TicksPerSecond; ++tick) {
            game->frame();
            if (std::ranges::count(taps, tick) > 0) {
                director().touchBegan({384, 90}, tick * engine::Tick);
            }
        }
        for ([[maybe_unused]] const auto iteration : state) {
            game->frame();
        }
    }
}

/// The time is that of opening the slowest level.
void SlowestLevelToOpen(benchmark::State& state) {
    if (const auto game = openWindow(state)) {
        for ([[maybe_unused]] const auto iteration : state) {
            double slowest = 0;
            for (const game::LevelLayout& level : game::allLevels()) {
                slowest = std::max(slowest, game->secondsToOpen([&] { game::openLevel(level.LevelNumber); }));
            }
            state.SetIterationTime(slowest);
        }
    }
}

void perFrame(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Screen, MainMenu, [] { game::openMainMenu(game::Transition::Fade); })->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, LevelGrid, [] { game::openLevelGrid(game::Transition::Fade); })->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, Loading, game::openLoadingScreen)->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, Settings, game::pushSettings)->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, Rating, game::pushRatingPopup)->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, CometShop, [] { openShopOn(game::CommetsTab); })->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, ItemShop, [] { openShopOn(game::ItemsTab); })->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, CoinShop, [] { openShopOn(game::CoinsTab); })->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, PrizeWheel, game::openPrizeWheel)->Apply(perFrame);
BENCHMARK_CAPTURE(Screen, Level68, [] { game::openLevel(68); })->Apply(perFrame);
BENCHMARK(WonLevel)->Arg(68)->Apply(perFrame);
BENCHMARK(SlowestLevelToOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
