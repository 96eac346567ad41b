// The echo of a large, soft room.
#pragma once

#include "track.h"

namespace sounds {

struct Room {
    double ringTime = 0; ///< Seconds in which the echo loses 60 dB.
    double wetness = 0;  ///< The echo's gain.
};

/// Lengthens `track` by the echo's tail.
void addReverb(Track& track, Room room);

} // namespace sounds
