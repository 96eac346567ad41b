/*
 * Reads the text notation into notes and chords with frequencies and times. readBars goes through
 * the bars in order, with passage.end as the running clock: appendMelody moves it on, and the
 * chord then gets the span it covered.
 */
#include "score.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

std::vector<std::string> words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// The first pitch is the bass and the rest are the upper voices. An empty text throws at at(0),
// before subspan(1) could reach past the end.
Chord readChord(std::string_view text, double time, double seconds) {
    const std::vector<std::string> pitches = words(text);
    Chord chord{.bass = hertz(pitches.at(0)), .time = time, .seconds = seconds};
    for (const std::string& pitch : std::span(pitches).subspan(1)) {
        chord.upperVoices.push_back(hertz(pitch));
    }
    return chord;
}

void appendMelody(Passage& passage, std::string_view text, double secondsPerBeat) {
    for (const std::string& word : words(text)) {
        const std::size_t colon = word.find(':');
        const std::string pitch = word.substr(0, colon);
        // At 60 beats a minute "F#4:1.1" lasts 1.1 s. Without a colon, colon + 1 wraps to 0 and
        // the whole word goes to stod.
        const double seconds = std::stod(word.substr(colon + 1)) * secondsPerBeat;
        if (pitch != "-") {
            passage.melody.push_back({hertz(pitch), passage.end, seconds});
        }
        // A rest adds no note but still takes its time.
        passage.end += seconds;
    }
}

} // namespace

double hertz(std::string_view pitch) {
    constexpr std::array<std::string_view, 12> names{"C",  "C#", "D",  "Eb", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "Bb", "B"};
    constexpr double middleC = 261.6256;
    // Only these spellings are known, so "Db4" throws. An empty pitch matches no name and throws
    // before back() is called on it.
    const auto* name = std::ranges::find(names, pitch.substr(0, pitch.size() - 1));
    if (name == names.end() || std::isdigit(pitch.back()) == 0) {
        throw std::invalid_argument("not a pitch: " + std::string(pitch));
    }
    // "A4" is nine semitones above middle C: 9 / 12 = 0.75 octaves, which gives 440 Hz.
    const double octavesUp = pitch.back() - '4' + static_cast<double>(name - names.begin()) / names.size();
    return middleC * std::exp2(octavesUp);
}

Passage readBars(std::span<const Bar> bars, double beatsPerMinute, double start) {
    Passage passage{.end = start};
    for (const Bar& bar : bars) {
        // Kept because appendMelody moves passage.end, and the chord's length is known only
        // afterwards.
        const double barStart = passage.end;
        appendMelody(passage, bar.melody, 60 / beatsPerMinute);
        passage.chords.push_back(readChord(bar.chord, barStart, passage.end - barStart));
    }
    return passage;
}

} // namespace sounds
