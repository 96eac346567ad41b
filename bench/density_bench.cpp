// What the dense pictures cost: a screen's background decoded and made into textures at one and at two pixels
// a unit, as when a screen opens or the window crosses to the other density. These need a display.
#include "desktop/asset_library.h"
#include "desktop/renderer.h"
#include "desktop/window.h"

#include <benchmark/benchmark.h>

namespace {

/// The time is that of making the picture and drawing it over the whole view at `pixelsPerUnit`, until it is
/// drawn at its own density and not at a stand-in's.
void FirstDrawOfABackground(benchmark::State& state, float pixelsPerUnit) {
    try {
        const desktop::AssetFolder folder(VORLUNE_ASSET_DIR);
        const desktop::Window window(game::GameApp::View, folder.pathOf("Icon.png"));
        const desktop::Viewport viewport(game::GameApp::View.shape * pixelsPerUnit, game::GameApp::View.shape,
                                         game::DesignSize);
        desktop::AssetLibrary assets(folder, pixelsPerUnit);
        for ([[maybe_unused]] const auto iteration : state) {
            const engine::ImageHandle background = assets.picture("MS_BG.png");
            engine::DrawList list;
            list.reset(viewport.designArea());
            list.add({background.get(), {{game::DesignSize.x, 0}, {0, game::DesignSize.y}, {}}});
            desktop::render(window.canvas(), list, viewport);
            for (const auto& lazy = static_cast<const desktop::LazyImage&>(*background);
                 lazy.awaitsAhead();) {
                lazy.prepareAhead(window.canvas());
            }
            desktop::render(window.canvas(), list, viewport);
            SDL_RenderPresent(window.canvas());
        }
    } catch (const std::runtime_error& noDisplay) {
        state.SkipWithError(noDisplay.what());
    }
}

BENCHMARK_CAPTURE(FirstDrawOfABackground, Plain, 1.f)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstDrawOfABackground, Dense, 1.76f)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
