// The game's sound, with the mixer on a thread of its own. SDL_mixer holds up every call while it decodes a
// file, so only this way does no frame ever wait for one.
#pragma once

#include "desktop/mixer.h"
#include "desktop/worker.h"

#include <optional>
#include <span>

namespace desktop {

class BackgroundAudio : public engine::Audio {
public:
    /// `effects` are decoded before the music starts, since decoding one later would interrupt it. Without a
    /// sound device this says so on stderr and stays silent.
    BackgroundAudio(const AssetFolder& folder, std::span<const char* const> effects);

    void playMusic(std::string_view name) override { post(&Mixer::playMusic, std::string(name)); }
    void setMusicVolume(float volume) override { post(&Mixer::setMusicVolume, volume); }
    void playEffect(std::string_view name) override { post(&Mixer::playEffect, std::string(name)); }
    void loopEffect(std::string_view name) override { post(&Mixer::loopEffect, std::string(name)); }
    void stopAllEffects() override { post(&Mixer::stopAllEffects); }
    void setEffectsVolume(float volume) override { post(&Mixer::setEffectsVolume, volume); }

private:
    template <class Method, class... Arguments>
    void post(Method method, Arguments... arguments) {
        if (mixer_) {
            worker_.post(std::bind_front(method, &*mixer_, std::move(arguments)...));
        }
    }

    std::optional<Mixer> mixer_;
    Worker worker_;
};

} // namespace desktop
