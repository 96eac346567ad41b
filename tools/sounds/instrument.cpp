/*
 * Synthesises notes by adding up decaying sine waves, and defines the instruments as tables of
 * such partials. A call to play makes one oscillator for each partial, sums them sample by sample
 * and shapes the sum with the attack and release. The instruments hold vectors filled at program
 * start, so they must not be used while other globals are being initialised.
 */
#include "instrument.h"

#include "envelope.h"

#include <complex>

namespace sounds {
namespace {

/// A partial as a point that spirals round the origin: one multiplication a sample, and no call to `sin`.
class Oscillator {
public:
    // The step's length is the decay over one sample and its angle the turn over one sample. An
    // infinite ring time gives a length of 1, so the partial never fades.
    Oscillator(const Partial& partial, double hertz)
        : point(partial.amplitude), step(std::polar(decay(secondsAt(1), partial.ringTime),
                                                    fullTurn * hertz * partial.ratio / sampleRate)) {}

    // Moves the point on, so it must be called exactly once a sample.
    double next() { return (point *= step).imag(); }

private:
    std::complex<double> point;
    std::complex<double> step;
};

} // namespace

Signal Instrument::play(double hertz, double seconds) const {
    std::vector<Oscillator> oscillators;
    oscillators.reserve(partials.size());
    for (const Partial& partial : partials) {
        oscillators.emplace_back(partial, hertz);
    }
    // The release comes on top of the note's length: 0.3 s on the wood block gives 0.36 s of
    // signal.
    Signal signal(samplesIn(seconds + release));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        for (Oscillator& oscillator : oscillators) {
            signal[i] += oscillator.next();
        }
        // Until the note ends, the second rise is clamped to 0 and leaves the sound alone; halfway
        // through the release it is 0.5. A note shorter than the attack begins to fade before it
        // reaches full strength.
        signal[i] *= rise(secondsAt(i), attack) * (1 - rise(secondsAt(i) - seconds, release));
    }
    return signal;
}

// The overtones carry the bass line on loudspeakers too small for its fundamental.
const Instrument bass{
    .partials = {{1, 1, 16}, {2, 0.5, 11}, {3, 0.2, 7}, {4, 0.07, 4}},
    .attack = 0.09,
    .release = 0.35,
};

// No ring times, so the partials hold steady until the release. At 440 Hz the first two lie 0.9 Hz
// apart and beat about once a second.
const Instrument pad{
    .partials = {{1, 1},
                 {1.0021, 0.3},
                 {2, 0.4},
                 {1.9953, 0.2},
                 {3.004, 0.18},
                 {2.995, 0.1},
                 {4.003, 0.09},
                 {4.993, 0.045},
                 {6.008, 0.02}},
    .attack = 0.9,
    .release = 1.0,
};

const Instrument harp{
    .partials = {{1, 1, 3.2},
                 {2, 0.45, 2},
                 {3.002, 0.22, 1.2},
                 {4.005, 0.1, 0.8},
                 {5.01, 0.06, 0.5},
                 {6.02, 0.03, 0.35},
                 {8.04, 0.012, 0.2}},
    .attack = 0.005,
    .release = 0.9,
};

const Instrument bell{
    .partials = {{1, 1, 5},
                 {1.0025, 0.18, 5},
                 {2, 0.26, 2.6},
                 {3.01, 0.07, 1.3},
                 {4.02, 0.09, 0.8},
                 {6.27, 0.02, 0.25}},
    .attack = 0.004,
    .release = 0.8,
};

// Bowed rather than struck: its notes swell, so they mark no moment in time.
const Instrument glass{
    .partials = {{1, 1, 16}, {1.006, 0.1, 16}, {2, 0.36, 14}, {3, 0.15, 10}, {4.004, 0.08, 9}, {6, 0.025, 7}},
    .attack = 0.2,
    .release = 0.5,
};

// The upper ratios are not whole numbers and die within a tenth of a second, which leaves a knock
// rather than a clear note.
const Instrument woodBlock{
    .partials = {{1, 1, 0.4}, {2, 0.45, 0.24}, {3.1, 0.25, 0.09}, {4.7, 0.12, 0.05}},
    .attack = 0.002,
    .release = 0.06,
};

} // namespace sounds
