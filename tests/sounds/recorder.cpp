/*
 * Captures what SDL_mixer puts out as float samples, with SDL's disk driver in place of a sound
 * card. The looping methods load a sound, hook a tape onto the mixer's post-mix callback, start
 * endless playback and block until the audio thread has filled the tape. The sound is declared
 * before the tape, so on return or throw the hook is removed before the sound is freed. Decoding
 * plays nothing and copies the samples of a loaded chunk.
 */
#include "recorder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <semaphore>
#include <span>
#include <stdexcept>

namespace {

constexpr int forever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

void require(bool success) {
    if (!success) {
        throw std::runtime_error(Mix_GetError());
    }
}

std::string pathOf(const std::string& name) {
    return VORLUNE_ASSET_DIR "/" + name;
}

Chunk loadChunk(const std::string& name) {
    Chunk chunk(Mix_LoadWAV(pathOf(name).c_str()), Mix_FreeChunk);
    require(chunk != nullptr);
    return chunk;
}

// Holds only for data in the device's format, 32-bit floats: 8 bytes give 2 samples.
std::span<const float> asSamples(const Uint8* bytes, std::size_t size) {
    return {reinterpret_cast<const float*>(bytes), size / sizeof(float)};
}

/// Keeps the mixer's output, from the first buffer that is not silent.
class Tape {
public:
    explicit Tape(std::size_t wantedLength) : length(wantedLength) { Mix_SetPostMix(onMixed, this); }
    ~Tape() { Mix_SetPostMix(nullptr, nullptr); }

    Samples waitUntilFull() {
        if (!full.try_acquire_for(std::chrono::minutes(2))) {
            throw std::runtime_error("the mixer stayed silent");
        }
        return samples;
    }

private:
    static void onMixed(void* tape, Uint8* bytes, int size) {
        static_cast<Tape*>(tape)->append(asSamples(bytes, size));
    }

    void append(std::span<const float> buffer) {
        const auto isSilent = [](float sample) { return sample == 0; };
        // A silent buffer is skipped only while the tape is empty; later silence is kept, so a gap
        // at the loop stays in the recording.
        if (samples.size() >= length || (samples.empty() && std::ranges::all_of(buffer, isSilent))) {
            return;
        }
        samples.insert(samples.end(), buffer.begin(), buffer.end());
        // Reached once, since a full tape turns later buffers away above. That also lets the
        // waiting thread copy the samples without a lock.
        if (samples.size() >= length) {
            full.release();
        }
    }

    std::size_t length;
    Samples samples;
    std::binary_semaphore full{0};
};

} // namespace

Recorder::Recorder() {
    // Unlike the dummy driver, the disk driver can be told not to wait for real time.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    constexpr int bufferFrames = 4096;
    // The final 0 allows no change of format, so SDL converts if the device differs and the float
    // casts stay valid.
    require(Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, channels, bufferFrames, nullptr, 0) == 0);
}

Recorder::~Recorder() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

Samples Recorder::decode(const std::string& name) const {
    const Chunk chunk = loadChunk(name);
    const auto samples = asSamples(chunk->abuf, chunk->alen);
    return {samples.begin(), samples.end()};
}

Samples Recorder::loopAsEffect(const std::string& name, std::size_t length) const {
    const Chunk chunk = loadChunk(name);
    Tape tape(length);
    require(Mix_PlayChannel(0, chunk.get(), forever) == 0);
    return tape.waitUntilFull();
}

Samples Recorder::loopAsMusic(const std::string& name, std::size_t length) const {
    const Music music(Mix_LoadMUS(pathOf(name).c_str()), Mix_FreeMusic);
    require(music != nullptr);
    Tape tape(length);
    require(Mix_PlayMusic(music.get(), forever) == 0);
    return tape.waitUntilFull();
}
