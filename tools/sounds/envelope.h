// The shapes in which a sound comes and goes.
#pragma once

#include <algorithm>
#include <cmath>

namespace sounds {

/// From 0 at time 0 to 1 at `duration`, without a corner that would be heard as a click.
constexpr double rise(double time, double duration) {
    const double progress = std::clamp(time / duration, 0.0, 1.0);
    return progress * progress * (3 - 2 * progress);
}

/// The share that is left after `time` of something that loses 60 dB in `ringTime`.
inline double decay(double time, double ringTime) {
    constexpr double sixtyDecibelsDown = 0.001;
    return std::pow(sixtyDecibelsDown, time / ringTime);
}

} // namespace sounds
