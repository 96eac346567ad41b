// A feedback delay network: eight echoes, each of which feeds all the others.
#include "reverb.h"

#include "envelope.h"

#include <array>

namespace sounds {
namespace {

// In samples. Primes, so that the echoes do not pile up on one pitch.
constexpr std::array<std::size_t, 8> echoDelays{1433, 1777, 2129, 2551, 2999, 3491, 4051, 4673};
constexpr std::array<std::size_t, 4> diffuserDelays{149, 241, 389, 613};

class Delay {
public:
    explicit Delay(std::size_t samples) : ring(samples) {}

    double output() const { return ring[oldest]; }
    void push(double sample) {
        ring[oldest] = sample;
        oldest = oldest + 1 == ring.size() ? 0 : oldest + 1;
    }

private:
    Signal ring;
    std::size_t oldest = 0;
};

/// An all-pass filter: smears an attack, so that its echoes are a wash and not a rattle.
class Diffuser {
public:
    explicit Diffuser(std::size_t samples) : delay(samples) {}

    double operator()(double input) {
        constexpr double feedback = 0.6;
        const double delayed = delay.output();
        const double stored = input + feedback * delayed;
        delay.push(stored);
        return delayed - feedback * stored;
    }

private:
    Delay delay;
};

/// A delay that returns its input weaker and duller.
class Echo {
public:
    Echo(std::size_t samples, double ringTime) : delay(samples), gain(decay(secondsAt(samples), ringTime)) {}

    double output() const { return delay.output(); }
    void push(double sample) {
        constexpr double brightness = 0.55;
        dulled += brightness * (sample - dulled);
        delay.push(dulled * gain);
    }

private:
    Delay delay;
    double gain;
    double dulled = 0;
};

class Network {
public:
    explicit Network(double ringTime) : diffusers(diffuserDelays.begin(), diffuserDelays.end()) {
        for (const std::size_t delay : echoDelays) {
            echoes.emplace_back(delay, ringTime);
        }
    }

    Frame operator()(double input) {
        for (Diffuser& diffuser : diffusers) {
            input = diffuser(input);
        }
        const Frame heard = listen();
        // Taking twice the mean from each echo mixes them all without adding or losing energy.
        const double twiceTheMean = 2 * (heard.left + heard.right) / echoDelays.size();
        for (Echo& echo : echoes) {
            echo.push(input + echo.output() - twiceTheMean);
        }
        return heard;
    }

private:
    /// Each ear has echoes of its own, which makes the room wide.
    Frame listen() const {
        Frame heard;
        for (std::size_t i = 0; i < echoes.size(); i += 2) {
            heard += {echoes[i].output(), echoes[i + 1].output()};
        }
        return heard;
    }

    std::vector<Diffuser> diffusers;
    std::vector<Echo> echoes;
};

} // namespace

void addReverb(Track& track, Room room) {
    Network network(room.ringTime);
    track.resize(track.size() + samplesIn(room.ringTime));
    for (Frame& frame : track) {
        frame += network((frame.left + frame.right) / 2) * room.wetness;
    }
}

} // namespace sounds
