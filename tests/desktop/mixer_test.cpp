// The real mixer and sounds, on SDL's device that plays into nothing.
#include "desktop/background_audio.h"

#include <gmock/gmock.h>

#include <future>

namespace desktop {
namespace {

// Plays effects and music, then asks SDL_mixer itself which channels sound and how loud they are.
// The mixer tests pick a driver through soundsOn and shut SDL down afterwards, so that the next
// test opens its audio afresh. The last test needs no sound and checks the order in which a Worker
// runs its tasks.
constexpr const char* Loop = "bgmusic.mp3";
constexpr const char* Short = "blast.mp3";

AssetFolder soundsOn(const char* driver) {
    // SDL reads this variable when its audio starts, so it must be set before the mixer is built.
    setenv("SDL_AUDIODRIVER", driver, 1);
    return AssetFolder(VORLUNE_ASSET_DIR);
}

/// The volumes of the channels that are playing `sound`.
std::vector<int> volumesOf(const Mix_Chunk* sound) {
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // A channel remembers its last chunk after it has finished, so the chunk alone does not
        // prove that it sounds.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == sound) {
            volumes.push_back(Mix_Volume(channel, -1));
        }
    }
    return volumes;
}

class MixerTest : public testing::Test {
protected:
    void TearDown() override { SDL_Quit(); }
};

TEST_F(MixerTest, ALoopOutlastsAnyNumberOfEffectsAndFollowsTheVolume) {
    Mixer mixer(soundsOn("dummy"));
    mixer.playEffect(Short);
    mixer.setEffectsVolume(0.5);
    mixer.loopEffect(Loop);
    for (int count = 0; count < 100; ++count) {
        mixer.playEffect(Short);
    }
    // A single entry means that the loop still holds exactly one channel after 100 more effects,
    // at 128 / 2 = 64.
    EXPECT_THAT(volumesOf(mixer.effect(Loop)), testing::ElementsAre(MIX_MAX_VOLUME / 2));
    mixer.setEffectsVolume(2e-7f);
    EXPECT_THAT(volumesOf(mixer.effect(Loop)), testing::ElementsAre(0));
}

TEST_F(MixerTest, StoppingTheEffectsLeavesTheMusic) {
    Mixer mixer(soundsOn("dummy"));
    mixer.playMusic("BGMusic2.mp3");
    mixer.loopEffect(Loop);
    mixer.playEffect("missing.mp3");
    mixer.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(MixerTest, WithoutADeviceTheGameSaysSoInOneLineAndGoesOn) {
    testing::internal::CaptureStderr();
    BackgroundAudio audio(soundsOn("no such driver"), std::array{Short});
    audio.playMusic("BGMusic2.mp3");
    audio.playEffect(Short);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*no sound device[^\n]*\n"));
}

TEST(Worker, DoesTasksInOrderWhileThePosterGoesOn) {
    std::promise<void> release;
    std::promise<void> finished;
    std::string done;
    // Declared last, so that it is destroyed before the promises and the string its tasks refer
    // to.
    Worker worker;
    // Holds the worker until release is set below; a post that ran its task itself would hang
    // here.
    worker.post([&] { release.get_future().wait(); });
    worker.post([&] { done += 'a'; });
    worker.post([&] { done += 'b'; });
    worker.post([&] { finished.set_value(); });
    release.set_value();
    finished.get_future().wait();
    EXPECT_EQ(done, "ab");
}

} // namespace
} // namespace desktop
