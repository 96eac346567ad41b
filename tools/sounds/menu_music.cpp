// The menu music: a slow waltz in D major for bell and harp, in four phrases of eight bars.
#include "music.h"

#include "ensemble.h"
#include "reverb.h"

#include <array>

namespace sounds {
namespace {

constexpr double beatsPerMinute = 78;

using Phrase = std::array<Bar, 8>;

// Comes to rest on the dominant, as a question.
constexpr Phrase theme{{
    {"D2 F#3 A3 D4 E4", "A4:1 E5:0.5 F#5:1.5"},
    {"G2 G3 B3 D4 F#4", "B5:1.5 A5:0.5 F#5:1"},
    {"E2 G3 B3 D4 E4", "G5:1 F#5:0.5 E5:0.5 B4:1"},
    {"A2 E3 A3 C#4 E4", "E5:3"},
    {"B2 F#3 A3 D4 F#4", "B4:1 F#5:0.5 A5:1.5"},
    {"G2 G3 B3 D4 F#4", "D6:1.5 B5:0.5 F#5:1"},
    {"E2 G3 B3 D4 E4", "G5:1.5 F#5:0.5 D5:1"},
    {"A2 E3 A3 C#4 E4", "E5:2 -:1"},
}};

constexpr Phrase answer{{
    theme[0],
    theme[1],
    {"E2 G3 B3 D4 E4", "G5:1 A5:0.5 B5:0.5 D6:1"},
    {"F#2 F#3 A3 C#4 E4", "C#6:2 A5:1"},
    {"G2 G3 B3 D4 F#4", "B5:1.5 A5:0.5 G5:1"},
    {"A2 F#3 A3 D4 F#4", "F#5:1.5 D5:0.5 A4:1"},
    {"A2 G3 A3 D4 E4", "G5:1 E5:1.5 D5:0.5"},
    {"D2 F#3 A3 D4 F#4", "D5:3"},
}};

// Sets out from B minor and finds the way home through a borrowed C major.
constexpr Phrase interlude{{
    {"B2 F#3 B3 D4 F#4", "-:1 D5:1 F#5:1"},
    {"F#2 F#3 A3 C#4 E4", "E5:2 C#5:1"},
    {"G2 G3 B3 D4 F#4", "B4:1 D5:1 G5:1"},
    {"F#2 A3 D4 F#4 A4", "F#5:3"},
    {"E2 G3 B3 D4 G4", "-:1 E5:1 G5:1"},
    {"B2 F#3 B3 D4 F#4", "F#5:2 D5:1"},
    {"C3 G3 B3 E4 G4", "E5:1 G5:1 B5:1"},
    {"A2 E3 A3 C#4 E4", "A5:2.5 -:0.5"},
}};

// Darkens to G minor for one bar, and leaves a bar of breath before the theme returns.
constexpr Phrase farewell{{
    theme[0],
    theme[1],
    {"F#2 F#3 A3 D4 F#4", "A5:1 F#5:0.5 E5:0.5 D5:1"},
    {"G2 G3 Bb3 D4 E4", "G5:2 E5:1"},
    {"A2 F#3 A3 D4 F#4", "F#5:1.5 D5:0.5 A4:1"},
    {"A2 G3 A3 C#4 E4", "E5:2 C#5:1"},
    {"D2 F#3 A3 D4 F#4", "D5:3"},
    {"A2 E3 A3 D4 E4", "-:3"},
}};

struct Section {
    const Phrase& phrase;
    const Instrument& lead;
    double leadGain;
    std::vector<std::size_t> harpPattern;
};

} // namespace

Track menuMusic() {
    const std::array<Section, 4> sections{{
        {theme, bell, 1, {0, 1, 2, 3, 2, 1}},
        {answer, bell, 1, {0, 2, 1, 3, 2, 3}},
        {interlude, glass, 0.65, {0, 2, 3}},
        {farewell, bell, 0.9, {0, 1, 2, 3, 2, 1}},
    }};
    Track track;
    double end = 0;
    for (const Section& section : sections) {
        const Passage passage = readBars(section.phrase, beatsPerMinute, end);
        playMelody(track, passage, section.lead, section.leadGain);
        breakChords(track, passage, harp, 0.48, section.harpPattern);
        holdChords(track, passage, pad, 0.11);
        playBassLine(track, passage, bass, 0.42);
        end = passage.end;
    }
    addReverb(track, {.ringTime = 2.8, .wetness = 0.14});
    return closeLoop(track, end);
}

} // namespace sounds
