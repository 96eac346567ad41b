#include "desktop/ink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {
namespace {

constexpr int BoxPassesOfABlur = 3;

/// Each value goes `share` of the way towards the darker of its two neighbours, `before` and `after`.
void spreadRow(const std::uint8_t* here, const std::uint8_t* before, const std::uint8_t* after,
               std::uint8_t* out, int count, float share) {
    for (int x = 0; x < count; ++x) {
        const int value = here[x];
        const int darkest = std::max({value, int{before[x]}, int{after[x]}});
        out[x] = static_cast<std::uint8_t>(static_cast<float>(value) +
                                           share * static_cast<float>(darkest - value));
    }
}

/// Clear beyond the edges.
Ink spreadAcross(const Ink& ink, float share) {
    Ink result(ink.width, ink.height);
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(ink.width) + 2);
    for (int y = 0; y < ink.height; ++y) {
        std::copy_n(&ink.at(0, y), ink.width, &padded[1]);
        spreadRow(&padded[1], &padded[0], &padded[2], &result.at(0, y), ink.width, share);
    }
    return result;
}

Ink spreadDown(const Ink& ink, float share) {
    Ink result(ink.width, ink.height);
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(ink.width));
    for (int y = 0; y < ink.height; ++y) {
        const std::uint8_t* above = y > 0 ? &ink.at(0, y - 1) : clear.data();
        const std::uint8_t* below = y + 1 < ink.height ? &ink.at(0, y + 1) : clear.data();
        spreadRow(&ink.at(0, y), above, below, &result.at(0, y), ink.width, share);
    }
    return result;
}

/// The mean of each row within `radius`, with rows and columns swapped, so that a second pass does the other
/// direction and turns the ink back. Clear beyond the edges.
Ink averageRowsAndTurn(const Ink& ink, int radius) {
    Ink turned(ink.height, ink.width);
    const float weight = 1 / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < ink.height; ++y) {
        const std::uint8_t* row = &ink.at(0, y);
        int sum = radius; // Rounds the mean.
        for (int x = -radius; x < ink.width; ++x) {
            if (const int entering = x + radius; entering < ink.width) {
                sum += row[entering];
            }
            if (const int leaving = x - radius - 1; leaving >= 0) {
                sum -= row[leaving];
            }
            if (x >= 0) {
                turned.at(y, x) = static_cast<std::uint8_t>(static_cast<float>(sum) * weight);
            }
        }
    }
    return turned;
}

} // namespace

Ink thickened(Ink ink, float growth) {
    for (int pixel = 0; pixel < std::ceil(growth); ++pixel) {
        const float share = std::min(growth - static_cast<float>(pixel), 1.f);
        ink = spreadDown(spreadAcross(ink, share), share);
    }
    return ink;
}

Ink blurred(Ink ink, int reach) {
    const int radius = reach / BoxPassesOfABlur;
    for (int pass = 0; pass < BoxPassesOfABlur; ++pass) {
        ink = averageRowsAndTurn(averageRowsAndTurn(ink, radius), radius);
    }
    return ink;
}

} // namespace desktop
