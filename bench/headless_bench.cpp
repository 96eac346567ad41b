// The speed of the game's logic, with no window.
#include "headless/headless_game.h"
#include "headless/winning_taps.h"
#include "level/layouts/level_table.h"

#include <benchmark/benchmark.h>

namespace {

/// One tick and its draw list in the busiest level, after as many minutes of play as the argument says.
void TickOfLevel68(benchmark::State& state) {
    constexpr int TicksBeforeTheWin = 240;
    while (state.KeepRunningBatch(TicksBeforeTheWin)) {
        state.PauseTiming();
        headless::HeadlessGame game;
        game.startLevel(68);
        const std::vector<engine::Node*> comets = game.bodies();
        for (engine::Node* comet : comets) {
            comet->body->radius = 0; // They are still tested against each other, but never touch.
        }
        for (const engine::Node* comet : comets) {
            game.wait(comet == comets.back() ? 1 + 60 * static_cast<float>(state.range(0)) : 1);
            game.tapSky();
        }
        game.wait(1);
        state.ResumeTiming();

        for (int tick = 0; tick < TicksBeforeTheWin; ++tick) {
            game.tick();
            state.counters["quads"] = static_cast<double>(engine::director().draw().quads().size());
        }
    }
}
BENCHMARK(TickOfLevel68)
    ->ArgName("minutes")
    ->Arg(0)
    ->Arg(10)
    ->Iterations(2400)
    ->Unit(benchmark::kMicrosecond);

void AllWinningReplays(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        for (const game::LevelLayout& level : game::allLevels()) {
            headless::HeadlessGame game;
            game.startLevel(level.LevelNumber);
            if (game.replay(headless::winningTaps(level.LevelNumber)).outcome != headless::Outcome::Won) {
                state.SkipWithError("a level was not won");
                return;
            }
        }
    }
}
BENCHMARK(AllWinningReplays)->Unit(benchmark::kMillisecond);

} // namespace
