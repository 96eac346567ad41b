/*
 * Loads sounds by name from the asset folder and plays them through SDL_mixer. Channel 0 is kept
 * for the looping effect and the other 15 form a group for short ones, so that a rush of these
 * cannot cut the loop off. Effects stay in a map after their first use, while music is held one
 * track at a time.
 */
#include "desktop/mixer.h"

#include "desktop/files/report.h"
#include "desktop/quiet_stderr.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace desktop {
namespace {

/// The rate of the sound files. Converting them would spoil the seam of a loop, so the device's stream is
/// converted instead, if need be.
constexpr int SampleRate = 44'100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;

constexpr int Channels = 16;
constexpr int LoopChannel = 0;
constexpr int ShortEffectsGroup = 1;

// SDL_mixer's meanings of -1.
constexpr int AnyChannel = -1;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

// Half volume becomes 64 of SDL_mixer's 128, and 1.5 is clamped to 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

Mixer::Mixer(AssetFolder folder) : folder_(std::move(folder)) {
    const QuietStderr quiet;
    if (Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples, nullptr, 0) != 0) {
        throw std::runtime_error(std::string("no sound device (") + SDL_GetError() + ")");
    }
    Mix_AllocateChannels(Channels);
    // A reserved channel is passed over for AnyChannel and plays only when asked for by number.
    Mix_ReserveChannels(LoopChannel + 1);
    Mix_GroupChannels(LoopChannel + 1, Channels - 1, ShortEffectsGroup);
}

Mix_Chunk* Mixer::effect(std::string_view name) {
    // A failed load leaves its null in the map, so a bad file is reported once and not tried
    // again.
    const auto [entry, isNew] = effects_.try_emplace(std::string(name));
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(folder_.pathOf(name).c_str()));
        if (!entry->second) {
            reportBadAsset(folder_.pathOf(name));
        }
    }
    return entry->second.get();
}

void Mixer::playMusic(std::string_view name) {
    music_.reset(Mix_LoadMUS(folder_.pathOf(name).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), Forever) != 0) {
        reportBadAsset(folder_.pathOf(name));
    }
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void Mixer::playEffect(std::string_view name) {
    Mix_Chunk* const sound = effect(name);
    // With every channel busy, the oldest effect is the least missed.
    if (sound != nullptr && Mix_PlayChannel(AnyChannel, sound, 0) < 0) {
        Mix_PlayChannel(Mix_GroupOldest(ShortEffectsGroup), sound, 0);
    }
}

void Mixer::loopEffect(std::string_view name) {
    if (Mix_Chunk* const sound = effect(name)) {
        Mix_PlayChannel(LoopChannel, sound, Forever);
    }
}

void Mixer::stopAllEffects() {
    // Ends the loop as well as the short effects. Music does not play on a channel, so it goes on.
    Mix_HaltChannel(AllChannels);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(AllChannels, mixerVolume(volume));
}

} // namespace desktop
