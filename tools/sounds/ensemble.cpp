/*
 * Turns a passage, already worked out in hertz and seconds, into sound. Each public function walks
 * the passage's notes or chords, has the instrument play them and mixes the result into the
 * caller's track at the right time. They only add to the track, so parts can be layered in any
 * order.
 */
#include "ensemble.h"

#include <cmath>

namespace sounds {
namespace {

// Spreads the voices evenly from -0.55 for the lowest to 0.55 for the highest: four voices lie at
// about -0.55, -0.18, 0.18 and 0.55. Needs at least two upper voices, as it divides by their
// number less one.
double panOf(const Chord& chord, std::size_t voice) {
    constexpr double width = 0.55;
    const double height = static_cast<double>(voice) / static_cast<double>(chord.upperVoices.size() - 1);
    return std::lerp(-width, width, height);
}

/// A player passes lightly over short notes; notes of equal weight would sound like a machine.
double weightOf(const Note& note) {
    // A note of 0.3 s gets a weight of 0.7; from 1.2 s on, the weight stays at 1.
    constexpr double lightest = 0.6;
    constexpr double fullWeightSeconds = 1.2;
    return std::lerp(lightest, 1.0, std::fmin(note.seconds / fullWeightSeconds, 1.0));
}

} // namespace

void playMelody(Track& track, const Passage& passage, const Instrument& instrument, double gain) {
    for (const Note& note : passage.melody) {
        mixInto(track, instrument.play(note.hertz, note.seconds), {note.time, gain * weightOf(note)});
    }
}

void playBassLine(Track& track, const Passage& passage, const Instrument& instrument, double gain) {
    for (const Chord& chord : passage.chords) {
        // Two low notes that overlap growl, so each is all but gone when the next begins.
        const double seconds = chord.seconds - instrument.release / 2;
        mixInto(track, instrument.play(chord.bass, seconds), {chord.time, gain});
    }
}

void holdChords(Track& track, const Passage& passage, const Instrument& instrument, double gain) {
    for (const Chord& chord : passage.chords) {
        for (std::size_t voice = 0; voice < chord.upperVoices.size(); ++voice) {
            mixInto(track, instrument.play(chord.upperVoices[voice], chord.seconds),
                    {chord.time, gain, panOf(chord, voice)});
        }
    }
}

void breakChords(Track& track, const Passage& passage, const Instrument& instrument, double gain,
                 const std::vector<std::size_t>& pattern) {
    constexpr double offBeatWeight = 0.72;
    for (const Chord& chord : passage.chords) {
        // A bar of 2.4 s with a pattern of six steps gives 0.4 s a step. An empty pattern plays
        // nothing.
        const double seconds = chord.seconds / static_cast<double>(pattern.size());
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            const std::size_t voice = pattern[step];
            // The pan is mirrored, so a voice sounds opposite its place in holdChords. A pattern
            // entry beyond the chord's voices makes at() throw std::out_of_range.
            mixInto(track, instrument.play(chord.upperVoices.at(voice), seconds),
                    {.time = chord.time + static_cast<double>(step) * seconds,
                     .gain = step % 2 == 0 ? gain : gain * offBeatWeight,
                     .pan = -panOf(chord, voice)});
        }
    }
}

} // namespace sounds
