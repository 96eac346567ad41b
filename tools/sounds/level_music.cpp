// The level music: a floating air in B minor. Nothing is struck and no two bars are equally long, so there
// is no beat to pull at the player's timing.
#include "music.h"

#include "ensemble.h"
#include "reverb.h"

#include <array>

namespace sounds {
namespace {

constexpr double beatsPerMinute = 60;

constexpr std::array<Bar, 8> air{{
    // A rising call and its sigh, twice, the second time higher.
    {"B2 F#3 A3 D4 F#4", "-:0.5 F#4:1.1 B4:0.9 C#5:0.65 D5:2.2"},
    {"G2 G3 B3 D4 F#4", "B4:1.45 F#4:2.5 -:0.6"},
    {"E2 G3 B3 D4 E4", "G4:1.2 B4:0.8 D5:0.7 E5:2.35"},
    {"F#2 F#3 A3 C#4 E4", "C#5:1.55 A4:2.4 -:0.75"},
    // The crest, and the long way down.
    {"G2 G3 B3 D4 F#4", "B4:0.95 D5:0.75 F#5:2.3 E5:0.85"},
    {"D2 F#3 A3 D4 E4", "D5:1.6 A4:2.25 -:0.55"},
    {"E2 G3 B3 D4 E4", "B4:1.35 A4:0.8 G4:1.7 E4:1.3"},
    {"F#2 F#3 A3 C#4 E4", "A4:1.25 F#4:2.9 -:1.45"},
}};

Instrument swelling(Instrument instrument, double seconds) {
    instrument.attack = seconds;
    instrument.release = seconds;
    return instrument;
}

} // namespace

Track levelMusic() {
    const Passage passage = readBars(air, beatsPerMinute, 0);
    Track track;
    playMelody(track, passage, glass, 0.62);
    holdChords(track, passage, swelling(pad, 1.4), 0.2);
    playBassLine(track, passage, swelling(bass, 0.9), 0.55);
    addReverb(track, {.ringTime = 4, .wetness = 0.15});
    return closeLoop(track, passage.end);
}

} // namespace sounds
