#include "sweep.h"

#include "envelope.h"

#include <cmath>
#include <random>

namespace sounds {
namespace {

/// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
public:
    double operator()(double input, double hertz) {
        const double tuning = 2 * std::sin(fullTurn / 2 * hertz / sampleRate);
        low += tuning * band;
        band += tuning * (input - low - band);
        return band;
    }

private:
    double low = 0;
    double band = 0;
};

/// `source` is given each sample's frequency and returns that sample.
Signal follow(const Sweep& sweep, auto source) {
    Signal signal(samplesIn(sweep.ringTime));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = secondsAt(i);
        const double hertz = sweep.from * std::pow(sweep.to / sweep.from, rise(time, sweep.slideTime));
        signal[i] = source(hertz) * rise(time, sweep.attack) * decay(time, sweep.ringTime);
    }
    return signal;
}

} // namespace

Signal sweptTone(const Sweep& sweep) {
    constexpr double overtone = 0.2;
    double phase = 0;
    return follow(sweep, [&](double hertz) {
        phase += fullTurn * hertz / sampleRate;
        return std::sin(phase) + overtone * std::sin(2 * phase);
    });
}

Signal sweptNoise(const Sweep& sweep) {
    std::minstd_rand random;
    BandPass first;
    BandPass second; // One filter alone lets too much hiss through.
    return follow(sweep, [&](double hertz) {
        const double white = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // A lower band is narrower and holds less of the noise's power.
        const double evenLoudness = std::sqrt(sampleRate / hertz) / 2;
        return second(first(white, hertz), hertz) * evenLoudness;
    });
}

} // namespace sounds
