// Plays one level headless with taps at given ticks, and says how it ends.
#include "headless/headless_game.h"
#include "level/layouts/level_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// `parse` leaves the taps in ascending order, whatever order they were typed in.
struct Arguments {
    bool trace = false;
    int level = 0;
    std::vector<int> taps;
};

// Accepts plain decimal digits that fill the whole word: "12x" stops before the end, an empty word
// is an error, and "-5" is read but fails the range check.
std::optional<int> parseCount(std::string_view text) {
    constexpr int Largest = 1'000'000'000;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc{} && end == text.data() + text.size();
    return isWhole && value >= 0 && value <= Largest ? std::optional(value) : std::nullopt;
}

// The flag counts only as the first word. Anywhere else it is read as a number and makes the whole
// command line invalid.
std::optional<Arguments> parse(std::span<char*> words) {
    const bool trace = !words.empty() && std::string_view(words.front()) == "--trace";
    std::vector<int> numbers;
    for (const char* word : words.subspan(trace ? 1 : 0)) {
        const std::optional<int> number = parseCount(word);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // The emptiness test must come first, as `front` needs an element. An unknown level is refused
    // here, before a game is started.
    if (numbers.empty() || game::findLevel(numbers.front()) == nullptr) {
        return std::nullopt;
    }
    // The level stays in front and only the ticks are sorted: "7 300 120" becomes level 7 with
    // taps 120 and 300. Repeated ticks are kept.
    std::sort(numbers.begin() + 1, numbers.end());
    return Arguments{trace, numbers.front(), {numbers.begin() + 1, numbers.end()}};
}

// Prints one line: the tick, then an x and y pair for each body, in the order of `bodies`.
void printPositions(int tick, std::span<engine::Node* const> bodies) {
    std::printf("%d", tick);
    for (const engine::Node* node : bodies) {
        const engine::Vec2 centre = node->centreInLayer();
        std::printf(" %.3f %.3f", centre.x, centre.y);
    }
    std::printf("\n");
}

// The result goes to standard output and does not affect the exit status: a lost or open level
// also returns 0, while a missing asset returns 1.
int replay(const Arguments& arguments) {
    headless::HeadlessGame game;
    game.startLevel(arguments.level);
    // An orbit's radius comes from the comet's picture, so without the assets the answer would be wrong.
    if (!game.assets.missing.empty()) {
        std::fprintf(stderr, "replay: the asset %s is missing\n", game.assets.missing.begin()->c_str());
        return 1;
    }
    // Fetched once before the run, so that a body keeps its column throughout the trace.
    const std::vector<engine::Node*> bodies = game.bodies();
    const auto [outcome, tick] = game.replay(arguments.taps, [&](int now) {
        if (arguments.trace) {
            printPositions(now, bodies);
        }
    });
    if (outcome == headless::Outcome::Open) {
        std::printf("open\n");
    } else {
        std::printf("%s %d\n", outcome == headless::Outcome::Won ? "won" : "lost", tick);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): the level's number is checked first
    const std::optional<Arguments> arguments = parse(std::span(argv, argc).subspan(1));
    if (!arguments) {
        std::fprintf(stderr, "usage: replay [--trace] LEVEL [TICK...]\n");
        return 2;
    }
    return replay(*arguments);
}
