// Runs the benchmarks. Where there is no display, it says so once and leaves out those of the real window,
// rather than failing each of them.
#include "desktop/heap.h"
#include "desktop/window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

/// The benchmarks that draw in a window, by their names' first part.
constexpr const char* WindowBenchmarks = "^(Screen|WonLevel|SlowestLevelToOpen|FirstDrawOfABackground)(/|$)";

/// Why no window opens here, if none does.
std::optional<std::string> noWindow() {
    try {
        const desktop::Window probe(game::GameApp::View, VORLUNE_ASSET_DIR "/Icon.png");
        return std::nullopt;
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

/// A filter of one's own is left as it is: its window benchmarks are then asked for.
bool allAreAskedFor() {
    const std::string filter = benchmark::GetBenchmarkFilter();
    return filter.empty() || filter == "." || filter == "all";
}

} // namespace

int main(int argc, char** argv) {
    // As in the game, whose timings depend on it.
    desktop::keepTheHeapSmall();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (allAreAskedFor()) {
        if (const std::optional<std::string> reason = noWindow()) {
            std::fprintf(stderr, "bench: %s; the window benchmarks are skipped\n", reason->c_str());
            benchmark::SetBenchmarkFilter(std::string("-") + WindowBenchmarks);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
