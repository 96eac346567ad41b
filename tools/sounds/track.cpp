/*
 * Mixes signals into stereo tracks and gives the finished tracks their level, ending or loop.
 */
#include "track.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

double magnitude(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

/// A loop is never silent, so playing it would begin with a click unless it starts where both channels
/// cross zero.
void startAtZeroCrossing(Track& loop) {
    // Rotating moves the end of the loop to its front, so searching only the last 0.05 s keeps the
    // delay before the music that short. The loop must be at least this long.
    constexpr std::ptrdiff_t longestLeadIn = samplesIn(0.05);
    const auto quietest = std::ranges::min_element(loop.end() - longestLeadIn, loop.end(), {}, magnitude);
    std::rotate(loop.begin(), quietest, loop.end());
}

} // namespace

void mixInto(Track& track, const Signal& signal, Placement placement) {
    // Pan runs from -1, left only, to 1, right only. The squares of both gains add up to the same
    // total throughout; at 0 each is about 0.71.
    const double angle = (placement.pan + 1) * fullTurn / 8;
    const Frame gains = Frame{std::cos(angle), std::sin(angle)} * placement.gain;
    const std::size_t start = samplesIn(placement.time);
    track.resize(std::max(track.size(), start + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        track[start + i] += gains * signal[i];
    }
}

void scaleToPeak(Track& track, double peak) {
    // One gain for both channels keeps the stereo balance. The track must hold at least one frame
    // that is not silent.
    const double gain = peak / magnitude(std::ranges::max(track, {}, magnitude));
    for (Frame& frame : track) {
        frame = frame * gain;
    }
}

void saturate(Track& track) {
    for (Frame& frame : track) {
        frame = {std::tanh(frame.left), std::tanh(frame.right)};
    }
}

void fadeOutBy(Track& track, double seconds) {
    track.resize(samplesIn(seconds));
    const std::size_t fade = track.size() / 3;
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, where the factor is 0, so the last frame is silent. A track of
        // 0.42 s fades over its last 0.14 s.
        Frame& frame = track[track.size() - 1 - i];
        frame = frame * (secondsAt(i) / secondsAt(fade));
    }
}

Track closeLoop(const Track& track, double seconds) {
    Track loop(samplesIn(seconds));
    for (std::size_t i = 0; i < track.size(); ++i) {
        // Whatever rings past the end is added to the start, as if the loop had already been
        // playing: with a loop of 10 s, second 12 lands on second 2.
        loop[i % loop.size()] += track[i];
    }
    startAtZeroCrossing(loop);
    return loop;
}

} // namespace sounds
