// Plays the music and the effects on the sound device. Its calls may wait for a file to be decoded.
#pragma once

#include "desktop/files/asset_folder.h"
#include "desktop/sdl_handles.h"
#include "engine/platform.h"

#include <SDL_mixer.h>
#include <map>

namespace desktop {

/// One effect loops at a time, on a channel of its own.
class Mixer : public engine::Audio {
public:
    /// Throws std::runtime_error if there is no sound device.
    explicit Mixer(AssetFolder folder);

    /// Decodes an effect once and for all. Null if the file is missing or damaged.
    Mix_Chunk* effect(std::string_view name);

    void playMusic(std::string_view name) override;
    void setMusicVolume(float volume) override;
    void playEffect(std::string_view name) override;
    void loopEffect(std::string_view name) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    AssetFolder folder_;
    QuitAtEnd<Mix_Quit> decoders_;
    QuitAtEnd<Mix_CloseAudio> device_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
};

} // namespace desktop
