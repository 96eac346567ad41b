// The ways in which instruments play a passage.
#pragma once

#include "instrument.h"
#include "score.h"
#include "track.h"

namespace sounds {

void playMelody(Track& track, const Passage& passage, const Instrument& instrument, double gain);

void playBassLine(Track& track, const Passage& passage, const Instrument& instrument, double gain);

/// Holds the upper voices of each chord, spread from left to right.
void holdChords(Track& track, const Passage& passage, const Instrument& instrument, double gain);

/// Plays the upper voices of each chord one at a time, evenly through its bar. `pattern` gives their order;
/// 0 is the lowest.
void breakChords(Track& track, const Passage& passage, const Instrument& instrument, double gain,
                 const std::vector<std::size_t>& pattern);

} // namespace sounds
