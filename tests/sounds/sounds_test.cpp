// The built sounds, as they come out of the mixer that plays them in the game.
#include "recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

namespace {

using Stretch = std::span<const float>;

constexpr std::size_t second = samplesIn(1);

constexpr const char* menuMusic = "BGMusic2.mp3";
constexpr const char* levelMusic = "bgmusic.mp3";

struct Effect {
    const char* name;
    const char* loudestMusicUnder;
};

constexpr std::array<Effect, 4> effects{{
    {"tap button.mp3", menuMusic},
    {"lock.mp3", menuMusic},
    {"move.mp3", levelMusic},
    {"blast.mp3", levelMusic},
}};

// Needs at least one sample. With samples from -0.8 to 0.5 the peak is 0.8.
float peak(Stretch samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double rms(Stretch samples) {
    // The 0.0 makes the sum run in double; a float sum would lose precision over a second of
    // samples.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     samples.size());
}

/// Of the loudest tenth of a second, which is about how long the ear takes to judge loudness.
double loudness(Stretch samples) {
    constexpr std::size_t window = samplesIn(0.1);
    double loudest = 0;
    // Windows of 8820 samples overlap by half, so a burst that straddles two windows falls well
    // inside the one between. Anything shorter than one window yields 0.
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
        loudest = std::max(loudest, rms(samples.subspan(start, window)));
    }
    return loudest;
}

/// The largest third difference within a channel: next to nothing for soft tones, large for a click.
float roughness(Stretch samples) {
    float roughest = 0;
    // The first three frames are skipped because the difference reaches three frames back.
    for (std::size_t i = 3 * channels; i < samples.size(); ++i) {
        const auto back = [&](std::size_t frames) { return samples[i - frames * channels]; };
        // The weights 1, -3, 3, -1 cancel any constant, slope or parabola. A jump from 0 to 0.1
        // gives 0.1, then -0.2, then 0.1, so its roughness is 0.2.
        roughest = std::max(roughest, std::abs(back(0) - 3 * back(1) + 3 * back(2) - back(3)));
    }
    return roughest;
}

// Needs a loop of at least one second and a recording that runs at least one second past it.
void expectSeamless(Stretch played, std::size_t loopLength) {
    constexpr std::size_t moment = samplesIn(0.01);
    const Stretch before = played.subspan(loopLength - moment, moment);
    const Stretch after = played.subspan(loopLength, moment);
    const double usualLevel = rms(played.subspan(loopLength - second, second));
    // The 10 ms on both sides of the seam must keep a quarter of the level of the loop's last
    // second, so a fade to silence fails as a gap does.
    EXPECT_GT(std::min(rms(before), rms(after)), usualLevel / 4) << "a gap";
    // Looks at a tenth of a second on both sides of the seam.
    EXPECT_LT(roughness(played.subspan(loopLength - 10 * moment, 20 * moment)), 0.0006) << "a click";
    EXPECT_LT(peak(played.first(channels)), 0.005) << "a click at the very start";
    const auto alike = [](float a, float b) { return std::abs(a - b) < 0.001; };
    // The second pass must repeat the first sample by sample, which fails if the mixer drops or
    // adds even a few frames at the seam.
    EXPECT_TRUE(std::ranges::equal(played.subspan(loopLength, second), played.first(second), alike));
}

class Sounds : public testing::Test {
protected:
    Recorder recorder;
};

TEST_F(Sounds, MusicIsLongEnoughYetSmallEnoughToDecodeWhole) {
    EXPECT_GE(recorder.decode(menuMusic).size(), samplesIn(30));
    const std::size_t levelLength = recorder.decode(levelMusic).size();
    EXPECT_GE(levelLength, samplesIn(30));
    // 42 seconds of stereo floats come to about 14.8 MB.
    EXPECT_LE(levelLength, samplesIn(42));
}

TEST_F(Sounds, MusicStartsAndLoopsWithoutClickOrGap) {
    for (const char* name : {menuMusic, levelMusic}) {
        SCOPED_TRACE(name);
        const std::size_t length = recorder.decode(name).size();
        // The extra second is the start of the second pass, which the comparison with the first
        // pass reads.
        expectSeamless(recorder.loopAsMusic(name, length + second), length);
        expectSeamless(recorder.loopAsEffect(name, length + second), length);
    }
}

TEST_F(Sounds, EffectsStartAtOnceAndSoonDieAway) {
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.name);
        const Samples samples = recorder.decode(effect.name);
        EXPECT_LT(samples.size(), samplesIn(1.3));
        // The first 10 ms must already exceed half of the effect's own peak, so silence in front
        // of the sound fails.
        EXPECT_GT(peak(Stretch(samples).first(samplesIn(0.01))), peak(samples) / 2);
        EXPECT_LT(peak(Stretch(samples).last(samplesIn(0.005))), 0.001);
    }
}

TEST_F(Sounds, EffectsStandAboveTheMusicWithoutClipping) {
    constexpr double threeDecibels = 1.41;
    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.name);
        const Samples samples = recorder.decode(effect.name);
        const Samples music = recorder.decode(effect.loudestMusicUnder);
        EXPECT_GT(loudness(samples), threeDecibels * loudness(music));
        // The sum of the peaks is the worst case, however the two sounds happen to line up.
        EXPECT_LT(peak(samples) + peak(music), 1);
    }
}

TEST_F(Sounds, ACrashRightAfterALaunchDoesNotClip) {
    const auto peakOf = [&](const char* name) { return peak(recorder.decode(name)); };
    EXPECT_LT(peakOf(levelMusic) + peakOf("move.mp3") + peakOf("blast.mp3"), 1);
}

} // namespace
