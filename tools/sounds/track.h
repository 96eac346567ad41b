// Sound in memory: signals of one channel, stereo tracks, and the mixing of one into the other.
#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace sounds {

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

constexpr double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

/// One channel; full scale is -1 to 1.
using Signal = std::vector<double>;

struct Frame {
    double left = 0;
    double right = 0;

    constexpr Frame& operator+=(Frame other) { return *this = {left + other.left, right + other.right}; }
    friend constexpr Frame operator*(Frame frame, double gain) {
        return {frame.left * gain, frame.right * gain};
    }
};

using Track = std::vector<Frame>;

struct Placement {
    double time = 0;
    double gain = 1;
    double pan = 0; ///< -1 is left, 1 is right.
};

/// Lengthens `track` if the signal runs past its end.
void mixInto(Track& track, const Signal& signal, Placement placement);

void scaleToPeak(Track& track, double peak);

/// Rounds off what comes near full scale or passes it, which makes a sound denser at the same peak.
void saturate(Track& track);

/// Cuts `track` to `seconds` and lets it die away to exact silence.
void fadeOutBy(Track& track, double seconds);

/// Makes a seamless loop of `seconds`: whatever rings on past the end is heard under the beginning.
Track closeLoop(const Track& track, double seconds);

} // namespace sounds
