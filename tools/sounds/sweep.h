// Tones and noise that slide from one frequency to another as they die away: the stuff of the effects.
#pragma once

#include "track.h"

namespace sounds {

/// Frequencies are in hertz, times in seconds.
struct Sweep {
    double from = 0;
    double to = 0;
    double slideTime = 0;
    double attack = 0;
    double ringTime = 0; ///< In which it loses 60 dB, and ends.
};

Signal sweptTone(const Sweep& sweep);

/// A band of noise about an octave wide round the sliding frequency; the same on every run.
Signal sweptNoise(const Sweep& sweep);

} // namespace sounds
