// Finds taps that win a level without an item, and prints them as rows for headless/winning_taps.cpp.
#include "flights.h"
#include "headless/headless_game.h"
#include "level/layouts/level_table.h"
#include "search.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

bool wins(int level, std::span<const int> taps) {
    headless::HeadlessGame game;
    game.startLevel(level);
    return game.replay(taps).outcome == headless::Outcome::Won;
}

/// Prefers the taps that forgive most, and prints only what has won in the real scene.
bool printRow(const game::LevelLayout& layout) {
    const taps::Flights flights(layout);
    for (const int slack : {4, 3, 2, 1, 0}) {
        const auto found = taps::search(layout, flights, slack);
        if (found && wins(layout.LevelNumber, *found)) {
            std::printf("{%d, {", layout.LevelNumber);
            for (const int tap : *found) {
                std::printf(tap == found->back() ? "%d" : "%d, ", tap);
            }
            std::printf("}},\n");
            std::fprintf(stderr, "level %d: give or take %d ticks\n", layout.LevelNumber, slack);
            return true;
        }
    }
    std::fprintf(stderr, "find_taps: found no win for level %d\n", layout.LevelNumber);
    return false;
}

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): the level's number is checked first
    const game::LevelLayout* only = argc == 2 ? game::findLevel(std::atoi(argv[1])) : nullptr;
    if (argc > 1 && only == nullptr) {
        std::fprintf(stderr, "usage: find_taps [LEVEL]\n");
        return 2;
    }
    const auto levels = only != nullptr ? std::span(only, 1) : game::allLevels();
    return std::ranges::count_if(levels, printRow) == std::ssize(levels) ? 0 : 1;
}
