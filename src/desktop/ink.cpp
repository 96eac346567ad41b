#include "desktop/ink.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace desktop {
namespace {

constexpr int BoxPassesOfABlur = 3;

/// Replaces each value by what `combine` makes of its row within `radius`, and swaps rows with columns, so
/// that a second pass does the other direction and turns the ink back.
template <class Combine>
Ink filterRowsAndTurn(const Ink& ink, int radius, Combine combine) {
    Ink turned(ink.height, ink.width);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int first = std::max(x - radius, 0);
            const int last = std::min(x + radius, ink.width - 1);
            turned.at(y, x) = combine(std::span(&ink.at(first, y), last - first + 1));
        }
    }
    return turned;
}

template <class Combine>
Ink filter(const Ink& ink, int radius, Combine combine) {
    return filterRowsAndTurn(filterRowsAndTurn(ink, radius, combine), radius, combine);
}

} // namespace

Ink thickened(const Ink& ink, float growth) {
    const auto darkest = [](std::span<const std::uint8_t> near) { return std::ranges::max(near); };
    const int wholePixels = static_cast<int>(growth);
    const float rest = growth - static_cast<float>(wholePixels);

    Ink result = filter(ink, wholePixels, darkest);
    std::ranges::transform(
        result.values, filter(result, 1, darkest).values, result.values.begin(),
        [rest](float less, float more) { return std::lround(std::lerp(less, more, rest)); });
    return result;
}

Ink blurred(const Ink& ink, int reach) {
    const int radius = reach / BoxPassesOfABlur;
    const auto mean = [radius](std::span<const std::uint8_t> near) {
        return (std::accumulate(near.begin(), near.end(), 0) + radius) / (2 * radius + 1);
    };
    Ink result = ink;
    for (int pass = 0; pass < BoxPassesOfABlur; ++pass) {
        result = filter(result, radius, mean);
    }
    return result;
}

} // namespace desktop
