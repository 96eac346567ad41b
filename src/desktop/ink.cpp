#include "desktop/ink.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int BoxPassesOfABlur = 3;

struct Step {
    int x;
    int y;
};

constexpr Step Across{1, 0};
constexpr Step Down{0, 1};

/// Clear beyond the edges.
int valueAt(const Ink& ink, int x, int y) {
    return x >= 0 && y >= 0 && x < ink.width && y < ink.height ? ink.at(x, y) : 0;
}

/// Each value goes `share` of the way towards its darker neighbour.
Ink spread(const Ink& ink, Step step, float share) {
    Ink result(ink.width, ink.height);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int here = ink.at(x, y);
            const int darkest =
                std::max({here, valueAt(ink, x - step.x, y - step.y), valueAt(ink, x + step.x, y + step.y)});
            result.at(x, y) = static_cast<std::uint8_t>(here + share * (darkest - here));
        }
    }
    return result;
}

/// The mean of each row within `radius`, with rows and columns swapped, so that a second pass does the other
/// direction and turns the ink back.
Ink averageRowsAndTurn(const Ink& ink, int radius) {
    Ink turned(ink.height, ink.width);
    const float weight = 1 / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < ink.height; ++y) {
        int sum = radius; // Rounds the mean.
        for (int x = -radius; x < ink.width; ++x) {
            sum += valueAt(ink, x + radius, y) - valueAt(ink, x - radius - 1, y);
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
        ink = spread(spread(ink, Across, share), Down, share);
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
