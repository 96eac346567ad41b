// What a particle file says: how many particles an emitter sends out, where they go and how they look.
#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

#include <string>
#include <vector>

namespace engine {

/// Each particle draws its own value, evenly, from `mean - spread` to `mean + spread`.
struct Varied {
    float mean = 0;
    float spread = 0;
};

/// Lengths are in the emitter's own units, so they scale and turn with it. Times are seconds.
struct ParticleDefinition {
    std::string picture;   ///< Drawn as a square, tinted with the particle's colour.
    bool additive = false; ///< Adds light to what lies behind instead of covering it.

    int burst = 0;  ///< Particles sent out at once, at the start.
    float rate = 0; ///< Particles a second from then on, until the emitter is stopped.

    Varied life;
    Vec2 area;        ///< Particles are born up to this far from the emitter, along each axis.
    Varied direction; ///< Degrees, clockwise from straight up.
    Varied speed;
    float drag = 0; ///< The speed decays by e^(-drag * age).
    Vec2 gravity;
    Varied spin; ///< Degrees a second. A particle that spins also starts at a random angle.

    Varied startSize;
    Varied endSize;
    std::vector<Color> colors{Color{}}; ///< Passed through at even steps, from birth to death. Never empty.
    float fadeIn = 0;                   ///< The share of its life over which a particle appears.
};

} // namespace engine
