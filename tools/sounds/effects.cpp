/*
 * Builds four short effects from swept tones, swept noise and wood block knocks. Each public
 * function mixes its sources into an empty track, adds reverb and then calls fadeOutBy. That order
 * matters: the reverb lengthens the track by its ring time, and the fade cuts it back to the
 * wanted length.
 */
#include "effects.h"

#include "instrument.h"
#include "reverb.h"
#include "score.h"
#include "sweep.h"

#include <array>

namespace sounds {
namespace {

// Five knocks fall from A6 to F#5, each quieter than the last, while the gaps between them widen
// from 0.07 to 0.14 s. A placement holds time, gain and pan; negative pan lies to the left.
void scatterSplinters(Track& track) {
    struct Splinter {
        std::string_view pitch;
        Placement placement;
    };
    constexpr std::array<Splinter, 5> splinters{{
        {"A6", {0.08, 0.3, -0.5}},
        {"F#6", {0.15, 0.28, 0.6}},
        {"E6", {0.24, 0.22, -0.7}},
        {"B5", {0.35, 0.17, 0.4}},
        {"F#5", {0.49, 0.12, -0.2}},
    }};
    for (const auto& [pitch, placement] : splinters) {
        mixInto(track, woodBlock.play(hertz(pitch), 0.3), placement);
    }
}

} // namespace

Track buttonEffect() {
    const Sweep drop{
        .from = hertz("A5"), .to = hertz("D6"), .slideTime = 0.015, .attack = 0.002, .ringTime = 0.36};
    Track track;
    mixInto(track, sweptTone(drop), {});
    mixInto(track, woodBlock.play(hertz("D5"), 0.05), {.gain = 0.25});
    addReverb(track, {.ringTime = 0.3, .wetness = 0.04});
    fadeOutBy(track, 0.26);
    return track;
}

Track lockEffect() {
    Track track;
    mixInto(track, woodBlock.play(hertz("A4"), 0.06), {.gain = 0.9});
    // The first knock lasts 0.06 s plus a release of 0.06 s, so it is over before this one starts
    // at 0.125 s.
    mixInto(track, woodBlock.play(hertz("E4"), 0.2), {.time = 0.125});
    addReverb(track, {.ringTime = 0.3, .wetness = 0.04});
    fadeOutBy(track, 0.42);
    return track;
}

Track launchEffect() {
    const Sweep whistle{
        .from = hertz("B4"), .to = hertz("B5"), .slideTime = 0.1, .attack = 0.004, .ringTime = 0.5};
    const Sweep air{.from = 700, .to = 2600, .slideTime = 0.25, .attack = 0.06, .ringTime = 0.7};
    Track track;
    mixInto(track, sweptTone(whistle), {});
    mixInto(track, sweptNoise(air), {.gain = 0.6});
    addReverb(track, {.ringTime = 0.6, .wetness = 0.06});
    fadeOutBy(track, 0.5);
    return track;
}

Track crashEffect() {
    const Sweep thud{.from = 220, .to = hertz("B1"), .slideTime = 0.16, .attack = 0.002, .ringTime = 0.8};
    const Sweep burst{.from = 1150, .to = 240, .slideTime = 0.3, .attack = 0.002, .ringTime = 1.3};
    Track track;
    mixInto(track, sweptTone(thud), {.gain = 0.8});
    mixInto(track, sweptNoise(burst), {.gain = 1.6});
    // Comes before the splinters, so that only the thud and the burst are squashed together and
    // the splinters stay undistorted.
    saturate(track);
    scatterSplinters(track);
    addReverb(track, {.ringTime = 1.2, .wetness = 0.08});
    fadeOutBy(track, 1.15);
    return track;
}

} // namespace sounds
