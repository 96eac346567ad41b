// Pitched voices, each described as a sum of decaying sine waves.
#pragma once

#include "track.h"

#include <limits>
#include <vector>

namespace sounds {

struct Partial {
    double ratio = 1; ///< To the note's frequency. Two close ratios beat, which makes a voice shimmer.
    double amplitude = 1;
    double ringTime = std::numeric_limits<double>::infinity(); ///< Seconds in which it loses 60 dB.
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0;  ///< Seconds to full strength.
    double release = 0; ///< Seconds from the end of a note to silence.

    Signal play(double hertz, double seconds) const;
};

extern const Instrument bass;
extern const Instrument pad;
extern const Instrument harp;
extern const Instrument bell;
extern const Instrument glass;
extern const Instrument woodBlock;

} // namespace sounds
