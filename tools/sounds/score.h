// The notation in which the music is written.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace sounds {

/// The frequency of a pitch such as "A4", "F#5" or "Bb3". Throws std::invalid_argument on anything else.
double hertz(std::string_view pitch);

/// One chord and the stretch of melody over it. A bar lasts as long as its melody, so the time may be free.
struct Bar {
    std::string_view chord;  ///< Pitches from the bass upwards: "D2 A3 D4 F#4".
    std::string_view melody; ///< Pitches and rests, each with its beats: "F#5:1.5 E5:0.5 -:1".
};

struct Note {
    double hertz = 0;
    double time = 0;
    double seconds = 0;
};

struct Chord {
    double bass = 0;
    std::vector<double> upperVoices;
    double time = 0;
    double seconds = 0;
};

/// Bars worked out in hertz and seconds.
struct Passage {
    std::vector<Chord> chords;
    std::vector<Note> melody;
    double end = 0;
};

Passage readBars(std::span<const Bar> bars, double beatsPerMinute, double start);

} // namespace sounds
