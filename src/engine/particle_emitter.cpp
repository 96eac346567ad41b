/*
 * Ages, emits and drops particles once a tick, and draws the survivors from a formula instead of
 * moving them step by step. The scene calls settle after actions, timers and contacts, so emission
 * sees where these left the emitter. emit fixes a particle's values in layer units at birth;
 * quadOf works out place, size and colour from its age, and draw maps the result to the design
 * area.
 */
#include "engine/particle_emitter.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// An emitter that gets further than this in one tick was put there, and leaves nothing along the way.
constexpr float LongestFlight = 60;

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress, float factor = 1) {
    return static_cast<std::uint8_t>(mix<float>(from, to, progress) * factor);
}

// With three colours, progress 0.75 gives place 1.5: step 1 and share 0.5, halfway from the second
// to the third. The min keeps progress 1 inside the list.
Color colorAt(const std::vector<Color>& colors, float progress, float opacity) {
    const std::size_t last = colors.size() - 1;
    const float place = progress * static_cast<float>(last);
    const auto step = static_cast<std::size_t>(place);
    const float share = place - static_cast<float>(step);
    const Color from = colors[step];
    const Color to = colors[std::min(step + 1, last)];
    return {mixChannel(from.red, to.red, share), mixChannel(from.green, to.green, share),
            mixChannel(from.blue, to.blue, share), mixChannel(from.alpha, to.alpha, share, opacity)};
}

std::uint32_t nextSeed() {
    // Default-seeded, so every run hands out the same seeds, in the order in which emitters are
    // built.
    static std::mt19937 seeds;
    return static_cast<std::uint32_t>(seeds());
}

} // namespace

ParticleEmitter::ParticleEmitter(std::string_view file, Vec2 at) : file_(file), random_(nextSeed()) {
    position = at;
    if (std::optional<ParticleDefinition> definition = assets().particles(file)) {
        definition_ = std::move(*definition);
        image_ = assets().picture(definition_.picture);
    }
}

void ParticleEmitter::settle() {
    // Older particles age before new ones join, because emit already gives a newborn its right
    // age.
    for (Particle& particle : particles_) {
        particle.age += TickSeconds;
    }
    const Transform here = toLayer();
    // Counting down to zero makes the burst happen once and lets isEmitting turn false.
    for (; definition_.burst > 0; --definition_.burst) {
        emit(here, 0);
    }
    emitAlongTheWay(here);
    // Comes after emission, so a particle born with no life left goes before it is drawn, and
    // quadOf never divides by a life of zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (removeWhenFinished_ && !isEmitting() && particles_.empty()) {
        removeFromParent();
    }
}

/// Spreads this tick's particles over the way that the emitter came, so that a fast trail has no gaps.
void ParticleEmitter::emitAlongTheWay(const Transform& here) {
    Vec2 way = here.origin - lastOrigin_.value_or(here.origin);
    if (length(way) > LongestFlight) {
        way = {};
    }
    lastOrigin_ = here.origin;

    const float perTick = definition_.rate * TickSeconds;
    owed_ += perTick;
    // What is left in owed_ tells how long ago a particle fell due. With 2.5 a tick and 2.8 owed,
    // two go out, 0.72 and 0.32 ticks ago, and 0.8 is carried over. At a rate of 0 the loop is not
    // entered, so perTick is never a zero divisor.
    while (owed_ >= 1) {
        owed_ -= 1;
        const float ticksAgo = owed_ / perTick;
        emit({here.xAxis, here.yAxis, here.origin - way * ticksAgo}, ticksAgo * TickSeconds);
    }
}

float ParticleEmitter::pick(Varied value) {
    // A fixed value takes no draw from random_.
    if (value.spread == 0) {
        return value.mean;
    }
    // Stretches the share from 0..1 to -1..1: mean 10, spread 4 and share 0.25 give 8.
    const float share = static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
    return value.mean + value.spread * (2 * share - 1);
}

void ParticleEmitter::emit(const Transform& from, float age) {
    const float heading = radians(pick(definition_.direction));
    const float sizeScale = length(from.xAxis);
    const float spin = pick(definition_.spin);
    // Braced initialisers run in order, so moving or adding a pick changes which draws the later
    // values get.
    particles_.push_back({
        .origin = from({pick({0, definition_.area.x}), pick({0, definition_.area.y})}),
        .velocity = from.direction({std::sin(heading), std::cos(heading)}) * pick(definition_.speed),
        .age = age,
        .life = pick(definition_.life),
        .startSize = std::max(pick(definition_.startSize), 0.f) * sizeScale,
        .endSize = std::max(pick(definition_.endSize), 0.f) * sizeScale,
        .startAngle = spin == 0 ? 0 : pick({0, 180}),
        .spin = spin,
    });
}

Quad ParticleEmitter::quadOf(const Particle& particle) const {
    const float age = particle.age;
    const float progress = age / particle.life;
    const float drag = definition_.drag;
    // The integral of e^(-drag * t) from 0 to age: the time in which an undragged particle gets as
    // far. Drag 2 at age 1 gives about 0.43. Zero drag needs its own case, as the formula would
    // divide by it.
    const float flightTime = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec2 centre =
        particle.origin + particle.velocity * flightTime + definition_.gravity * (age * age / 2);
    const float side = mix(particle.startSize, particle.endSize, progress);

    // A fadeIn of 0 never reaches the division; with 0.2, progress 0.05 gives 0.25.
    const float appeared = progress < definition_.fadeIn ? progress / definition_.fadeIn : 1;
    return {
        .image = image_.get(),
        .placement =
            Transform::place({0.5, 0.5}, {side, side}, particle.startAngle + particle.spin * age, centre),
        .tint = colorAt(definition_.colors, progress, appeared * static_cast<float>(opacity) / 255),
        .additive = definition_.additive,
    };
}

void ParticleEmitter::draw(const Canvas& canvas) const {
    if (!image_) {
        return;
    }
    for (const Particle& particle : particles_) {
        Quad quad = quadOf(particle);
        // Particles are already in layer units, so the emitter's own transform must not be applied
        // again.
        quad.placement = canvas.fromLayer * quad.placement;
        quad.clip = canvas.clip;
        canvas.list.add(quad);
    }
}

} // namespace engine
